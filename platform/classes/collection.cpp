/*
 * Keeps an ordered list of items that the collection owns, each item holding a back-pointer to its
 * collection. Items join and leave only through their own SetCollection, which calls the
 * collection's InsertItem or RemoveItem. Those two update both the list and the back-pointer and
 * report through Changed. UpdateCount keeps reports back while it is above zero, and the outermost
 * EndUpdate sends one Update(nullptr) in their place. The collection frees its items with delete,
 * and each item's destructor takes it out of the list.
 */
#include "platform/classes/collection.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/system/cleanup_on_throw.h"

#include <algorithm>
#include <cassert>

namespace {

// Shared by GetItem and MoveItem, so both raise the same EListError text naming the rejected
// index.
[[noreturn]] void IndexError(Integer Index)
{
    throw EListError(Format(Consts::SListIndexError, {Index}));
}

// Runs Body inside an update that is closed also when Body throws. The
// closing EndUpdate reports the change; on the normal path that report's
// failure is the caller's to hear.
template <class F>
void InUpdate(TCollection& Collection, F&& Body)
{
    Collection.BeginUpdate();
    {
        const TCleanupOnThrow end([&Collection] { Collection.EndUpdate(); });
        Body();
    }
    Collection.EndUpdate();
}

} // namespace

TCollectionItem::TCollectionItem(TCollection* Collection)
{
    // InsertItem writes the Collection field, so it is already set when derived constructors run.
    SetCollection(Collection);
}

TCollectionItem::~TCollectionItem()
{
    // Takes the item out of the list while it still exists, which is what lets Clear and Delete
    // shrink Items just by deleting.
    SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection* Value)
{
    if (Value == Collection)
        return;
    // The field itself is written by RemoveItem and InsertItem, not here; a move between
    // collections reports to each one outside an update.
    if (Collection)
        Collection->RemoveItem(this);
    if (Value)
        Value->InsertItem(this);
}

Integer TCollectionItem::GetIndex() const
{
    if (!Collection)
        return -1;
    const auto& items = Collection->Items;
    // A linear search: the index is the item's position in Items.
    return static_cast<Integer>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(Integer Value)
{
    const Integer current = GetIndex();
    // A detached item (-1) or an unchanged index does nothing; MoveItem checks only the new index.
    if (current >= 0 && current != Value) {
        Collection->MoveItem(current, Value);
        // Reported as a change of the whole collection, since a move shifts the indexes of other
        // items too.
        Changed(true);
    }
}

std::string TCollectionItem::GetNamePath() const
{
    if (!Collection)
        return ClassName();
    return Format("%s[%d]", {Collection->GetNamePath(), GetIndex()});
}

TPersistent* TCollectionItem::GetOwner() const
{
    return Collection;
}

void TCollectionItem::Changed(bool AllItems)
{
    // Item changes inside an update are dropped, not queued; the closing EndUpdate reports the
    // whole collection instead.
    if (Collection && Collection->UpdateCount == 0)
        Collection->Update(AllItems ? nullptr : this);
}

TCollection::TCollection(TClass AItemClass) : ItemClass(AItemClass)
{
    assert(ItemClass && ItemClass->InheritsFrom(TCollectionItem::StaticClass()) &&
           ItemClass->CreateItem);
}

TCollection::~TCollection()
{
    // Items leaving during destruction report to no one.
    UpdateCount = 1;
    // Clear's own bracket raises UpdateCount to 2 and lowers it back to 1, so its closing
    // EndUpdate stays quiet too.
    Clear();
}

TCollectionItem* TCollection::GetItem(Integer Index) const
{
    if (Index < 0 || Index >= GetCount())
        IndexError(Index);
    return Items[static_cast<std::size_t>(Index)];
}

void TCollection::SetItem(Integer Index, TCollectionItem* Value)
{
    GetItem(Index)->Assign(Value);
}

TCollectionItem* TCollection::Add()
{
    // The bracket holds the change notice back until the derived item
    // constructors have run; an item whose constructor throws has already
    // left the collection again.
    TCollectionItem* item = nullptr;
    // CreateItem constructs the item with this collection, and its constructor appends it through
    // InsertItem, so the new item is the last one.
    InUpdate(*this, [&] { item = static_cast<TCollectionItem*>(ItemClass->CreateItem(this)); });
    return item;
}

void TCollection::Clear()
{
    if (Items.empty())
        return;
    // Each item's destructor removes it through RemoveItem, so the loop ends when the destructors
    // have emptied the list.
    InUpdate(*this, [this] {
        while (!Items.empty())
            delete Items.back();
    });
}

void TCollection::Delete(Integer Index)
{
    delete GetItem(Index);
}

void TCollection::EndUpdate()
{
    // An unmatched EndUpdate is ignored, so the count does not go below zero.
    if (UpdateCount <= 0)
        return;
    --UpdateCount;
    // Changed reports only when this call brought the count to zero: with two nested updates, the
    // first EndUpdate takes 2 to 1 and stays quiet.
    Changed();
}

void TCollection::Assign(TPersistent* Source)
{
    if (!Source || !Source->Is<TCollection>()) {
        inherited::Assign(Source);
        return;
    }
    // Assigning a collection to itself would clear it before the copy.
    if (Source == this)
        return;
    // Copies go through Add, so each new item is of this collection's item class before it takes
    // the source item's values.
    const auto& source = static_cast<TCollection*>(Source)->Items;
    InUpdate(*this, [&] {
        Clear();
        for (TCollectionItem* item : source)
            Add()->Assign(item);
    });
}

void TCollection::Changed()
{
    if (UpdateCount == 0)
        Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item)
{
    Items.push_back(Item);
    Item->Collection = this;
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item)
{
    // Called only from SetCollection for an item whose Collection is this, which put it in Items.
    Items.erase(std::find(Items.begin(), Items.end(), Item));
    Item->Collection = nullptr;
    Changed();
}

void TCollection::MoveItem(Integer CurIndex, Integer NewIndex)
{
    if (NewIndex < 0 || NewIndex >= GetCount())
        IndexError(NewIndex);
    // Erase then insert: moving index 1 to 3 in [a,b,c,d] gives [a,c,d,b]. No report is made here;
    // SetIndex makes it.
    TCollectionItem* item = Items[static_cast<std::size_t>(CurIndex)];
    Items.erase(Items.begin() + CurIndex);
    Items.insert(Items.begin() + NewIndex, item);
}
