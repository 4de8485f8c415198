#include "foundation/owned_strings.h"

#include "platform/classes/string_list.h"

TStringList* CreateSortedStringList()
{
    auto* list = new TStringList;
    list->SetSorted(true);
    return list;
}

namespace {

// Takes the object out of its entry before freeing it, so that the list
// never holds a freed object (a destructor may look at the list).
void FreeObjectAt(TStrings* Strings, Integer Index)
{
    TObject* obj = Strings->GetObject(Index);
    Strings->PutObject(Index, nullptr);
    delete obj;
}

} // namespace

void ClearStringsWithObjects(TStrings* Strings)
{
    if (!Strings)
        return;
    for (Integer i = 0; i < Strings->GetCount(); ++i)
        FreeObjectAt(Strings, i);
    Strings->Clear();
}

void FreeObjectsInStrings(TStrings* Strings)
{
    for (Integer i = Strings->GetCount() - 1; i >= 0; --i)
        FreeObjectAt(Strings, i);
}

void FreeStringListAndObjects(TStrings*& List)
{
    if (!List)
        return;
    FreeObjectsInStrings(List);
    delete List;
    List = nullptr;
}
