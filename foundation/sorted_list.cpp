/*
 * Keeps a pointer list in Compare's order. It uses binary search while Sorted and a linear scan
 * otherwise. Add, Remove and the IndexOf routines go through Find or FindKey, so the Sorted flag
 * and the duplicates rule are applied in one place. Sorting goes through a thread-local pointer
 * because the sort callback carries no context.
 */
#include "foundation/sorted_list.h"

#include "foundation/list_helpers.h"
#include "foundation/foundation_consts.h"
#include "platform/system/cleanup_on_throw.h"

namespace {

// The list being sorted, for the context-free comparison callback.
thread_local TCustomSortedList* SortingList = nullptr;

int SortListCompare(void* Item1, void* Item2)
{
    return SortingList ? SortingList->Compare(Item1, Item2) : 0;
}

int ThreeWay(void* A, void* B)
{
    // Compares rather than subtracts, so pointers far apart cannot overflow the result.
    const auto a = reinterpret_cast<NativeInt>(A);
    const auto b = reinterpret_cast<NativeInt>(B);
    return (a > b) - (a < b);
}

} // namespace

int TCustomSortedList::CompareKey(void* Item, void* Key)
{
    return ThreeWay(Item, Key);
}

int TCustomSortedList::Compare(void* Item1, void* Item2)
{
    return ThreeWay(Item1, Item2);
}

bool TCustomSortedList::BinarySearch(void* Key, Integer& Index, TCompareFn CompareFn)
{
    Integer lo = 0;
    Integer hi = GetCount() - 1;
    bool found = false;
    while (lo <= hi) {
        // Summed unsigned so that lo + hi cannot overflow a signed Integer.
        const Integer mid = static_cast<Integer>((static_cast<Cardinal>(lo) + static_cast<Cardinal>(hi)) / 2);
        const int c = (this->*CompareFn)(List.Get(mid), Key);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            // A match still moves hi left. Without dupAccept, lo = mid ends the loop with Index on
            // this match; with dupAccept the search narrows to the first entry of the equal run.
            if (c == 0) {
                found = true;
                if (Duplicates != TSortedDuplicates::dupAccept)
                    lo = mid;
            }
        }
    }
    Index = lo;
    return found;
}

Integer TCustomSortedList::IdentityIndex(void* Item) const
{
    return List.IndexOf(Item);
}

bool TCustomSortedList::Find(void* Item, Integer& Index)
{
    if (Sorted)
        return BinarySearch(Item, Index, &TCustomSortedList::Compare);
    // Unsorted, only the identical pointer matches, not one that is equal by Compare.
    Index = IdentityIndex(Item);
    return Index >= 0;
}

bool TCustomSortedList::FindKey(void* Key, Integer& Index)
{
    if (Sorted)
        return BinarySearch(Key, Index, &TCustomSortedList::CompareKey);
    Index = IndexOfKey(Key);
    return Index >= 0;
}

Integer TCustomSortedList::IndexOf(void* Item)
{
    Integer index = -1;
    return Find(Item, index) ? index : -1;
}

Integer TCustomSortedList::IndexOfKey(void* Key)
{
    if (!Sorted) {
        for (Integer i = 0; i < GetCount(); ++i)
            if (CompareKey(List.Get(i), Key) == 0)
                return i;
        return -1;
    }
    Integer index = -1;
    return FindKey(Key, index) ? index : -1;
}

Integer TCustomSortedList::Add(void* Item)
{
    if (!Sorted)
        return List.Add(Item);
    Integer index = 0;
    if (Find(Item, index)) {
        if (Duplicates == TSortedDuplicates::dupIgnore)
            return index;
        if (Duplicates == TSortedDuplicates::dupError)
            RaiseError(FoundationConsts::SDuplicateItem);
    }
    // On a miss, index is the insertion point that BinarySearch left.
    List.Insert(index, Item);
    return index;
}

Integer TCustomSortedList::Remove(void* Item)
{
    Integer index = -1;
    if (!Find(Item, index))
        return -1;
    Delete(index);
    return index;
}

void TCustomSortedList::SetSorted(bool Value)
{
    if (Value == Sorted)
        return;
    Sorted = Value;
    if (!Sorted)
        return;
    bool inOrder = true;
    for (Integer i = GetCount() - 2; i >= 0 && inOrder; --i)
        inOrder = Compare(List.Get(i), List.Get(i + 1)) <= 0;
    if (inOrder)
        return;
    // The outer list is put back so that a sort begun inside another list's Compare still reaches
    // that list.
    TCustomSortedList* outer = SortingList;
    SortingList = this;
    {
        const TCleanupOnThrow restore([outer] { SortingList = outer; });
        List.Sort(SortListCompare);
    }
    SortingList = outer;
}

bool TSortedListEx::FindNearest(void* Item, Integer& Index)
{
    if (GetSorted())
        return SearchNearest(Item, Index, &TCustomSortedList::Compare);
    return Find(Item, Index);
}

bool TSortedListEx::SearchNearest(void* Key, Integer& Index, TCompareFn CompareFn)
{
    Integer lo = 0;
    Integer hi = GetCount() - 1;
    bool found = false;
    while (lo <= hi) {
        const Integer mid = lo + (hi - lo) / 2;
        // Set before each Compare so that a descendant's Compare knows which entry is being
        // probed.
        ProbeIndex = mid;
        const int c = (this->*CompareFn)(GetItem(mid), Key);
        if (c < 0) {
            // lo and hi move onto mid, not past it, and the loop stops once they are adjacent.
            // Example: five entries, Key between entries 2 and 3: mid 2 orders before, so lo is 2;
            // mid 3 orders after, so hi is 3; they are adjacent, so Index is 2.
            lo = mid;
        } else {
            hi = mid;
            if (c == 0) {
                found = true;
                lo = mid;
                break;
            }
        }
        if (hi - lo <= 1)
            break;
    }
    Index = lo;
    return found;
}
