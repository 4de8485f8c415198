// Small helpers shared by the editor component's lists and objects.
#pragma once

#include "foundation/sorted_list.h"
#include "platform/classes/format.h"

#include <initializer_list>
#include <string_view>
#include <utility>

// Frees every entry (each a TObject) and then the list; Ref becomes nil.
void FreeObjectList(TList*& Ref);
// As FreeObjectList, removing each entry through the list's virtual Delete.
void FreeSortedListAndItems(TCustomSortedList*& Ref);

template <class T>
void FreeObjectAndNil(T*& Ref)
{
    T* obj = std::exchange(Ref, nullptr);
    delete obj;
}

inline Integer IntMin(Integer A, Integer B) { return A < B ? A : B; }
inline Integer IntMax(Integer A, Integer B) { return A > B ? A : B; }
// Afterwards A <= B.
inline void OrderInts(Integer& A, Integer& B)
{
    if (A > B)
        std::swap(A, B);
}
inline void SwapInts(Integer& A, Integer& B) { std::swap(A, B); }

// Raise the general Exception with the message.
[[noreturn]] void RaiseError(std::string_view Msg);
[[noreturn]] void RaiseErrorFmt(std::string_view Fmt, std::initializer_list<FormatArg> Args);
