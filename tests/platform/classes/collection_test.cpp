/*
 * Tests TCollection through a subclass that logs every Update notice as the item's display name,
 * or "nil" for a collection-wide notice, followed by the count. The tests check when notices come
 * and how many: once per Add after the item's constructor, once at the outermost EndUpdate, once
 * per item change or removal. They also check index errors, a failed constructor, Assign between
 * collections and items moving between collections.
 */
#include "platform/classes/collection.h"
#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// Logs each Update as the item's display name or "nil" plus the count.
class TLoggingCollection : public TCollection {
    DECLARE_CLASS(TLoggingCollection, TCollection)
public:
    using TCollection::TCollection;
    TLog Updates;
    std::string LastItemAtNotice;

protected:
    // Called with the item for a change to one item, and with nullptr when the collection as a
    // whole changed.
    void Update(TCollectionItem* Item) override
    {
        // The empty collection has no last item to read.
        if (GetCount() > 0)
            LastItemAtNotice = GetItem(GetCount() - 1)->GetDisplayName();
        Updates.push_back((Item ? Item->GetDisplayName() : std::string("nil")) + "/" +
                          std::to_string(GetCount()));
    }
};

class TNote : public TCollectionItem {
    DECLARE_CLASS(TNote, TCollectionItem)
public:
    // The initializers read GetCollection and GetIndex inside the constructor, so the base
    // constructor has already put the item into its collection.
    explicit TNote(TCollection* Collection)
        : TCollectionItem(Collection), CollectionAtBirth(GetCollection()), IndexAtBirth(GetIndex())
    {
        // A derived field set in the constructor: the notice of the Add
        // must come after it.
        Text = "born";
        // The throw comes after the item is in its collection, so the collection must undo the
        // insertion.
        if (FailNextBirth) {
            FailNextBirth = false;
            throw std::runtime_error("no");
        }
    }

    const TCollection* CollectionAtBirth;
    Integer IndexAtBirth;
    std::string Text;
    // Reset by the constructor that reads it, so only the next Add fails.
    static inline bool FailNextBirth = false;

    void SetText(const std::string& Value)
    {
        Text = Value;
        // Changed(false) raises a notice for this item alone, shown in the log as its text.
        Changed(false);
    }
    void Assign(TPersistent* Source) override
    {
        if (Source && Source->Is<TNote>()) {
            SetText(static_cast<TNote*>(Source)->Text);
            return;
        }
        // Sources that are not notes go to the base, which raises EConvertError for a stray item.
        inherited::Assign(Source);
    }
    std::string GetDisplayName() const override { return Text; }
};

class TPlainItem : public TCollectionItem {
    DECLARE_CLASS(TPlainItem, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
};

// The tests build their collections with TNote as item class, so the cast holds for them.
TNote* Note(TCollection& C, Integer Index)
{
    return static_cast<TNote*>(C.GetItem(Index));
}

} // namespace

TEST(Collection, AddBuildsTheItemInsideItsCollectionThenReportsOnce)
{
    TLoggingCollection notes(TNote::StaticClass());
    notes.Add();
    TCollectionItem* second = notes.Add();
    EXPECT_EQ(notes.GetCount(), 2);
    EXPECT_EQ(second->ClassName(), "TNote");
    EXPECT_EQ(Note(notes, 1)->CollectionAtBirth, &notes);
    EXPECT_EQ(Note(notes, 1)->IndexAtBirth, 1);
    EXPECT_EQ(second->GetIndex(), 1);
    // One notice per Add, after the item's constructor: the last item is
    // already "born" when the collection hears of it.
    EXPECT_EQ(notes.Updates, (TLog{"nil/1", "nil/2"}));
    EXPECT_EQ(notes.LastItemAtNotice, "born");
}

TEST(Collection, UpdateBracketsReportOnceAtTheOutermostEnd)
{
    TLoggingCollection notes(TNote::StaticClass());
    notes.Add();
    notes.Updates.clear();

    notes.BeginUpdate();
    notes.BeginUpdate();
    notes.Add();
    Note(notes, 0)->SetText("changed");
    notes.Delete(1);
    notes.Add();
    notes.EndUpdate();
    EXPECT_TRUE(notes.Updates.empty());
    notes.EndUpdate();
    // Only the outermost EndUpdate reports, once, for the count at that time: 2 after add, delete
    // and add.
    EXPECT_EQ(notes.Updates, (TLog{"nil/2"}));
    notes.EndUpdate(); // unbalanced: ignored
    EXPECT_EQ(notes.GetUpdateCount(), 0);
    EXPECT_EQ(notes.Updates.size(), 1u);
}

