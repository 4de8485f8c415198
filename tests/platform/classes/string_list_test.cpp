/*
 * Exercises TStringList: case-insensitive sorted insertion and lookup, the duplicates rules, and
 * the errors raised for bad indexes and for positional edits on sorted lists. It also covers
 * custom sorting, Assign and AddStrings, and the OnChanging/OnChange notices around single edits
 * and BeginUpdate/EndUpdate batches. Listener records the list's count at each notice, which shows
 * whether the notice came before or after the edit.
 */
#include "platform/classes/exception.h"
#include "platform/classes/string_list.h"

#include "tests/support/lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {


// Goes through Add line by line, so a sorted list places each line and applies its duplicates
// rule.
void Fill(TStrings& S, const Lines& lines)
{
    for (const std::string& line : lines)
        S.Add(line);
}

// Counts change notices and records the count each one saw.
struct Listener {
    // The count seen here is the one before the edit; Change sees the count after it.
    void Changing(TObject* Sender) { changing.push_back(static_cast<TStringList*>(Sender)->GetCount()); }
    void Change(TObject* Sender) { change.push_back(static_cast<TStringList*>(Sender)->GetCount()); }
    void Attach(TStringList& L)
    {
        L.OnChanging = TNotifyEvent::Bind<&Listener::Changing>(this);
        L.OnChange = TNotifyEvent::Bind<&Listener::Change>(this);
    }
    std::vector<Integer> changing, change;
};

} // namespace

TEST(StringList, SortedInsertAndFindUseTheListComparator)
{
    TStringList list;
    list.SetSorted(true);
    for (const char* s : {"delta", "Alpha", "charlie", "BRAVO", "\xE9t\xE9", "\xC9T\xC9Z", "zulu"})
        list.Add(s);
    // The order ignores case, so "BRAVO" falls between "Alpha" and "charlie".
    EXPECT_EQ(LinesOf(list), (Lines{"Alpha", "BRAVO", "charlie", "delta", "zulu", "\xE9t\xE9", "\xC9T\xC9Z"}));
    const struct {
        const char* key;
        bool found;
        Integer index;
    } rows[] = {
        {"ALPHA", true, 0}, {"bravo", true, 1}, {"\xC9T\xC9", true, 5}, {"a", false, 0},
        {"c", false, 2},    {"zz", false, 5},   {"\xFE", false, 7},
    };
    // A miss gives the index where the key would be inserted: "a" goes before "Alpha" at 0, "c"
    // before "charlie" at 2, and "zz" after "zulu" at 5. IndexOf answers -1 for the same misses.
    for (const auto& row : rows) {
        Integer index = -1;
        EXPECT_EQ(list.Find(row.key, index), row.found) << row.key;
        EXPECT_EQ(index, row.index) << row.key;
        EXPECT_EQ(list.IndexOf(row.key), row.found ? row.index : -1) << row.key;
    }
}

TEST(StringList, DuplicatesRules)
{
    const struct {
        TDuplicates rule;
        bool raises;
        Lines after;
        Integer answer;
    } rows[] = {
        {dupIgnore, false, {"a", "B", "c"}, 1},
        {dupAccept, false, {"a", "b", "B", "c"}, 1},
        {dupError, true, {"a", "B", "c"}, -1},
    };
    // Each list holds a, B, c before "b" is added, and "b" equals "B" ignoring case. dupIgnore
    // returns B's index 1 and adds nothing; dupAccept inserts the new item at that index, ahead of
    // "B"; dupError throws and leaves both the list and the answer as they were.
    for (const auto& row : rows) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(row.rule);
        Fill(list, {"c", "B", "a"});
        Integer answer = -1;
        if (row.raises) {
            try {
                list.Add("b");
                ADD_FAILURE() << "dupError accepted a duplicate";
            } catch (const EStringListError& e) {
                EXPECT_EQ(e.GetMessage(), "String list does not allow duplicates");
            }
        } else {
            answer = list.Add("b");
        }
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(LinesOf(list), row.after);
    }
    // Unsorted lists take anything.
    TStringList plain;
    // The duplicates rule applies only while the list is sorted.
    plain.SetDuplicates(dupError);
    Fill(plain, {"x", "x"});
    EXPECT_EQ(plain.GetCount(), 2);
}

