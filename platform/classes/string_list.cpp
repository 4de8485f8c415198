/*
 * Implements the string list over a blocked item store. Every mutation first checks its index, and
 * Put, Insert and Exchange also check that the list is unsorted. The edit is then wrapped in
 * Changing and Changed, which send notices at once or hold them for the closing EndUpdate. Sorted
 * lists place new strings through Find, a binary search with AnsiCompareText. Sorting works out an
 * index permutation first and then rebuilds the store once.
 */
#include "platform/classes/string_list.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/text_case.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

void TStringList::CheckIndex(Integer Index) const
{
    // Valid indexes run 0..Count-1, so an empty list rejects every index, including 0.
    if (Index < 0 || Index >= GetCount())
        throw EListError(Format(Consts::SListIndexError, {Index}));
}

void TStringList::CheckUnsorted() const
{
    if (Sorted)
        throw EStringListError(Consts::SSortedListError);
}

std::string TStringList::Get(Integer Index) const
{
    return StoredString(Index);
}

const std::string& TStringList::StoredString(Integer Index) const
{
    CheckIndex(Index);
    return Items[Index].FString;
}

TObject* TStringList::GetObject(Integer Index) const
{
    CheckIndex(Index);
    return Items[Index].FObject;
}

void TStringList::Put(Integer Index, const std::string& S)
{
    CheckUnsorted();
    CheckIndex(Index);
    Changing();
    Items[Index].FString = S;
    Changed();
}

void TStringList::PutObject(Integer Index, TObject* AObject)
{
    CheckIndex(Index);
    Changing();
    Items[Index].FObject = AObject;
    Changed();
}

void TStringList::Insert(Integer Index, const std::string& S)
{
    InsertObject(Index, S, nullptr);
}

void TStringList::InsertObject(Integer Index, const std::string& S, TObject* AObject)
{
    CheckUnsorted();
    // Unlike CheckIndex, this accepts Count itself, so inserting at Count appends.
    if (Index < 0 || Index > GetCount())
        throw EListError(Format(Consts::SListIndexError, {Index}));
    InsertItem(Index, S, AObject);
}

void TStringList::InsertItem(Integer Index, const std::string& S, TObject* AObject)
{
    Changing();
    Items.insert(std::size_t(Index), TStringItem{S, AObject});
    Changed();
}

void TStringList::Assign(TPersistent* Source)
{
    auto* strings = dynamic_cast<TStrings*>(Source);
    // Sources that are not string lists, the list itself and sorted lists take the inherited path;
    // for a sorted list that means one AddObject per item, so each string lands in its sorted
    // place.
    if (!strings || strings == this || Sorted) {
        inherited::Assign(Source);
        return;
    }
    Updating([&] {
        Clear();
        AppendUnsorted(*strings);
    });
}

std::vector<std::string> TStringList::TakeStrings()
{
    std::vector<std::string> strings;
    strings.reserve(Items.size());
    // Changing goes out before the items are moved, so OnChanging listeners still see the full
    // list.
    Changing();
    for (TStringItem& item : Items.take())
        strings.push_back(std::move(item.FString));
    Changed();
    return strings;
}

// The copies are made before the list changes, so a failing read leaves it
// as it was.
void TStringList::AppendUnsorted(const TStrings& Strings)
{
    std::vector<TStringItem> added;
    added.reserve(std::size_t(Strings.GetCount()));
    for (Integer i = 0; i < Strings.GetCount(); ++i)
        added.push_back(TStringItem{Strings.Get(i), Strings.GetObject(i)});
    if (added.empty())
        return;
    Changing();
    // An empty list is rebuilt in one pass into full blocks; otherwise each item is appended and
    // the store splits blocks as they fill.
    if (Items.empty())
        Items.assign(std::move(added));
    else
        for (TStringItem& item : added)
            Items.insert(Items.size(), std::move(item));
    Changed();
}

void TStringList::Delete(Integer Index)
{
    CheckIndex(Index);
    Changing();
    Items.erase(std::size_t(Index));
    Changed();
}

void TStringList::Clear()
{
    if (Items.empty())
        return;
    Changing();
    Items.clear();
    Changed();
}

void TStringList::Exchange(Integer Index1, Integer Index2)
{
    CheckUnsorted();
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    std::swap(Items[Index1], Items[Index2]);
    Changed();
}

Integer TStringList::Add(const std::string& S)
{
    return AddObject(S, nullptr);
}

Integer TStringList::AddObject(const std::string& S, TObject* AObject)
{
    Integer index = GetCount();
    // When sorted, Find overwrites index with the string's place, and with dupAccept a duplicate
    // falls through and goes before the first equal string; when unsorted, index stays Count and
    // the string is appended.
    if (Sorted && Find(S, index)) {
        if (Duplicates == dupIgnore)
            return index;
        if (Duplicates == dupError)
            throw EStringListError(Consts::SDuplicateString);
    }
    InsertItem(index, S, AObject);
    return index;
}

bool TStringList::Find(const std::string& S, Integer& Index) const
{
    // The comparator is a strict less-than, so Index lands on the first equal string; for items
    // "a","c" and S "b", Index is 1 and the result is false.
    const std::size_t first = Items.lower_bound(
        S, [](const TStringItem& item, const std::string& key) { return AnsiCompareText(item.FString, key) < 0; });
    Index = static_cast<Integer>(first);
    return first < Items.size() && AnsiCompareText(Items[first].FString, S) == 0;
}

Integer TStringList::IndexOf(const std::string& S) const
{
    if (!Sorted)
        return inherited::IndexOf(S);
    Integer index = -1;
    return Find(S, index) ? index : -1;
}

void TStringList::Sort()
{
    CustomSort([](TStringList* List, Integer Index1, Integer Index2) {
        return AnsiCompareText(List->Items[Index1].FString, List->Items[Index2].FString);
    });
}

// The comparator sees indexes into the list as it stands, so the order is
// worked out on a permutation and applied once at the end.
void TStringList::CustomSort(TStringListSortCompare Compare)
{
    if (Sorted || GetCount() < 2)
        return;
    std::vector<Integer> order(Items.size());
    std::iota(order.begin(), order.end(), 0);
    // std::sort does not keep the relative order of strings that compare equal.
    std::sort(order.begin(), order.end(), [&](Integer a, Integer b) { return Compare(this, a, b) < 0; });
    Changing();
    std::vector<TStringItem> items = Items.take();
    std::vector<TStringItem> sorted;
    sorted.reserve(items.size());
    for (Integer i : order)
        sorted.push_back(std::move(items[std::size_t(i)]));
    Items.assign(std::move(sorted));
    Changed();
}

void TStringList::SetSorted(bool Value)
{
    if (Value == Sorted)
        return;
    // Sort runs before Sorted is set, because CustomSort does nothing on a list already marked
    // sorted; switching sorting off leaves the order as it is.
    if (Value)
        Sort();
    Sorted = Value;
}

void TStringList::SetUpdateState(bool Updating)
{
    // A new update bracket resets both flags, so its first change sends OnChanging again.
    if (Updating) {
        ChangingSent = false;
        ChangedInUpdate = false;
    } else if (ChangedInUpdate) {
        ChangedInUpdate = false;
        OnChange(this);
    }
}

void TStringList::Changing()
{
    if (GetUpdateCount() > 0) {
        if (ChangingSent)
            return;
        ChangingSent = true;
    }
    OnChanging(this);
}

void TStringList::Changed()
{
    // Inside an update the notice is only recorded; SetUpdateState sends it when the bracket
    // closes.
    if (GetUpdateCount() > 0)
        ChangedInUpdate = true;
    else
        OnChange(this);
}
