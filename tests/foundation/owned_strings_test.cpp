/*
 * Tests the helpers that build a sorted string list and free the objects held by a list's entries.
 * Each TTracked logs its id when it is destroyed, so the log gives the order of the frees.
 * Clearing frees the objects first to last and empties the list. Freeing only the objects, or
 * freeing the list together with its objects, goes last to first.
 */
#include "foundation/owned_strings.h"

#include "platform/classes/string_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records the order in which the entries' objects are freed.
class TTracked : public TObject {
public:
    TTracked(std::vector<int>& Log, int Id) : log(Log), id(Id) {}
    ~TTracked() override { log.push_back(id); }

private:
    std::vector<int>& log;
    int id;
};

// Entries s1 to s3 get ids 1 to 3, so a log of 3, 2, 1 means the last entry was freed first.
void Fill(TStrings* List, std::vector<int>& Log)
{
    for (int i = 1; i <= 3; ++i)
        List->AddObject("s" + std::to_string(i), new TTracked(Log, i));
}

} // namespace

TEST(OwnedStrings, CreateSortedStringListSorts)
{
    std::unique_ptr<TStringList> list(CreateSortedStringList());
    list->Add("b");
    list->Add("A");
    list->Add("c");
    EXPECT_TRUE(list->GetSorted());
    EXPECT_EQ(list->GetTextStr(), "A\r\nb\r\nc\r\n");
}

TEST(OwnedStrings, ClearStringsWithObjectsFreesFirstToLast)
{
    std::vector<int> log;
    TStringList list;
    Fill(&list, log);
    ClearStringsWithObjects(&list);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.GetCount(), 0);
    // A null list is accepted and does nothing.
    ClearStringsWithObjects(nullptr);
}

TEST(OwnedStrings, FreeObjectsInStringsKeepsEntries)
{
    std::vector<int> log;
    TStringList list;
    Fill(&list, log);
    FreeObjectsInStrings(&list);
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
    ASSERT_EQ(list.GetCount(), 3);
    for (Integer i = 0; i < 3; ++i)
        EXPECT_EQ(list.GetObject(i), nullptr);
}

TEST(OwnedStrings, FreeStringListAndObjects)
{
    std::vector<int> log;
    TStrings* list = new TStringList;
    Fill(list, log);
    FreeStringListAndObjects(list);
    // The pointer is passed by reference and set to null, so the repeated call below gets null and
    // has nothing to free.
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
    FreeStringListAndObjects(list);
}
