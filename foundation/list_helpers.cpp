/*
 * Frees lists together with the objects they hold, and turns error messages into thrown
 * Exceptions; the caller's pointer is set to null through std::exchange before anything is freed.
 */
#include "foundation/list_helpers.h"

#include "platform/classes/exception.h"

#include <string>

void FreeObjectList(TList*& Ref)
{
    TList* list = std::exchange(Ref, nullptr);
    if (!list)
        return;
    // Each entry is removed from the list before its object is deleted, so the list never holds a
    // freed pointer.
    while (list->GetCount() > 0) {
        auto* item = static_cast<TObject*>(list->Get(0));
        list->Delete(0);
        delete item;
    }
    delete list;
}

void FreeSortedListAndItems(TCustomSortedList*& Ref)
{
    TCustomSortedList* list = std::exchange(Ref, nullptr);
    if (!list)
        return;
    while (list->GetCount() > 0) {
        auto* item = static_cast<TObject*>(list->GetItem(0));
        list->Delete(0);
        delete item;
    }
    delete list;
}

void RaiseError(std::string_view Msg)
{
    throw Exception(std::string(Msg));
}

void RaiseErrorFmt(std::string_view Fmt, std::initializer_list<FormatArg> Args)
{
    throw Exception(Format(Fmt, Args));
}
