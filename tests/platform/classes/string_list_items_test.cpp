#include "platform/classes/string_list.h"
#include "platform/classes/string_list_items.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// Random inserts and deletes across many block splits and merges, checked
// against a plain vector after every step that changes the shape.
TEST(BlockedItems, AgreeWithAPlainVector)
{
    TBlockedItems<int> items;
    std::vector<int> model;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        const bool grow = model.size() < 50 || random() % 3 != 0;
        if (grow) {
            const std::size_t at = random() % (model.size() + 1);
            items.insert(at, step);
            model.insert(model.begin() + std::ptrdiff_t(at), step);
        } else {
            const std::size_t at = random() % model.size();
            items.erase(at);
            model.erase(model.begin() + std::ptrdiff_t(at));
        }
        ASSERT_EQ(items.size(), model.size());
        const std::size_t probe = random() % model.size();
        ASSERT_EQ(items[probe], model[probe]) << step;
    }
    for (std::size_t i = 0; i < model.size(); ++i)
        ASSERT_EQ(items[i], model[i]);
    EXPECT_EQ(items.take(), model);
    EXPECT_TRUE(items.empty());
    items.assign(std::vector<int>(model));
    EXPECT_EQ(items.take(), model);
    // Emptied item by item from the front, and filled again.
    items.assign(std::vector<int>(model));
    for (std::size_t i = 0; i < model.size(); ++i)
        items.erase(0);
    EXPECT_TRUE(items.empty());
    items.insert(0, 42);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], 42);
}

TEST(BlockedItems, LowerBoundOverBlocks)
{
    TBlockedItems<int> items;
    std::vector<int> model;
    for (int i = 0; i < 5000; ++i) {
        const int value = (i * 7919) % 3001; // duplicates included
        const std::size_t at = items.lower_bound(value, std::less<int>());
        ASSERT_EQ(at, std::size_t(std::lower_bound(model.begin(), model.end(), value) - model.begin()));
        items.insert(at, value);
        model.insert(model.begin() + std::ptrdiff_t(at), value);
    }
    for (int value : {-1, 0, 1500, 3000, 3001})
        EXPECT_EQ(items.lower_bound(value, std::less<int>()),
                  std::size_t(std::lower_bound(model.begin(), model.end(), value) - model.begin()));
    EXPECT_EQ(TBlockedItems<int>().lower_bound(3, std::less<int>()), 0u);
}

// A sorted list filled key by key keeps its order, finds every key and
// answers the same as one filled unsorted and sorted once.
TEST(BlockedItems, SortedStringListOfManyKeys)
{
    std::mt19937 random(3);
    TStringList sorted, appended;
    sorted.SetSorted(true);
    sorted.SetDuplicates(dupAccept);
    std::vector<std::string> keys;
    for (int i = 0; i < 3000; ++i)
        keys.push_back("Key" + std::to_string(random() % 2000));
    for (const std::string& key : keys) {
        sorted.Add(key);
        appended.Add(key);
    }
    appended.Sort();
    ASSERT_EQ(sorted.GetCount(), 3000);
    for (Integer i = 0; i < sorted.GetCount(); ++i)
        ASSERT_EQ(sorted.Get(i), appended.Get(i)) << i;
    for (const std::string& key : keys) {
        Integer index = -1;
        ASSERT_TRUE(sorted.Find(key, index));
        EXPECT_EQ(sorted.Get(index), key);
        EXPECT_TRUE(index == 0 || sorted.Get(index - 1) != key); // the first of equal keys
    }
    sorted.Delete(1500);
    sorted.Delete(0);
    EXPECT_EQ(sorted.GetCount(), 2998);
    EXPECT_EQ(sorted.Get(0), appended.Get(1));
}
