/*
 * Table tests for SearchInStrings and the helpers around it over a TStringList. A TSearchPos holds
 * X as a 1-based column and Y as a 0-based line index. On success pos holds the match start and
 * len its length. On a miss, forward searches leave pos at column 1 of the line after the last,
 * backward ones at {0,-1}, and len still gets the text's length. Further tests cover PosFrom and
 * BackPos, regular-expression matchers, and matchers that must not stall the search.
 */
#include "foundation/line_search.h"
#include "foundation/reg_expr.h"
#include "platform/classes/string_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds a heap list from literals for tests that pass it by reference.
std::unique_ptr<TStringList> Lines(std::initializer_list<const char*> Texts)
{
    auto list = std::make_unique<TStringList>();
    for (const char* t : Texts)
        list->Add(t);
    return list;
}

// One search case: from is where the search starts; found, at and len are what it must give back.
struct SearchRow {
    std::vector<const char*> lines;
    std::string text;
    TLineSearchOptions options;
    std::string delimiters;
    TSearchPos from;
    bool found;
    TSearchPos at;
    Integer len;
};

void ExpectSearch(const SearchRow& r)
{
    TStringList list;
    for (const char* t : r.lines)
        list.Add(t);
    TSearchPos pos = r.from;
    // Starts at -1 so each row proves the search wrote len.
    Integer len = -1;
    const bool found = SearchInStrings(r.text, list, r.options, TSysCharSet(r.delimiters), pos, len);
    const std::string where = "text '" + r.text + "' from (" + std::to_string(r.from.X) + "," +
                              std::to_string(r.from.Y) + ")";
    EXPECT_EQ(found, r.found) << where;
    EXPECT_EQ(pos, r.at) << where << " gave (" << pos.X << "," << pos.Y << ")";
    EXPECT_EQ(len, r.len) << where;
}

// Option sets named for the table rows; an absent lsoCaseSensitive means a search that ignores
// case.
constexpr TLineSearchOptions Case{lsoCaseSensitive};
constexpr TLineSearchOptions Back{lsoBackward};
constexpr TLineSearchOptions CaseBack{lsoCaseSensitive, lsoBackward};
constexpr TLineSearchOptions Words{lsoWholeWords};
constexpr TLineSearchOptions WordsBack{lsoWholeWords, lsoBackward};

} // namespace

TEST(LineSearch, PlainSearchForward)
{
    // A match starting exactly at the start column counts, so "abab" from column 3 finds column 3.
    // A miss over two lines ends at {1,2}.
    const SearchRow rows[] = {
        {{"xx", "cab"}, "ab", Case, "", {1, 0}, true, {2, 1}, 2},
        {{"xab"}, "AB", {}, "", {1, 0}, true, {2, 0}, 2},
        {{"xab"}, "AB", Case, "", {1, 0}, false, {1, 1}, 2},
        {{"abab"}, "ab", Case, "", {2, 0}, true, {3, 0}, 2},
        {{"abab"}, "ab", Case, "", {3, 0}, true, {3, 0}, 2},
        // A start beyond the line's end goes on with the next line.
        {{"ab", "ab"}, "ab", Case, "", {3, 0}, true, {1, 1}, 2},
        // Windows-1252 letters fold too: e acute against E acute.
        {{"caf\xE9"}, "CAF\xC9", {}, "", {1, 0}, true, {1, 0}, 4},
        {{"a", "b"}, "c", Case, "", {1, 0}, false, {1, 2}, 1},
        // A line before the first is passed over.
        {{"ab"}, "b", Case, "", {5, -3}, true, {2, 0}, 1},
    };
    for (const SearchRow& r : rows)
        ExpectSearch(r);
}

TEST(LineSearch, PlainSearchBackward)
{
    // Backward, the hit is the rightmost match starting at or before the start column: "abab" from
    // 4 gives 3, from 2 gives 1. A miss leaves pos at {0,-1}.
    const SearchRow rows[] = {
        {{"ab", "x"}, "ab", CaseBack, "", {1, 1}, true, {1, 0}, 2},
        {{"abab"}, "ab", CaseBack, "", {4, 0}, true, {3, 0}, 2},
        {{"abab"}, "ab", CaseBack, "", {2, 0}, true, {1, 0}, 2},
        {{"AbAB"}, "ab", Back, "", {4, 0}, true, {3, 0}, 2},
        // Trailing blanks are not searched: the blank found is the inner one.
        {{"a b   "}, " ", CaseBack, "", {6, 0}, true, {2, 0}, 1},
        {{"a b   "}, " ", CaseBack, "", {99, 0}, true, {2, 0}, 1},
        // Each earlier line is searched from its full length.
        {{"xab  ", "", "q"}, "ab", CaseBack, "", {1, 2}, true, {2, 0}, 2},
        // A start below the last line begins at the end of the last line.
        {{"ab", "ab"}, "ab", CaseBack, "", {1, 7}, true, {1, 1}, 2},
        {{"ab"}, "x", CaseBack, "", {2, 0}, false, {0, -1}, 1},
    };
    for (const SearchRow& r : rows)
        ExpectSearch(r);
}

