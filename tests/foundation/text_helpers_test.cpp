/*
 * Checks the text helpers against tables of input and expected output. The tables cover blank
 * scanning, doubling a character, character sets, blank padding, the maximum of an array, and
 * filling a string list under one change notice.
 */
#include "foundation/text_helpers.h"

#include "platform/classes/string_list.h"

#include <gtest/gtest.h>

TEST(TextHelpers, FirstNonBlank)
{
    // Positions are 1-based and only the space counts as blank, so tabs stop the scan: an empty or
    // all-blank text answers its length plus one ("   " gives 4), while "\tab" gives 1.
    const std::pair<std::string, Integer> rows[] = {
        {"", 1}, {"   ", 4}, {"x", 1}, {"  ab", 3}, {"\tab", 1}, {" \t", 2},
    };
    for (const auto& [text, want] : rows)
        EXPECT_EQ(FirstNonBlank(text), want) << '"' << text << '"';
}

TEST(TextHelpers, ExpandChar)
{
    struct Row {
        std::string text;
        char ch;
        Integer count;
        std::string want;
    };
    // Count is the number of extra copies added after each occurrence: with 2, "&" becomes "&&&",
    // and with 0 the text is unchanged.
    const Row rows[] = {
        {"a&b&&c", '&', 1, "a&&b&&&&c"},
        {"&", '&', 2, "&&&"},
        {"a&b", '&', 0, "a&b"},
        {"abc", '&', 1, "abc"},
        {"", '&', 1, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ExpandChar(r.text, r.ch, r.count), r.want) << r.text;
}

TEST(TextHelpers, RemoveCharsAndMakeCharSet)
{
    EXPECT_EQ(RemoveChars(TSysCharSet(" _"), "a b_c d"), "abcd");
    EXPECT_EQ(RemoveChars(TSysCharSet(), "abc"), "abc");

    const TSysCharSet base("0");
    const TSysCharSet exact = MakeCharSet(base, "a\xE9", true);
    EXPECT_EQ(exact, TSysCharSet("0a\xE9"));
    // Without case sensitivity the Windows-1252 partners join, accented
    // letters included.
    const TSysCharSet folded = MakeCharSet(base, "a\xC9Z", false);
    EXPECT_EQ(folded, TSysCharSet("0aA\xC9\xE9zZ"));
}

TEST(TextHelpers, BlanksAndMaximum)
{
    EXPECT_EQ(BlankString(3), "   ");
    EXPECT_EQ(BlankString(0), "");
    EXPECT_EQ(BlankString(-2), "");

    std::string s = "ab";
    PadWithBlanks(s, 5);
    EXPECT_EQ(s, "ab   ");
    // Padding only lengthens the string; a target shorter than the text leaves it as it is.
    PadWithBlanks(s, 3);
    EXPECT_EQ(s, "ab   ");

    EXPECT_EQ(MaxOfArray({3, -1, 7, 7, 2}), 7);
    EXPECT_EQ(MaxOfArray({-5}), -5);
}

namespace {

struct ChangeCounter {
    int changes = 0;
    void Changed(TObject*) { ++changes; }
};

} // namespace

TEST(TextHelpers, SetStringsFromArrayReplacesInOneUpdate)
{
    TStringList list;
    list.Add("old");
    ChangeCounter counter;
    list.OnChange = TNotifyEvent::Bind<&ChangeCounter::Changed>(&counter);
    // The strings keep the given order rather than being sorted, and OnChange fires once for the
    // clearing and all three additions.
    SetStringsFromArray(&list, {"b", "a", "c"});
    EXPECT_EQ(list.GetTextStr(), "b\r\na\r\nc\r\n");
    EXPECT_EQ(counter.changes, 1);
}
