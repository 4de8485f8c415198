/*
 * Pins down two case rules. UpperCase, LowerCase, SameText and CompareText fold only the ASCII
 * letters a to z. The Ansi functions use a single-byte locale table that also pairs bytes above
 * 0x7F. The Ansi comparisons and AnsiStartsText compare after mapping both sides to upper case.
 */
#include "platform/classes/text_case.h"

#include <gtest/gtest.h>

TEST(TextCase, AsciiFoldingTouchesOnlyAtoZ)
{
    EXPECT_EQ(UpperCase("abc\xE9z"), "ABC\xE9Z");
    EXPECT_EQ(LowerCase("ABC\xC9Z"), "abc\xC9z");
    EXPECT_TRUE(SameText("Hello", "hELLO"));
    EXPECT_FALSE(SameText("\xE9", "\xC9"));
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    // The two strings are equal after folding as far as the shorter one goes, so the shorter one
    // orders first.
    EXPECT_LT(CompareText("ab", "AB_"), 0);
}

TEST(TextCase, Windows1252LocaleCase)
{
    struct Row { unsigned char lower, upper; };
    const Row pairs[] = {{'a', 'A'}, {0xE0, 0xC0}, {0xFE, 0xDE}, {0x9A, 0x8A},
                         {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};
    for (const Row& r : pairs) {
        EXPECT_EQ(AnsiUpperChar(r.lower), r.upper) << int(r.lower);
        EXPECT_EQ(AnsiLowerChar(r.upper), r.lower) << int(r.upper);
    }
    // Bytes without a case partner in the table map to themselves in both directions.
    for (unsigned char unchanged : {0xDF, 0xB5, 0xD7, 0xF7, 0x31}) {
        EXPECT_EQ(AnsiUpperChar(unchanged), unchanged);
        EXPECT_EQ(AnsiLowerChar(unchanged), unchanged);
    }
    EXPECT_EQ(AnsiUpperCase("stra\xDF" "e \xE9t\xE9"), "STRA\xDF" "E \xC9T\xC9");
}

TEST(TextCase, ListComparatorOrdersAfterUpperMap)
{
    EXPECT_EQ(AnsiCompareText("\xE9t\xE9", "\xC9T\xC9"), 0);
    EXPECT_TRUE(AnsiSameText("\xFF", "\x9F"));
    // '_' (0x5F) sorts after 'Z' (0x5A) once 'z' is mapped up.
    EXPECT_LT(AnsiCompareText("z", "_"), 0);
    // The case-keeping compare orders 'b' after 'B'.
    EXPECT_GT(AnsiCompareStr("b", "B"), 0);
}

TEST(TextCase, StartsTextUsesTheListComparator)
{
    struct Row {
        const char* SubText;
        const char* Text;
        bool Starts;
    };
    const Row rows[] = {
        {"", "", true},          {"", "abc", true},       {"AB", "abc", true},
        {"\xC9t", "\xE9t\xE9", true}, {"abcd", "abc", false}, {"b", "abc", false},
        {"\xFF", "\x9Fx", true},    {"a_", "aZ", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AnsiStartsText(r.SubText, r.Text), r.Starts) << r.SubText << " / " << r.Text;
}
