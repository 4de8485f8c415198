/*
 * Tests TInterfaceList, which holds one reference per entry and releases it when an entry is
 * deleted, removed, cleared or the list is freed. TEntry logs its name when destroyed and, given
 * Home, calls Remove on that list from its own destructor, so these tests also cover an entry
 * leaving the list while the list is releasing it. Index results, first-match removal and bounds
 * errors are checked as well.
 */
#include "platform/classes/interface_list.h"
#include "platform/classes/interfaced_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// Logs its end; with Home set it removes itself from that list as it goes,
// as a view leaving its document would.
class TEntry : public TInterfaced<IUnknown> {
    DECLARE_CLASS(TEntry, TInterfaced<IUnknown>)
public:
    TEntry(TLog& Log, std::string Name, TInterfaceList* Home = nullptr)
        : Log(Log), Name(std::move(Name)), Home(Home)
    {
    }
    ~TEntry() override
    {
        // Runs while the list may be partway through releasing this entry.
        if (Home)
            Home->Remove(this);
        Log.push_back(Name);
    }

private:
    TLog& Log;
    std::string Name;
    TInterfaceList* Home;
};

} // namespace

TEST(InterfaceList, EntriesHoldReferencesReleasedOnFree)
{
    TLog log;
    auto* list = new TInterfaceList;
    // kept holds its own reference, so the list's release alone does not free it.
    TInterfacePtr<IUnknown> kept(NewObject<TEntry>(log, "kept"));
    EXPECT_EQ(list->Add(NewObject<TEntry>(log, "a")), 0);
    EXPECT_EQ(list->Add(kept.Get()), 1);
    EXPECT_EQ(list->Add(NewObject<TEntry>(log, "b")), 2);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetItem(1), kept.Get());
    EXPECT_TRUE(log.empty());

    delete list;
    // Deleting the list releases its entries in index order; "kept" survives because of its second
    // reference.
    EXPECT_EQ(log, (TLog{"a", "b"}));
    kept.Reset();
    EXPECT_EQ(log, (TLog{"a", "b", "kept"}));
}

TEST(InterfaceList, RemoveTakesTheFirstIdenticalEntry)
{
    TLog log;
    TInterfaceList list;
    TInterfacePtr<IUnknown> twice(NewObject<TEntry>(log, "twice"));
    list.Add(NewObject<TEntry>(log, "other"));
    list.Add(twice.Get());
    list.Add(twice.Get());
    // After Reset, the list's two entries are the only references.
    twice.Reset(); // only the list holds it now, twice

    IUnknown* entry = list.GetItem(1);
    // Only the first identical entry (index 1) goes; the object lives on because index 2 still
    // holds it, and that entry moves to index 1.
    EXPECT_EQ(list.Remove(entry), 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.IndexOf(entry), 1);
    EXPECT_EQ(list.Remove(entry), 1);
    EXPECT_EQ(log, (TLog{"twice"}));
    // Removing something that is not in the list returns -1 and changes nothing.
    EXPECT_EQ(list.Remove(entry), -1);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(InterfaceList, IndexErrorsRaiseListErrors)
{
    TLog log;
    TInterfaceList list;
    list.Add(NewObject<TEntry>(log, "only"));
    // With a single entry, both -1 and 1 are out of range; the message includes the bad index.
    for (Integer bad : {-1, 1}) {
        try {
            list.GetItem(bad);
            FAIL() << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.GetMessage(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
        EXPECT_THROW(list.Delete(bad), EListError);
    }
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(InterfaceList, AnEntryMayLeaveTheListWhileItIsReleased)
{
    TLog log;
    TInterfaceList list;
    for (const char* name : {"v1", "v2", "v3"})
        list.Add(NewObject<TEntry>(log, name, &list));
    // Deleting v2 frees it, and its destructor's Remove finds nothing more to take: the count
    // drops by one, not two.
    list.Delete(1);
    EXPECT_EQ(log, (TLog{"v2"}));
    EXPECT_EQ(list.GetCount(), 2);
    list.Clear();
    // Clear releases v1 then v3 in order, each calling Remove on the list as it goes, and the list
    // ends empty.
    EXPECT_EQ(log, (TLog{"v2", "v1", "v3"}));
    EXPECT_EQ(list.GetCount(), 0);
}