TEST(LineSearch, WholeWords)
{
    // A hit needs a delimiter or the line's edge on both sides, so "xab ab" skips column 2. With
    // only " " as delimiter, neither "ab" in "ab;ab" is a word.
    const SearchRow rows[] = {
        {{"abc ab"}, "ab", Words, " ", {1, 0}, true, {5, 0}, 2},
        {{"xab ab"}, "ab", Words, " ", {1, 0}, true, {5, 0}, 2},
        {{"abc", "ab"}, "ab", Words, " ", {1, 0}, true, {1, 1}, 2},
        {{"ab;ab"}, "ab", Words, " ", {2, 0}, false, {1, 1}, 2},
        {{"ab;ab"}, "ab", Words, " ;", {2, 0}, true, {4, 0}, 2},
        {{"ab abc"}, "ab", WordsBack, " ", {6, 0}, true, {1, 0}, 2},
        {{"ab cab"}, "ab", WordsBack, " ", {6, 0}, true, {1, 0}, 2},
        {{"AB x"}, "ab", Words, " ", {1, 0}, true, {1, 0}, 2},
        // No delimiters: every line is one word.
        {{"a ab"}, "ab", Words, "", {1, 0}, false, {1, 1}, 2},
        {{"ab"}, "ab", Words, "", {1, 0}, true, {1, 0}, 2},
    };
    for (const SearchRow& r : rows)
        ExpectSearch(r);
}

TEST(LineSearch, NothingToSearch)
{
    TStringList empty;
    const auto one = Lines({"abc"});
    TSearchPos pos{1, 0};
    Integer len = -1;
    // With no lines the search fails, but len is still set to the text's length, 2.
    EXPECT_FALSE(SearchInStrings("ab", empty, Case, TSysCharSet(), pos, len));
    EXPECT_EQ(len, 2);
    // An empty text finds nothing, sets len to 0 and leaves pos where it was.
    EXPECT_FALSE(SearchInStrings("", *one, Case, TSysCharSet(), pos, len));
    EXPECT_EQ(len, 0);
    EXPECT_EQ(pos, (TSearchPos{1, 0}));
}

TEST(LineSearch, SearchTextAndFromStart)
{
    const auto list = Lines({"one Two", "two"});
    TSearchPos pos{1, 1};
    Integer len = 0;
    // The flag is case sensitivity: false lets "TWO" match "two" right at the start {1,1}.
    EXPECT_TRUE(SearchText("TWO", *list, false, pos, len));
    EXPECT_EQ(pos, (TSearchPos{1, 1}));
    EXPECT_TRUE(SearchInStringsFromStart("TWO", *list, false, pos, len));
    EXPECT_EQ(pos, (TSearchPos{5, 0}));
    EXPECT_EQ(len, 3);
    pos = {9, 9};
    EXPECT_TRUE(SearchInStringsFromStart("two", *list, true, pos, len));
    EXPECT_EQ(pos, (TSearchPos{1, 1}));
}

TEST(LineSearch, PosFromAndBackPos)
{
    struct Row {
        std::string sub, s;
        Integer offset, from, back;
    };
    // PosFrom gives the 1-based first match at or after the offset, and BackPos the last match
    // starting at or before it, 0 meaning none. An offset of 99 makes BackPos search the whole
    // text, and NUL bytes compare like any other byte.
    const Row rows[] = {
        {"ab", "abcab", 1, 1, 1},
        {"ab", "abcab", 2, 4, 1},
        {"ab", "abcab", 4, 4, 4},
        {"ab", "abcab", 5, 0, 4},  // BackPos: a match may not start after the offset
        {"ab", "abcab", 0, 1, 0},
        {"ab", "abcab", 99, 0, 4},
        {"aa", "aaaa", 2, 2, 2},
        {"", "abc", 1, 0, 0},
        {"a", "", 1, 0, 0},
        {"abcd", "abc", 1, 0, 0},
        {"cab", "abcab", 3, 3, 3},
        {std::string("b\0c", 3), std::string("ab\0c", 4), 2, 2, 2},
        {"ab", std::string(300, 'x') + "abab", 1, 301, 0},
        {"ab", std::string(300, 'x') + "abab", 302, 303, 301},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PosFrom(r.sub, r.s, r.offset), r.from) << r.sub << " in " << r.s << " @" << r.offset;
        EXPECT_EQ(BackPos(r.sub, r.s, r.offset), r.back) << r.sub << " in " << r.s << " @" << r.offset;
    }
}

