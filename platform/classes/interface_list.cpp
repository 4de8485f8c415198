#include "platform/classes/interface_list.h"

#include "platform/classes/format.h"

#include <utility>

// Entries are taken out of the list before their release: releasing may
// free an object whose destructor removes itself from this very list.

IUnknown* TInterfaceList::GetItem(Integer Index) const
{
    if (Index < 0 || Index >= GetCount())
        throw EListError(Format(Consts::SListIndexError, {Index}));
    return Items[static_cast<std::size_t>(Index)].Get();
}

Integer TInterfaceList::Add(IUnknown* Item)
{
    Items.emplace_back(Item);
    return GetCount() - 1;
}

Integer TInterfaceList::IndexOf(IUnknown* Item) const
{
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i].Get() == Item)
            return static_cast<Integer>(i);
    return -1;
}

Integer TInterfaceList::Remove(IUnknown* Item)
{
    const Integer index = IndexOf(Item);
    if (index >= 0)
        Delete(index);
    return index;
}

void TInterfaceList::Delete(Integer Index)
{
    GetItem(Index);
    TInterfacePtr<IUnknown> leaving = std::move(Items[static_cast<std::size_t>(Index)]);
    Items.erase(Items.begin() + Index);
}

void TInterfaceList::Clear()
{
    std::vector<TInterfacePtr<IUnknown>> leaving;
    leaving.swap(Items);
    for (auto& entry : leaving)
        entry.Reset();
}
