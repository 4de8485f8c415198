// A list of counted interface references: each entry holds one reference,
// released when the entry leaves the list or the list is freed.
#pragma once

#include "platform/classes/interface_ptr.h"
#include "platform/classes/object.h"

#include <vector>

class TInterfaceList : public TObject {
    DECLARE_CLASS(TInterfaceList, TObject)
public:
    TInterfaceList() = default;
    ~TInterfaceList() override { Clear(); }

    Integer GetCount() const { return static_cast<Integer>(Items.size()); }
    // The entry at Index, borrowed; EListError for an index out of range.
    IUnknown* GetItem(Integer Index) const;

    // Appends Item with a reference of its own; answers the new index.
    Integer Add(IUnknown* Item);
    Integer IndexOf(IUnknown* Item) const;
    // Removes the first entry identical to Item; answers its index, or -1.
    Integer Remove(IUnknown* Item);
    void Delete(Integer Index);
    void Clear();

private:
    std::vector<TInterfacePtr<IUnknown>> Items;
};