TEST(Collection, ItemChangesReportTheItemAndFreeingAnItemRemovesIt)
{
    TLoggingCollection notes(TNote::StaticClass());
    for (const char* text : {"a", "b", "c"})
        static_cast<TNote*>(notes.Add())->SetText(text);
    notes.Updates.clear();

    Note(notes, 1)->SetText("B");
    // The base SetDisplayName keeps Text but still reports the item, so "c" is logged.
    Note(notes, 2)->SetDisplayName("ignored"); // the base reports an item change
    // Deleting an item takes it out of its collection, which reports "nil" with the new count.
    delete notes.GetItem(0);
    EXPECT_EQ(notes.Updates, (TLog{"B/3", "c/3", "nil/2"}));
    EXPECT_EQ(Note(notes, 0)->Text, "B");
    EXPECT_EQ(Note(notes, 0)->GetIndex(), 0);

    notes.Updates.clear();
    notes.Clear();
    EXPECT_EQ(notes.GetCount(), 0);
    // Clear removes all items with a single notice.
    EXPECT_EQ(notes.Updates, (TLog{"nil/0"}));
}

TEST(Collection, IndexErrorsRaiseListErrors)
{
    TLoggingCollection notes(TNote::StaticClass());
    notes.Add();
    for (Integer bad : {-1, 1, 7}) {
        try {
            notes.GetItem(bad);
            FAIL() << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.GetMessage(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
        // Delete checks the index as GetItem does.
        EXPECT_THROW(notes.Delete(bad), EListError);
    }
    // Moving past the end raises and leaves the count alone.
    EXPECT_THROW(notes.GetItem(0)->SetIndex(3), EListError);
    EXPECT_EQ(notes.GetCount(), 1);
}

TEST(Collection, AFailedItemConstructorLeavesNoItem)
{
    TLoggingCollection notes(TNote::StaticClass());
    notes.Add();
    TNote::FailNextBirth = true;
    EXPECT_THROW(notes.Add(), std::runtime_error);
    EXPECT_EQ(notes.GetCount(), 1);
    // The update count is back at 0, so the failed Add left no open bracket.
    EXPECT_EQ(notes.GetUpdateCount(), 0);
}

TEST(Collection, AssignCopiesItemsInOneUpdate)
{
    TLoggingCollection source(TNote::StaticClass());
    for (const char* text : {"x", "y"})
        static_cast<TNote*>(source.Add())->SetText(text);
    TLoggingCollection target(TNote::StaticClass());
    target.Add();
    target.Updates.clear();

    target.Assign(&source);
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(Note(target, 0)->Text, "x");
    EXPECT_EQ(Note(target, 1)->Text, "y");
    EXPECT_EQ(target.Updates, (TLog{"nil/2"}));

    // Self-assignment must not clear the items before copying them.
    target.Assign(&target); // assigning to itself keeps the items
    EXPECT_EQ(target.GetCount(), 2);

    // SetItem assigns the source item's values onto the item at that index.
    target.SetItem(0, source.GetItem(1));
    EXPECT_EQ(Note(target, 0)->Text, "y");

    // An item created without a collection is a valid Assign source in type only.
    TPlainItem stranger(nullptr);
    EXPECT_THROW(target.Assign(&stranger), EConvertError);
}

TEST(Collection, NamesAndMovesOfItems)
{
    TLoggingCollection plain(TPlainItem::StaticClass());
    plain.Add();
    TCollectionItem* item = plain.Add();
    EXPECT_EQ(item->GetDisplayName(), "TPlainItem");
    // The name path is the collection's class name with the item's index.
    EXPECT_EQ(item->GetNamePath(), "TLoggingCollection[1]");

    plain.Updates.clear();
    item->SetIndex(0);
    EXPECT_EQ(plain.GetItem(0), item);
    // A move inside the collection is reported as a collection-wide notice.
    EXPECT_EQ(plain.Updates, (TLog{"nil/2"}));

    TLoggingCollection other(TPlainItem::StaticClass());
    // SetCollection takes the item out of the old collection and appends it to the new one.
    item->SetCollection(&other);
    EXPECT_EQ(plain.GetCount(), 1);
    EXPECT_EQ(other.GetItem(0), item);
    EXPECT_EQ(item->GetNamePath(), "TLoggingCollection[0]");

    item->SetCollection(nullptr);
    EXPECT_EQ(item->GetIndex(), -1);
    // Without a collection the index is -1 and the name path is the class name alone.
    EXPECT_EQ(item->GetNamePath(), "TPlainItem");
    // No collection owns the item now, so the test frees it.
    delete item;
}
