/*
 * Tests TList, a list of untyped pointers, using addresses of the Items slots so that list order
 * can be read back as values. The tests trace editing calls value by value, check the exact
 * message each out-of-range call throws, and check how count, capacity and sorting behave.
 */
#include "platform/classes/exception.h"
#include "platform/classes/list.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every test stores addresses of these slots, so the pointers stay valid for the whole run and
// each slot's value tells the items apart.
int Items[6] = {50, 10, 40, 20, 30, 0};

void* P(int i)
{
    return &Items[i];
}

// Each item is read as an int, so every item must point at an int; a null item would be
// dereferenced here.
std::vector<int> Values(const TList& L)
{
    std::vector<int> v;
    for (Integer i = 0; i < L.GetCount(); ++i)
        v.push_back(*static_cast<int*>(L.Get(i)));
    return v;
}

} // namespace

TEST(List, EditingOperations)
{
    TList list;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.Add(P(i)), i);
    // The adds give 50 10 40 20, and Insert puts 30 in front. Exchange(0,4) then gives 20 50 10 40
    // 30, and Move(0,2) takes 20 out and puts it back at index 2.
    list.Insert(0, P(4));
    EXPECT_EQ(Values(list), (std::vector<int>{30, 50, 10, 40, 20}));
    list.Exchange(0, 4);
    list.Move(0, 2);
    EXPECT_EQ(Values(list), (std::vector<int>{50, 10, 20, 40, 30}));
    EXPECT_EQ(list.IndexOf(P(3)), 2);
    EXPECT_EQ(list.IndexOf(P(5)), -1);
    // Remove returns the index it took the pointer from and Extract returns the pointer itself.
    // Each second call finds nothing and gives -1 or nullptr, leaving 20 40 30.
    EXPECT_EQ(list.Remove(P(1)), 1);
    EXPECT_EQ(list.Remove(P(1)), -1);
    EXPECT_EQ(list.Extract(P(0)), P(0));
    EXPECT_EQ(list.Extract(P(0)), nullptr);
    EXPECT_EQ(list.First(), P(3));
    EXPECT_EQ(list.Last(), P(4));
    // Deleting 20 leaves 40 30, and Put overwrites 40 with slot 5's 0.
    list.Delete(0);
    list.Put(0, P(5));
    EXPECT_EQ(Values(list), (std::vector<int>{0, 30}));
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCapacity(), 0);
}

TEST(List, IndexErrorsNameTheIndex)
{
    TList list;
    list.Add(P(0));
    list.Add(P(1));
    // Insert accepts the count as an index, so 3 is its first bad value, and Move checks both of
    // its ends. On an empty list First names 0 and Last names count - 1.
    const struct {
        std::function<void()> call;
        const char* message;
    } rows[] = {
        {[&] { list.Get(2); }, "List index out of bounds (2)"},
        {[&] { list.Get(-1); }, "List index out of bounds (-1)"},
        {[&] { list.Put(5, nullptr); }, "List index out of bounds (5)"},
        {[&] { list.Delete(2); }, "List index out of bounds (2)"},
        {[&] { list.Insert(3, nullptr); }, "List index out of bounds (3)"},
        {[&] { list.Exchange(0, 7); }, "List index out of bounds (7)"},
        {[&] { list.Move(9, 0); }, "List index out of bounds (9)"},
        {[&] { list.Move(0, 2); }, "List index out of bounds (2)"},
        {[&] { list.SetCapacity(1); }, "List capacity out of bounds (1)"},
        {[&] { list.SetCount(-1); }, "List count out of bounds (-1)"},
        {[] { TList().First(); }, "List index out of bounds (0)"},
        {[] { TList().Last(); }, "List index out of bounds (-1)"},
    };
    for (const auto& row : rows) {
        try {
            row.call();
            ADD_FAILURE() << "no error for " << row.message;
        } catch (const EListError& e) {
            EXPECT_EQ(e.GetMessage(), row.message);
        }
    }
    // None of the failing calls changed the two items.
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(List, CountCapacityAndSort)
{
    TList list;
    list.SetCount(3);
    EXPECT_EQ(list.Get(2), nullptr);
    EXPECT_GE(list.GetCapacity(), 3);
    list.Clear();
    for (int i = 0; i < 5; ++i)
        list.Add(P(i));
    // The comparator returns the difference of the pointed-at ints, giving its sign for less,
    // equal or greater.
    list.Sort([](void* a, void* b) { return *static_cast<int*>(a) - *static_cast<int*>(b); });
    EXPECT_EQ(Values(list), (std::vector<int>{10, 20, 30, 40, 50}));
    for (int i = 0; i < 1000; ++i)
        list.Add(nullptr);
    EXPECT_GE(list.GetCapacity(), list.GetCount());
}