TEST(StringList, SortedListRefusesPositionalEdits)
{
    TStringList list;
    Fill(list, {"b", "a"});
    // Turning sorting on sorts the items already present.
    list.SetSorted(true);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
    const std::function<void()> calls[] = {
        [&] { list.Insert(0, "c"); },
        [&] { list.Put(0, "z"); },
        [&] { list.Exchange(0, 1); },
        [&] { list.Move(0, 1); },
    };
    // Each of the four calls must throw and leave the list untouched.
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "a sorted list allowed a positional edit";
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.GetMessage(), "Operation not allowed on sorted list");
        }
    }
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
}

TEST(StringList, IndexErrorsAndObjects)
{
    TStringList list;
    TObject a, b;
    list.AddObject("one", &a);
    list.InsertObject(0, "zero", &b);
    // Put replaces the string but keeps the object paired with that index.
    list.Put(1, "uno");
    EXPECT_EQ(list.GetObject(1), &a);
    // Move carries the object with its string, so b follows "zero" to index 1.
    list.Move(0, 1);
    EXPECT_EQ(LinesOf(list), (Lines{"uno", "zero"}));
    EXPECT_EQ(list.GetObject(1), &b);
    list.Exchange(0, 1);
    EXPECT_EQ(list.GetObject(0), &b);
    // IndexOf ignores case on an unsorted list too.
    EXPECT_EQ(list.IndexOf("UNO"), 1);
    for (Integer bad : {-1, 2}) {
        try {
            list.Get(bad);
            ADD_FAILURE();
        } catch (const EListError& e) {
            // The message carries the bad index, -1 or 2 for this two-item list.
            EXPECT_EQ(e.GetMessage(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
        EXPECT_THROW(list.GetObject(bad), EListError);
        EXPECT_THROW(list.Delete(bad), EListError);
    }
    // Index 3 is past the end of a two-item list.
    EXPECT_THROW(list.Insert(3, "x"), EListError);
}

TEST(StringList, CustomSortSeesIndexesOfTheListAsItStands)
{
    TStringList list;
    Fill(list, {"ccc", "a", "bb", "dddd"});
    // The comparator gets the list and two indexes and returns a sign as a three-way compare does;
    // j's length minus i's puts longer strings first.
    list.CustomSort([](TStringList* L, Integer i, Integer j) {
        return static_cast<int>(L->Get(j).size()) - static_cast<int>(L->Get(i).size());
    });
    EXPECT_EQ(LinesOf(list), (Lines{"dddd", "ccc", "bb", "a"}));
    list.Sort();
    EXPECT_EQ(LinesOf(list), (Lines{"a", "bb", "ccc", "dddd"}));
}

TEST(StringList, ChangeNoticesOutsideAndInsideUpdates)
{
    TStringList list;
    Listener seen;
    seen.Attach(list);
    list.Add("a");
    // One Add outside an update gives one pair of notices: Changing sees count 0 and Change sees
    // 1.
    EXPECT_EQ(seen.changing, (std::vector<Integer>{0}));
    EXPECT_EQ(seen.change, (std::vector<Integer>{1}));

    seen = {};
    list.BeginUpdate();
    list.BeginUpdate();
    // Inside nested updates the inner EndUpdate sends nothing. The outer one sends a single Change
    // with the final count 2 (b, c), and the single Changing saw count 1.
    Fill(list, {"b", "c"});
    list.Delete(0);
    list.EndUpdate();
    EXPECT_TRUE(seen.change.empty());
    list.EndUpdate();
    EXPECT_EQ(seen.changing, (std::vector<Integer>{1}));
    EXPECT_EQ(seen.change, (std::vector<Integer>{2}));

    seen = {};
    list.BeginUpdate();
    list.EndUpdate();
    // An empty Begin/End pair sends nothing, and the extra EndUpdate leaves later notices alone:
    // Clear sends its usual pair with counts 2 and 0.
    list.EndUpdate(); // unmatched: ignored
    list.Clear();
    EXPECT_EQ(seen.changing, (std::vector<Integer>{2}));
    EXPECT_EQ(seen.change, (std::vector<Integer>{0}));

    seen = {};
    TStringList other;
    Fill(other, {"x", "y", "z"});
    list.Assign(&other);
    // Assign sends a single Change however many items it copies.
    EXPECT_EQ(seen.change, (std::vector<Integer>{3}));
}

TEST(StringList, AssignCopiesStringsAndObjects)
{
    TObject marker;
    TStringList source, dest;
    source.AddObject("k", &marker);
    source.Add("v");
    Fill(dest, {"old"});
    dest.Assign(&source);
    // Assign dropped "old" and copied both strings together with their objects.
    EXPECT_TRUE(dest.Equals(&source));
    EXPECT_EQ(dest.GetObject(0), &marker);
    // Assigning a list to itself leaves it as it was, and AddStrings from itself appends one copy
    // of the original two items.
    dest.Assign(&dest);
    EXPECT_EQ(LinesOf(dest), (Lines{"k", "v"}));
    dest.AddStrings(&dest);
    EXPECT_EQ(LinesOf(dest), (Lines{"k", "v", "k", "v"}));
    dest.Assign(&source);
    dest.Put(1, "V");
    EXPECT_FALSE(dest.Equals(&source));
    EXPECT_THROW(dest.Assign(nullptr), EConvertError);
}

TEST(StringList, HoldsAHundredThousandAppendedEntries)
{
    TStringList list;
    for (int i = 0; i < 100000; ++i)
        list.Add("line");
    EXPECT_EQ(list.GetCount(), 100000);
}

// Searches and measurements walk the stored strings; a batch assign and a
// take move them in and out in order, each with one change notice.
TEST(StringList, StoredStringsAreSearchedAssignedAndTakenInOrder)
{
    TStringList list;
    // Enough entries to span several of the list's blocks.
    for (int i = 0; i < 1000; ++i)
        list.Add("item" + std::to_string(i % 10));
    const auto nine = [](const std::string& S) { return S == "item9"; };
    // FindStored scans from the given start index and returns the first match, or -1. Items repeat
    // every ten, so "item9" sits at 9, 19, ..., 999, and a start equal to the count finds nothing.
    EXPECT_EQ(list.FindStored(0, nine), 9);
    EXPECT_EQ(list.FindStored(10, nine), 19);
    EXPECT_EQ(list.FindStored(600, nine), 609);
    EXPECT_EQ(list.FindStored(999, nine), 999);
    EXPECT_EQ(list.FindStored(1000, nine), -1);
    EXPECT_EQ(list.FindStored(0, [](const std::string& S) { return S.empty(); }), -1);
    EXPECT_EQ(list.StoredString(517), "item7");
    EXPECT_THROW(list.StoredString(1000), EListError);

    TObject marker;
    list.PutObject(999, &marker);
    TStringList copy;
    Fill(copy, {"old"});
    Listener seen;
    seen.Attach(copy);
    // Replacing one item with a thousand sends one Changing, which sees the old count 1, and one
    // Change, which sees 1000.
    copy.Assign(&list);
    EXPECT_EQ(seen.changing, (std::vector<Integer>{1}));
    EXPECT_EQ(seen.change, (std::vector<Integer>{1000}));
    EXPECT_TRUE(copy.Equals(&list));
    EXPECT_EQ(copy.GetObject(999), &marker);

    TStringList sorted;
    sorted.SetSorted(true);
    Fill(copy, {"b", "a"});
    // No duplicates rule is set, and equal strings are ignored. The 1002 items therefore collapse
    // to the ten distinct "itemN" strings plus "a" and "b", and "a" sorts first.
    sorted.Assign(&copy);
    EXPECT_EQ(sorted.StoredString(0), "a") << "a sorted list keeps its order";
    EXPECT_EQ(sorted.GetCount(), 12) << "equal strings are ignored by default";

    seen = {};
    // Hands back all 1002 strings in order, including the "b" and "a" just appended, and empties
    // the list with a single Change notice at count 0.
    const std::vector<std::string> taken = copy.TakeStrings();
    ASSERT_EQ(taken.size(), 1002u);
    EXPECT_EQ(taken[517], "item7");
    EXPECT_EQ(taken[1001], "a");
    EXPECT_EQ(copy.GetCount(), 0);
    EXPECT_EQ(seen.change, (std::vector<Integer>{0}));
}
