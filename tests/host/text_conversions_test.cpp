/*
 * Checks text helpers: comparison ignoring ASCII case or surrounding blanks, reading integers and
 * reals where empty text is zero and a failure leaves the 1-based position of the offending
 * character in the value, two-decimal writing through single precision, and ordering of version
 * strings.
 */
#include "host/text_conversions.h"
#include "host/version_compare.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

TEST(TextConversions, CaseAndTrimmedComparisons)
{
    const struct {
        const char *A, *B;
        bool Equal, Trimmed;
    } rows[] = {
        {"Dlg_Search", "dlg_SEARCH", true, true},
        {"abc", "abc", true, true},
        {"  Abc\t", "aBC", false, true},
        {"\xC4pfel", "\xE4pfel", false, false}, // only a-z fold
        {" a b ", "a  b", false, false},
        {"", " \r\n", false, true},
    };
    // Only a to z fold; inner blanks count, while trimming drops spaces, tabs, CR and LF at both
    // ends.
    for (const auto& r : rows) {
        EXPECT_EQ(TextEqualsIgnoreCase(r.A, r.B), r.Equal) << r.A << " / " << r.B;
        EXPECT_EQ(SameTrimmedText(r.A, r.B), r.Trimmed) << r.A << " / " << r.B;
    }
}

TEST(TextConversions, IntegersReadWithTheEmptyTextAsZeroAndFailAtTheOffendingPosition)
{
    const struct {
        const char* Text;
        bool Ok;
        Integer Value;
    } rows[] = {
        {"", true, 0},         {"42", true, 42},     {"  -17", true, -17}, {"$1F", true, 31},
        {"12a", false, 3},     {"a", false, 1},      {"12 ", false, 3},    {"-", false, 2},
        {"2147483647", true, 2147483647}, {"2147483648", false, 10},
    };
    // For example "12a" fails at 3, "12 " at its trailing blank, "-" at 2 just past the text, and
    // 2147483648 at its tenth digit where it leaves the Integer range; "$1F" reads as hex 31.
    for (const auto& r : rows) {
        Integer value = -999;
        EXPECT_EQ(TryTextToInt(r.Text, value), r.Ok) << r.Text;
        EXPECT_EQ(value, r.Value) << r.Text;
    }
}

TEST(TextConversions, RealsReadWithTheEmptyTextAsZeroAndFailAtTheOffendingPosition)
{
    const struct {
        const char* Text;
        bool Ok;
        double Value;
    } rows[] = {
        {"", true, 0.0},   {"2.5", true, 2.5}, {" -1e3", true, -1000.0},
        {"1,5", false, 2}, {"x", false, 1},    {"1.5.", false, 4},
    };
    // A comma is no decimal point: "1,5" fails at 2, and "1.5." at its second point.
    for (const auto& r : rows) {
        double value = -999;
        EXPECT_EQ(TryTextToReal(r.Text, value), r.Ok) << r.Text;
        EXPECT_EQ(value, r.Value) << r.Text;
    }
}

TEST(TextConversions, NumbersWriteAsText)
{
    EXPECT_EQ(IntToText(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToText(0), "0");
    const struct {
        double Value;
        const char* Text;
    } rows[] = {
        {12.345, "12.35"}, {-1.5, "-1.50"}, {0.5, "0.50"}, {2.675, "2.67"}, // single lies below 2.675
        {0.0, "0.00"},     {1e6, "1000000.00"}, {-0.001, "0.00"},
    };
    // Values pass through single precision before rounding to two places, so 2.675 writes 2.67 and
    // -0.001 writes 0.00 without a sign.
    for (const auto& r : rows)
        EXPECT_EQ(RealToText(r.Value), r.Text) << r.Value;
    EXPECT_EQ(RealToText(1e300), RealToText(std::numeric_limits<double>::infinity()))
        << "beyond the single range saturates";
    EXPECT_EQ(RealToText(-1e300), RealToText(-std::numeric_limits<double>::infinity()));
}

TEST(VersionCompare, OrdersRunByRunThenByBlankFreeText)
{
    const struct {
        const char *A, *B;
        int Expected;
    } rows[] = {
        {"1.9", "1.10", -1},
        {"1.10", "1.9", 1},
        {"2.0", "1.99", 1},
        {"4.11", "4.11", 0},
        {"1.2", "1. 2", -1}, // equal without blanks: plain text order says "not above"
        {"1. 2", "1.2", -1},
        {"1.0", "1.0a", -1},
        {"1.0b", "1.0a", 1},
        {"01.2", "1.2", -1}, // same numbers, then text order
        {"1.2", "01.2", 1},
        {"123456789", "23456789", -1}, // only the last eight digits count, then text order
        {"1.0 build 7", "1.0 build 12", -1},
        {"", "0", -1},
        {"v2", "10", 1}, // a letter run sorts after a digit run
    };
    // Digit runs compare as numbers, so 1.10 follows 1.9; ties fall back to text with blanks
    // removed, and texts equal only without blanks still never answer 0. Of a long digit run only
    // the last eight digits count.
    for (const auto& r : rows)
        EXPECT_EQ(CompareVersionStrings(r.A, r.B), r.Expected) << r.A << " vs " << r.B;
}
