#include "editor/wrap_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BreakCase {
    const char* Line;
    Integer Capacity;
    std::vector<Integer> Breaks;
};

class WrapBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(WrapBreaks, RowsStartWhereExpected)
{
    const BreakCase& c = GetParam();
    TDelimiterSet delims;
    delims.Assign(",;");
    std::vector<Integer> breaks{99, 98};  // stale content must be replaced
    ComputeWrapBreaks(c.Line, c.Capacity, delims, breaks);
    EXPECT_EQ(breaks, c.Breaks) << '"' << c.Line << "\" at " << c.Capacity;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WrapBreaks,
    testing::Values(
        // The blank stays at the end of its row: rows of 5 and 8.
        BreakCase{"abcd efghijkl", 9, {5}},
        // The second blank is the tenth character: a full first row.
        BreakCase{"abcd efgh ijkl", 9, {10}},
        // No delimiter: the word is cut after capacity + 1 characters.
        BreakCase{"abcdefghijklmn", 9, {10}},
        // Exactly capacity + 1 characters fit one row; one more does not.
        BreakCase{"abcdefghij", 9, {}},
        BreakCase{"abcdefghijk", 9, {10}},
        BreakCase{"", 9, {}},
        // The source's own delimiters count like blanks.
        BreakCase{"aaaa,bbbbbbbb", 9, {5}},
        BreakCase{"aa;bb;cc;dd;ee", 3, {3, 6, 9, 12}},
        // Control characters delimit too.
        BreakCase{"abc\tdefghij", 5, {4, 10}},
        // A long word after a short one: the short row, then cuts.
        BreakCase{"a bbbbbbbbbbbbbb", 4, {2, 7, 12}},
        // A capacity below 1 is taken as 1 (two characters a row), never a hang.
        BreakCase{"abcde", 0, {2, 4}},
        BreakCase{"abcde", -7, {2, 4}},
        BreakCase{"a b c", 1, {2, 4}}));

TEST(WrapRowEnd, RowsFollowFromEachStart)
{
    TDelimiterSet delims;
    const std::string line = "one two three four";
    // 1-based starts and the start of the next row at capacity 6.
    EXPECT_EQ(FindRowEnd(line, 1, 6, delims), 5);
    EXPECT_EQ(FindRowEnd(line, 5, 6, delims), 9);
    EXPECT_EQ(FindRowEnd(line, 9, 6, delims), 15);
    EXPECT_EQ(FindRowEnd(line, 15, 6, delims), 19);
    // Starts at or beyond the end answer the end.
    EXPECT_EQ(FindRowEnd(line, 19, 6, delims), 19);
    EXPECT_EQ(FindRowEnd(line, 500, 6, delims), 19);
    // A huge capacity must not overflow its sum with the start.
    EXPECT_EQ(FindRowEnd(line, 3, MaxInt, delims), 19);
}

// Every row holds at most capacity + 1 characters, rows cover the line in
// order, and a row ends on a delimiter unless it holds a whole row's worth.
TEST(WrapBreaksLong, OneMegabyteLineWrapsCompletely)
{
    TDelimiterSet delims;
    std::string line;
    line.reserve(1 << 20);
    for (std::size_t i = 0; line.size() < (1u << 20); ++i)
        line += (i % 7 == 0) ? std::string(300, 'x') + ' ' : std::string("word ");
    const Integer capacity = 79;
    std::vector<Integer> breaks;
    ComputeWrapBreaks(line, capacity, delims, breaks);
    ASSERT_FALSE(breaks.empty());
    Integer start = 0;
    for (const Integer b : breaks) {
        ASSERT_GT(b, start);
        ASSERT_LE(b - start, capacity + 1);
        const bool endsOnBlank = line[static_cast<std::size_t>(b - 1)] == ' ';
        ASSERT_TRUE(endsOnBlank || b - start == capacity + 1) << "row " << start << ".." << b;
        start = b;
    }
    EXPECT_LE(static_cast<Integer>(line.size()) - start, capacity + 1);
    // A line without any delimiter: every row is cut at full length.
    const std::string solid(1 << 20, 'q');
    ComputeWrapBreaks(solid, capacity, delims, breaks);
    EXPECT_EQ(breaks.size(), (solid.size() - 1) / (capacity + 1));
    EXPECT_EQ(breaks.back(), static_cast<Integer>(breaks.size()) * (capacity + 1));
}

}  // namespace
