// A list of untyped pointers. The list owns its storage only, never the
// items: freeing what the pointers point to is the caller's business.
#pragma once

#include "platform/classes/object.h"

#include <vector>

// <0, 0, >0 as Item1 sorts before, with or after Item2.
using TListSortCompare = int (*)(void* Item1, void* Item2);

class TList : public TObject {
    DECLARE_CLASS(TList, TObject)
public:
    TList() = default;

    Integer Add(void* Item);
    void Insert(Integer Index, void* Item);
    void Delete(Integer Index);
    void Exchange(Integer Index1, Integer Index2);
    void Move(Integer CurIndex, Integer NewIndex);
    virtual void Clear();

    // -1 when the pointer is not in the list.
    Integer IndexOf(void* Item) const;
    // Removes the first occurrence; answers its former index or -1.
    Integer Remove(void* Item);
    // Removes the first occurrence and answers it, or nullptr.
    void* Extract(void* Item);

    void* First() const { return Get(0); }
    void* Last() const { return Get(GetCount() - 1); }

    // Items[]: index-checked, EListError "List index out of bounds (%d)".
    void* Get(Integer Index) const;
    void Put(Integer Index, void* Item);

    Integer GetCount() const { return static_cast<Integer>(Items.size()); }
    // Grows with nullptr entries or drops the tail.
    void SetCount(Integer NewCount);
    Integer GetCapacity() const { return Capacity; }
    void SetCapacity(Integer NewCapacity);

    // Not stable.
    void Sort(TListSortCompare Compare);

    [[noreturn]] static void Error(const char* Msg, Integer Data);

private:
    void CheckIndex(Integer Index) const;
    void Grow();

    std::vector<void*> Items;
    Integer Capacity = 0;
};
