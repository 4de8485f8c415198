/*
 * Checks the tab-stop rack: finding the next stop past the listed stops, refusing bad racks,
 * expanding tabs into blanks and colour bytes, mapping display columns back to characters, drawing
 * tabs with symbols and splitting rack texts. Rack builds a TTabStops from a list, and a plain
 * TTabStops holds stops 9 and 17.
 */
#include "platform/classes/exception.h"
#include "textsource/tab_stops.h"

#include <gtest/gtest.h>

namespace {

TTabStops Rack(std::vector<Integer> Stops)
{
    TTabStops t;
    t.Assign(Stops);
    return t;
}

} // namespace

TEST(TabStops, StopsExtendBeyondTheList)
{
    // Past the last stop the last gap repeats, so {9,17} at column 30 gives 25 and then 33. A lone
    // stop is its own gap, so {4} at 11 gives 12, and near MaxInt the stop stays at MaxInt.
    struct Case {
        std::vector<Integer> Stops;
        Integer Column;
        Integer Next;
    } cases[] = {
        {{9, 17}, 0, 9},   {{9, 17}, 8, 9},   {{9, 17}, 9, 17},   {{9, 17}, 17, 25},
        {{9, 17}, 30, 33}, {{4}, 0, 4},       {{4}, 4, 8},        {{4}, 11, 12},
        {{}, 0, 8},        {{9999}, MaxInt - 3, MaxInt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rack(c.Stops).NextStop(TDisplayColumn(c.Column)).Value, c.Next) << c.Column;
}

TEST(TabStops, BadRacksAreRefusedAndKeepTheOldStops)
{
    // Refused here are stops out of order, repeated stops, and stops below 1 or above 9999; 9999
    // itself is accepted above.
    for (std::vector<Integer> bad : {std::vector<Integer>{10, 5}, {0}, {-2}, {5, 5}, {10000}}) {
        TTabStops t = Rack({4});
        try {
            t.Assign(bad);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.GetMessage(), "Invalid Tab Rack");
        }
        // A refused Assign must leave the earlier stops untouched.
        EXPECT_EQ(t.Stops(), std::vector<Integer>{4});
    }
}

TEST(TabStops, ExpansionAndColumnConversion)
{
    TTabStops t; // 9, 17
    // Stops are columns: a tab at column 0 pads 9 blanks, so x lands on column 9.
    EXPECT_EQ(t.Expand("\tx"), std::string(9, ' ') + "x");
    EXPECT_EQ(t.Expand("abcdefghi\tx"), "abcdefghi" + std::string(8, ' ') + "x");
    EXPECT_EQ(t.Expand("ab\t\tc"), "ab" + std::string(15, ' ') + "c");
    // The tab's colour byte fills its whole width, columns 1 to 9.
    EXPECT_EQ(t.ExpandColors("a\tb", "\x01\x02\x03"), "\x01" + std::string(8, '\x02') + "\x03");
    // A column inside a tab's blanks, past its first column, maps to the character after the tab.
    // Past the line's end each column is one character, so "\tx" at 12 gives 2 + 2 = 4.
    struct Case {
        const char* Text;
        Integer Column;
        Integer Char;
    } cases[] = {
        {"\tx", 0, 0}, {"\tx", 5, 1}, {"\tx", 8, 1}, {"\tx", 9, 1},
        {"\tx", 12, 4}, {"ab\tc", 2, 2}, {"ab\tc", 3, 3}, {"", 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.DisplayPosToCharPos(c.Text, TDisplayColumn(c.Column)).Value, c.Char)
            << c.Text << " @" << c.Column;
}

TEST(TabStops, DisplayLineWithSymbols)
{
    TTabStops t = Rack({4});
    // The second argument draws tabs, with 0 meaning blanks; the third replaces real blanks.
    EXPECT_EQ(t.DisplayLine("a b\tc", 0, '.'), "a.b c");
    EXPECT_EQ(t.DisplayLine("a\tb", '>', 0), "a>  b");   // width 3: offset 0
    EXPECT_EQ(t.DisplayLine("\tb", '>', '.'), " >  b"); // width 4: offset 1
}

TEST(TabStops, TabExpansionAtAColumn)
{
    TTabStops t; // 9, 17
    TDisplayColumn start, end;
    // The tab in "ab\tc" spans columns 2 to 9. Columns 9 and 1 hold 'c' and 'b', so no tab is
    // found there.
    EXPECT_TRUE(t.TabExpansionAt("ab\tc", TDisplayColumn(5), start, end));
    EXPECT_EQ(start.Value, 2);
    EXPECT_EQ(end.Value, 9);
    EXPECT_FALSE(t.TabExpansionAt("ab\tc", TDisplayColumn(9), start, end));
    EXPECT_FALSE(t.TabExpansionAt("ab\tc", TDisplayColumn(1), start, end));
}

TEST(TabStops, RackTextsSplitOnCommasAndBlanks)
{
    EXPECT_EQ(ParseTabRack("9,17"), (std::vector<Integer>{9, 17}));
    EXPECT_EQ(ParseTabRack(" 4 , 8 12"), (std::vector<Integer>{4, 8, 12}));
    EXPECT_EQ(ParseTabRack(""), std::vector<Integer>{});
    EXPECT_THROW(ParseTabRack("4,x"), EConvertError);
}

// The items a checker walks one by one: empty ones only where a comma has
// nothing before it or ends the text, and "\"4\"" is an item like any other.
TEST(TabStops, RackTextsGiveTheirItemsInOrder)
{
    struct Row {
        const char* Text;
        std::vector<std::string_view> Items;
        std::vector<Integer> Stops;
    };
    // ParseTabRack drops the empty items, and tabs, CR and LF split like blanks. "4, " gives one
    // item where "4," gives two.
    const Row rows[] = {
        {"", {}, {}},
        {"   ", {}, {}},
        {"4,7", {"4", "7"}, {4, 7}},
        {"  4 7  ", {"4", "7"}, {4, 7}},
        {"4 , 7", {"4", "7"}, {4, 7}},
        {"4,,7", {"4", "", "7"}, {4, 7}},
        {"4, ,7", {"4", "", "7"}, {4, 7}},
        {",4", {"", "4"}, {4}},
        {"4,", {"4", ""}, {4}},
        {"4, ", {"4"}, {4}},
        {",", {"", ""}, {}},
        {"4\t8\r\n12", {"4", "8", "12"}, {4, 8, 12}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(TabRackItems(r.Text), r.Items) << r.Text;
        EXPECT_EQ(ParseTabRack(r.Text), r.Stops) << r.Text;
    }
    EXPECT_EQ(TabRackItems("\"4\" 7"), (std::vector<std::string_view>{"\"4\"", "7"}));
    EXPECT_THROW(ParseTabRack("\"4\" 7"), EConvertError);
}

TEST(TabStops, ANewRackHoldsTheDefaultStops)
{
    EXPECT_EQ(TTabStops().Stops(), (std::vector<Integer>{9, 17}));
    EXPECT_EQ(TTabStops::DefaultRack, "9,17");
}