TEST(LineSearch, MaskMatcherOverLines)
{
    struct Row {
        std::string mask;
        TLineSearchOptions options;
        TSearchPos from;
        bool found;
        TSearchPos at;
        Integer len;
    };
    // Lines: a plain line, an empty line, one with a trailing blank, and a last line "end".
    const auto list = Lines({"xaab", "", "b ", "end"});
    // A zero-length match reports len 0; "^$" on the empty line reports X 0, and "$" after "xaab"
    // reports X 5. Backward, the line "b " is searched without its blank, so "$" lands at column
    // 2.
    const Row rows[] = {
        {"a*", Case, {1, 0}, true, {1, 0}, 0},    // an empty match at the start
        {"a+b", Case, {1, 0}, true, {2, 0}, 3},
        {"^$", Case, {1, 0}, true, {0, 1}, 0},    // the empty line
        {"$", Case, {1, 0}, true, {5, 0}, 0},
        {"e.d", Case, {1, 0}, true, {1, 3}, 3},
        {"E.D", Case, {1, 0}, false, {1, 4}, 0},
        {"E.D", {}, {1, 0}, true, {1, 3}, 3},
        // Backward, the first start that matches is the rightmost one.
        {"a+b", CaseBack, {4, 3}, true, {3, 0}, 2},
        {"^$", CaseBack, {3, 3}, true, {0, 1}, 0},
        // Backward, "$" alone matches behind the line's last character only
        // when the search starts there.
        {"$", CaseBack, {3, 3}, true, {4, 3}, 0},
        {"$", CaseBack, {2, 3}, true, {2, 2}, 0},
    };
    for (const Row& r : rows) {
        // The mask is compiled with the same case flag as the search, so "E.D" finds "end" only
        // without lsoCaseSensitive.
        TRegExpr expr(r.mask, r.options.Contains(lsoCaseSensitive));
        TSearchPos pos = r.from;
        Integer len = -1;
        const bool found = SearchInStrings(r.mask, *list, r.options, TSysCharSet(" "), pos, len,
                                           TSearchMatcher::Bind<&TRegExpr::Match>(&expr));
        EXPECT_EQ(found, r.found) << r.mask;
        EXPECT_EQ(pos, r.at) << r.mask << " gave (" << pos.X << "," << pos.Y << ")";
        // len is checked only on a hit; for misses with a matcher the rows fix no value.
        if (found) {
            EXPECT_EQ(len, r.len) << r.mask;
        }
    }
}

// A whole-word miss of a zero-length match behind a delimiter used to send
// the backward search to the same place again for ever.
TEST(LineSearch, WholeWordMissAlwaysMovesOn)
{
    const auto list = Lines({"ab;", "cd;"});
    TRegExpr expr("$", true);
    const auto matcher = TSearchMatcher::Bind<&TRegExpr::Match>(&expr);
    for (TLineSearchOptions options : {WordsBack, Words}) {
        // Backward starts at column 3 of the last line, the end of "cd;"; forward starts at the
        // top.
        TSearchPos pos = options.Contains(lsoBackward) ? TSearchPos{3, 1} : TSearchPos{1, 0};
        Integer len = 0;
        EXPECT_FALSE(SearchInStrings("$", *list, options + Case, TSysCharSet(";"), pos, len, matcher));
    }
}

namespace {

// A matcher that answers the first character of every line, wherever the
// search asks from.
struct StuckMatcher {
    // Counts calls so the test can bound the work a search does.
    int Calls = 0;
    bool Match(std::string_view Line, TSearchPos& Pos, Integer& Len, bool Forward)
    {
        ++Calls;
        // Answers column 1 forward or the last column backward, whatever Pos asks, so on later
        // calls the answer lies behind the start.
        Pos.X = Forward ? 1 : static_cast<Integer>(Line.size());
        Len = 1;
        // A non-empty line always yields a one-character match, which is never a whole word in
        // these lines.
        return !Line.empty();
    }
};

} // namespace

TEST(LineSearch, MatcherAnsweringBehindTheStartCannotStallTheSearch)
{
    const auto list = Lines({"abcd", "efgh"});
    StuckMatcher stuck;
    const auto matcher = TSearchMatcher::Bind<&StuckMatcher::Match>(&stuck);
    TSearchPos pos{1, 0};
    Integer len = 0;
    // Each one-character answer inside "abcd" fails the whole-word test with " " as delimiter, so
    // the search must move past it and end with false.
    EXPECT_FALSE(SearchInStrings("x", *list, Words, TSysCharSet(" "), pos, len, matcher));
    // Two lines of four characters bound the calls at 8, so a search that re-asks the same place
    // fails here.
    EXPECT_LE(stuck.Calls, 8);
    // Backward from the end of "efgh", the last line.
    pos = {4, 1};
    stuck.Calls = 0;
    EXPECT_FALSE(SearchInStrings("x", *list, WordsBack, TSysCharSet(" "), pos, len, matcher));
    EXPECT_LE(stuck.Calls, 8);
}
