/*
 * Implements a list of untyped pointers over a std::vector. The list keeps its own Capacity
 * counter, which follows the platform's growth steps, and reserves vector storage to match. Every
 * index and count error goes through Error, which throws EListError with the message formatted
 * around the offending value. Add and Insert grow Capacity only when the count has reached it.
 * Clear releases the storage and resets Capacity to 0. Sort adapts the three-way compare function
 * to std::sort.
 */
#include "platform/classes/list.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"

#include <algorithm>

void TList::Error(const char* Msg, Integer Data)
{
    throw EListError(Format(Msg, {Data}));
}

void TList::CheckIndex(Integer Index) const
{
    if (Index < 0 || Index >= GetCount())
        Error(Consts::SListIndexError, Index);
}

// The platform's growth steps: small lists grow by 4 or 16, larger ones by a
// quarter, which keeps appending amortised O(1).
void TList::Grow()
{
    // For example, capacity goes from 0 to 4, from 8 to 12 (8 is not above 8), from 12 to 28, from
    // 64 to 80, and from 80 to 100.
    const Integer delta = Capacity > 64 ? Capacity / 4 : Capacity > 8 ? 16 : 4;
    SetCapacity(Capacity + delta);
}

Integer TList::Add(void* Item)
{
    const Integer index = GetCount();
    if (index == Capacity)
        Grow();
    Items.push_back(Item);
    return index;
}

void TList::Insert(Integer Index, void* Item)
{
    // An Index equal to Count is allowed here and appends.
    if (Index < 0 || Index > GetCount())
        Error(Consts::SListIndexError, Index);
    if (GetCount() == Capacity)
        Grow();
    Items.insert(Items.begin() + Index, Item);
}

void TList::Delete(Integer Index)
{
    CheckIndex(Index);
    Items.erase(Items.begin() + Index);
}

void TList::Exchange(Integer Index1, Integer Index2)
{
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(Items[Index1], Items[Index2]);
}

void TList::Move(Integer CurIndex, Integer NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    // CurIndex is checked by the Get call below, before anything is erased.
    CheckIndex(NewIndex);
    void* item = Get(CurIndex);
    Items.erase(Items.begin() + CurIndex);
    Items.insert(Items.begin() + NewIndex, item);
}

void TList::Clear()
{
    Items.clear();
    // Freeing the storage and zeroing Capacity makes the next Add grow from the smallest step
    // again.
    Items.shrink_to_fit();
    Capacity = 0;
}

Integer TList::IndexOf(void* Item) const
{
    const auto it = std::find(Items.begin(), Items.end(), Item);
    return it == Items.end() ? -1 : static_cast<Integer>(it - Items.begin());
}

Integer TList::Remove(void* Item)
{
    const Integer index = IndexOf(Item);
    if (index >= 0)
        Delete(index);
    return index;
}

void* TList::Extract(void* Item)
{
    // Answers the argument itself, not a stored copy; nullptr also results when a null pointer is
    // removed.
    return Remove(Item) >= 0 ? Item : nullptr;
}

void* TList::Get(Integer Index) const
{
    CheckIndex(Index);
    return Items[Index];
}

void TList::Put(Integer Index, void* Item)
{
    CheckIndex(Index);
    Items[Index] = Item;
}

void TList::SetCount(Integer NewCount)
{
    if (NewCount < 0)
        Error(Consts::SListCountError, NewCount);
    // Capacity rises to exactly NewCount here rather than by a growth step.
    if (NewCount > Capacity)
        SetCapacity(NewCount);
    Items.resize(NewCount, nullptr);
}

void TList::SetCapacity(Integer NewCapacity)
{
    // The platform's ceiling keeps a wild capacity from becoming a huge
    // allocation.
    constexpr Integer MaxListSize = MaxInt / 16;
    // Capacity may never drop below the current count.
    if (NewCapacity < GetCount() || NewCapacity > MaxListSize)
        Error(Consts::SListCapacityError, NewCapacity);
    Items.reserve(NewCapacity);
    Capacity = NewCapacity;
}

void TList::Sort(TListSortCompare Compare)
{
    // The three-way result is turned into the strict "less than" that std::sort needs.
    std::sort(Items.begin(), Items.end(), [Compare](void* a, void* b) { return Compare(a, b) < 0; });
}
