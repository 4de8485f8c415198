// Collections: an ordered list of items of one class that the collection
// owns, with change notices bracketed by BeginUpdate/EndUpdate. Streaming
// writes a collection as its items.
#pragma once

#include "platform/classes/persistent.h"

#include <string>
#include <vector>

class TCollection;

// An item is born into its collection: its constructor (and every derived
// constructor) runs with GetCollection() and GetIndex() already set.
// Freeing an item takes it out of its collection.
class TCollectionItem : public TPersistent {
    DECLARE_CLASS(TCollectionItem, TPersistent)
public:
    explicit TCollectionItem(TCollection* Collection);
    ~TCollectionItem() override;

    TCollection* GetCollection() const { return Collection; }
    // Moves the item to another collection (nil: out of any).
    void SetCollection(TCollection* Value);
    // -1 when the item belongs to no collection.
    Integer GetIndex() const;
    // Moves the item within its collection; EListError for a bad index.
    void SetIndex(Integer Value);

    // The class name unless a descendant names its items.
    virtual std::string GetDisplayName() const { return ClassName(); }
    virtual void SetDisplayName(const std::string& Value) { Changed(false); }
    // "<collection path>[<index>]".
    std::string GetNamePath() const override;

protected:
    TPersistent* GetOwner() const override;
    // Reports a change of this item (AllItems: of the whole collection) to
    // the collection's Update, unless the collection is inside an update.
    void Changed(bool AllItems);

private:
    friend class TCollection;

    TCollection* Collection = nullptr;
};

class TCollection : public TPersistent {
    DECLARE_CLASS(TCollection, TPersistent)
public:
    // ItemClass must be TCollectionItem or a descendant with a constructor
    // that takes the collection.
    explicit TCollection(TClass AItemClass);
    ~TCollection() override;

    TClass GetItemClass() const { return ItemClass; }
    Integer GetCount() const { return static_cast<Integer>(Items.size()); }
    // Raises EListError for an index out of range.
    TCollectionItem* GetItem(Integer Index) const;
    // Items[Index].Assign(Value).
    void SetItem(Integer Index, TCollectionItem* Value);

    // A new item of the item class, appended. The change notice comes after
    // the item's constructor has finished.
    TCollectionItem* Add();
    void Clear();
    // Frees the item at Index; EListError for a bad index.
    void Delete(Integer Index);

    // Brackets changes: only the outermost EndUpdate reports them, with one
    // Update(nil).
    virtual void BeginUpdate() { ++UpdateCount; }
    virtual void EndUpdate();
    Integer GetUpdateCount() const { return UpdateCount; }

    // From another collection: BeginUpdate, Clear, then Add and Assign per
    // source item, EndUpdate.
    void Assign(TPersistent* Source) override;

protected:
    // Hears of changes: Item is the changed item, or nil for the whole
    // collection (items added, removed, moved, or an update ended).
    virtual void Update(TCollectionItem* Item) {}
    void Changed();

private:
    friend class TCollectionItem;

    void InsertItem(TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);
    void MoveItem(Integer CurIndex, Integer NewIndex);

    TClass ItemClass;
    std::vector<TCollectionItem*> Items; // owned
    Integer UpdateCount = 0;
};
