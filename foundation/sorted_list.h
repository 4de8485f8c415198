// Sorted pointer lists with binary search and a duplicates rule. The lists
// own their storage only, never the items; descendants define the order by
// overriding Compare (and CompareKey when they search by another key).
#pragma once

#include "platform/classes/list.h"

// A pointer list freed in one step, without visiting its items.
class TFastList : public TList {
    DECLARE_CLASS(TFastList, TList)
};

enum class TSortedDuplicates : Byte { dupIgnore, dupAccept, dupError };

class TCustomSortedList : public TObject {
    DECLARE_CLASS(TCustomSortedList, TObject)
public:
    TCustomSortedList() = default;

    Integer GetCount() const { return List.GetCount(); }
    // EListError "List index out of bounds (%d)" outside 0..Count-1.
    void* GetItem(Integer Index) const { return List.Get(Index); }

    // Sorted: into its place by Compare, following the duplicates rule
    // (ignore answers the equal entry's index; accept puts the newest first
    // of its run; error raises "Can't insert duplicate item"). Unsorted:
    // appended.
    Integer Add(void* Item);
    // Sorted: by Compare (Index is the first of a run when duplicates are
    // accepted, the insertion point on a miss). Unsorted: the identical
    // pointer, Index -1 when absent.
    bool Find(void* Item, Integer& Index);
    bool FindKey(void* Key, Integer& Index);
    Integer IndexOf(void* Item);
    Integer IndexOfKey(void* Key);
    // Deletes (through the virtual Delete) the entry Find finds.
    Integer Remove(void* Item);
    void Clear() { List.Clear(); }

    bool GetSorted() const { return Sorted; }
    // Turning it on sorts the entries when they are out of order; turning it
    // off and on again re-sorts after keys changed in place.
    void SetSorted(bool Value);
    TSortedDuplicates GetDuplicates() const { return Duplicates; }
    void SetDuplicates(TSortedDuplicates Value) { Duplicates = Value; }

    // <0, 0, >0 as Item orders before, with or after Key. The defaults
    // order pointers as signed integers, so a list of integers stored as
    // pointers sorts numerically.
    virtual int CompareKey(void* Item, void* Key);
    virtual int Compare(void* Item1, void* Item2);
    virtual void Delete(Integer Index) { List.Delete(Index); }

protected:
    using TCompareFn = int (TCustomSortedList::*)(void*, void*);

    bool BinarySearch(void* Key, Integer& Index, TCompareFn CompareFn);
    TFastList& GetList() { return List; }

private:
    Integer IdentityIndex(void* Item) const;

    TFastList List;
    TSortedDuplicates Duplicates = TSortedDuplicates::dupIgnore;
    bool Sorted = true;
};

class TSortedList : public TCustomSortedList {
    DECLARE_CLASS(TSortedList, TCustomSortedList)
};

// Adds a search that stops near the key, telling Compare which entry it is
// looking at through ProbeIndex.
class TSortedListEx : public TSortedList {
    DECLARE_CLASS(TSortedListEx, TSortedList)
public:
    // Sorted: Index is near Key's place (the entry after it may still order
    // before Key; a Key below every entry gives 0). Unsorted: as Find.
    bool FindNearest(void* Item, Integer& Index);

protected:
    Integer ProbeIndex = 0;

private:
    bool SearchNearest(void* Key, Integer& Index, TCompareFn CompareFn);
};
