/*
 * Checks the string helpers against fixed conventions. Trimming strips bytes at or below the blank
 * from the ends, and Pos, PosEx and Copy count from one. StringReplace follows its flag set,
 * quoting doubles the quote character and extraction undoes it, and integers print in decimal or
 * upper-case hex. The TSysCharSet cases cover a 256-member byte set, with +, - and * as union,
 * difference and intersection.
 */
#include "platform/classes/char_set.h"
#include "platform/classes/text_utils.h"

#include <gtest/gtest.h>

TEST(TextUtils, TrimRemovesEveryByteUpToBlank)
{
    struct Row {
        std::string in, both, left, right;
    };
    const Row rows[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {std::string("\t\x01\0x\r\n", 6), "x", "x\r\n", std::string("\t\x01\0x", 4)},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // 0xA0 is above the blank
        {" \t ", "", "", ""},
        {"", "", "", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Trim(r.in), r.both);
        EXPECT_EQ(TrimmedView(r.in), r.both);
        EXPECT_EQ(TrimLeft(r.in), r.left);
        EXPECT_EQ(TrimRight(r.in), r.right);
    }
}

TEST(TextUtils, PosAndCopyCountFromOne)
{
    EXPECT_EQ(Pos("b", "abcb"), 2);
    EXPECT_EQ(Pos("x", "abc"), 0);
    // An empty pattern counts as not found.
    EXPECT_EQ(Pos("", "abc"), 0);
    EXPECT_EQ(PosEx("b", "abcb", 3), 4);
    EXPECT_EQ(PosEx("b", "abcb", 5), 0);
    EXPECT_EQ(PosEx("b", "abcb", 0), 0);

    struct Row {
        int index, count;
        std::string want;
    };
    // Copy raises a start below one to one and cuts a count past the end down to the rest. It
    // returns an empty string for a start past the end or for a count of zero or less. The largest
    // int count from index 1 still returns the whole string.
    const Row rows[] = {{2, 2, "bc"}, {0, 2, "ab"}, {-5, 1, "a"}, {3, 99, "cd"},
                        {5, 1, ""},   {2, 0, ""},   {2, -1, ""}, {1, 0x7FFFFFFF, "abcd"}};
    for (const Row& r : rows)
        EXPECT_EQ(Copy("abcd", r.index, r.count), r.want) << r.index << "," << r.count;
}

TEST(TextUtils, StringReplaceFlags)
{
    struct Row {
        std::string s, from, to;
        TReplaceFlags flags;
        std::string want;
    };
    // Without rfReplaceAll only the first match changes, and with rfIgnoreCase the high bytes also
    // match their Ansi case partners.
    const Row rows[] = {
        {"a-b-c", "-", "+", {}, "a+b-c"},
        {"a-b-c", "-", "+", {rfReplaceAll}, "a+b+c"},
        {"Abab", "AB", "x", {rfReplaceAll}, "Abab"},
        {"Abab", "AB", "x", {rfReplaceAll, rfIgnoreCase}, "xx"},
        {"\xE9t\xC9", "\xC9", "e", {rfReplaceAll, rfIgnoreCase}, "ete"},
        {"aaa", "aa", "a", {rfReplaceAll}, "aa"},  // no re-scan of replaced text
        {"abc", "", "x", {rfReplaceAll}, "abc"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(StringReplace(r.s, r.from, r.to, r.flags), r.want) << r.s << " " << r.from;
}

TEST(TextUtils, QuotingRoundTrips)
{
    EXPECT_EQ(QuotedStr("it's"), "'it''s'");
    EXPECT_EQ(AnsiQuotedStr("say \"hi\"", '"'), "\"say \"\"hi\"\"\"");
    // Each text is quoted and followed by "rest". It must come back unchanged, with the view left
    // just after the closing quote.
    for (const std::string text : {"", "plain", "'", "a''b'", "\xE9 '"}) {
        const std::string quoted = QuotedStr(text) + "rest";
        std::string_view src = quoted;
        EXPECT_EQ(AnsiExtractQuotedStr(src, '\''), text);
        EXPECT_EQ(src, "rest");
    }
    std::string_view unquoted = "abc";
    EXPECT_EQ(AnsiExtractQuotedStr(unquoted, '\''), "");
    EXPECT_EQ(unquoted, "abc");
    // An unclosed string returns what was read, with doubled quotes collapsed, and consumes the
    // whole view.
    std::string_view unclosed = "'ab''c";
    EXPECT_EQ(AnsiExtractQuotedStr(unclosed, '\''), "ab'c");
    EXPECT_TRUE(unclosed.empty());
}

TEST(TextUtils, IntegersAsText)
{
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(Int64{-9223372036854775807} - 1), "-9223372036854775808");
    EXPECT_EQ(UIntToStr(0x80000005u), "2147483653");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    // The digit count is a minimum, not a limit. Negative values print as all 8 or 16 digits of
    // their two's-complement form.
    EXPECT_EQ(IntToHex(0x12345, 2), "12345");
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(IntToHex(Int64{-2}, 1), "FFFFFFFFFFFFFFFE");
    EXPECT_EQ(IntToHex(0, 0), "0");
}

TEST(CharSet, MembershipAndOperations)
{
    const TSysCharSet digits = TSysCharSet::Range('0', '9');
    const TSysCharSet letters = TSysCharSet::Range('A', 'Z') + TSysCharSet::Range('a', 'z');
    TSysCharSet ident = letters + digits + TSysCharSet("_");
    EXPECT_EQ(ident.Count(), 63);
    EXPECT_TRUE(ident.Contains('_'));
    EXPECT_FALSE(ident.Contains('-'));
    EXPECT_EQ(ident - letters - TSysCharSet("_"), digits);
    EXPECT_EQ(ident * TSysCharSet("a1-"), TSysCharSet("1a"));
    ident.Include(0xFF);
    EXPECT_TRUE(ident.Contains('\xFF'));
    ident.Exclude(0xFF);
    EXPECT_FALSE(ident.Contains(static_cast<unsigned char>(0xFF)));
    EXPECT_EQ(TSysCharSet::Range(0, 255).Count(), 256);
    EXPECT_TRUE(TSysCharSet().Empty());
}

TEST(CharSet, AsciiDigitsAreTheOnlyDigits)
{
    // The Windows-1252 superscripts and fractions are no digits to a scanner.
    const TSysCharSet digits = TSysCharSet::Range('0', '9');
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(IsAsciiDigit(static_cast<unsigned char>(c)), digits.Contains(static_cast<unsigned char>(c))) << c;
    EXPECT_FALSE(IsAsciiDigit('\xB2'));
}
