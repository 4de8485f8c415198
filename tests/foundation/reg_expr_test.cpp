/*
 * Checks the mask matcher TRegExpr against tables of expected results, with all columns 1-based.
 * ExpectMatches compiles each row's mask, calls Match from the row's start column in the row's
 * direction, and compares the found flag; it compares the column and length only on a hit.
 * Separate tests cover repetitions whose body matches nothing, the backtracking step budget,
 * Search's end column, error messages for bad masks, the compiled item list and IsLineAnchorMask.
 */
#include "foundation/reg_expr.h"
#include "platform/classes/exception.h"

#include <gtest/gtest.h>

namespace {

// One table row: the mask and its case flag, the line, the start column and direction, then the
// expected outcome. X and Len are compared only when Found is true, so rows that expect no match
// carry zeros there.
struct MatchRow {
    std::string mask;
    bool caseSensitive;
    std::string line;
    Integer from;
    bool forward;
    bool found;
    Integer x;
    Integer len;
};

void ExpectMatches(const MatchRow* Begin, const MatchRow* End)
{
    for (const MatchRow* r = Begin; r != End; ++r) {
        TRegExpr expr(r->mask, r->caseSensitive);
        TSearchPos pos{r->from, 0};
        // No row expects a length of -1, so a hit that leaves len untouched fails the comparison.
        Integer len = -1;
        const bool found = expr.Match(r->line, pos, len, r->forward);
        const std::string where = "mask '" + r->mask + "' on '" + r->line + "'";
        EXPECT_EQ(found, r->found) << where;
        // A miss skips the column and length checks, because what a failed Match leaves in them is
        // tested on its own further down.
        if (!found)
            continue;
        EXPECT_EQ(pos.X, r->x) << where;
        EXPECT_EQ(len, r->len) << where;
    }
}

} // namespace

// "a+" on "baaa" from 1 skips the b and takes the three a's, giving X 2 and length 3. "x*" on
// "abc" matches the empty string at column 1. On an empty line "^" and "^$" report column 0, while
// "$" reports column 1, one past the line's end.
TEST(MaskExpression, EveryConstructForward)
{
    const MatchRow rows[] = {
        {"a*b", true, "aaab", 1, true, true, 1, 4},
        {"a*b", true, "b", 1, true, true, 1, 1},
        {"a*ab", true, "aaab", 1, true, true, 1, 4},  // the repetition gives back
        {".*b", true, "abcb", 1, true, true, 1, 4},   // greedy
        {"a+", true, "baaa", 1, true, true, 2, 3},
        {"x*", true, "abc", 1, true, true, 1, 0},
        {"{ab}+", true, "ababx", 1, true, true, 1, 4},
        {"{ab}+", true, "x", 1, true, false, 0, 0},
        {"{ab}*c", true, "ababc", 1, true, true, 1, 5},
        {"{a{b}*}*c", true, "aabbac", 1, true, true, 1, 6},
        {"[a-c]+", false, "ABC", 1, true, true, 1, 3},
        {"[a-c]", true, "B", 1, true, false, 0, 0},
        {"[a-c]", false, "b", 1, true, true, 1, 1},
        {"[^a]", true, "b", 1, true, true, 1, 1},
        {"[^a]", true, "a", 1, true, false, 0, 0},
        {"[a-c-e]", true, "d", 1, true, true, 1, 1},  // both ranges start at a
        {"[c-a]", true, "b", 1, true, false, 0, 0},   // a backward range adds nothing
        {"[c-a]", true, "c", 1, true, true, 1, 1},
        {"[\\]]", true, "a]", 1, true, true, 2, 1},
        {"[\\-]", true, "a-", 1, true, true, 2, 1},
        {"[\\n]", true, "x\\", 1, true, true, 2, 1},  // "\" before n is a member
        {"[\\n]", true, "xn", 1, true, true, 2, 1},
        {".", true, "abc", 2, true, true, 2, 1},
        {"\\.", true, "a.b", 1, true, true, 2, 1},
        {"\\*", true, "a*b", 1, true, true, 2, 1},
        {"\\{x\\}", true, "a{x}", 1, true, true, 2, 3},
        {"\\a*b", true, "aab", 1, true, true, 1, 3},
        {"^a", true, "ba", 1, true, false, 0, 0},
        {"a$", true, "ba", 1, true, true, 2, 1},
        {"^$", true, "", 1, true, true, 0, 0},
        {"^", true, "", 1, true, true, 0, 0},
        {"a*", true, "", 1, true, false, 0, 0},  // an empty line matches only anchors
        {"$", true, "abc", 1, true, true, 4, 0},
        {"$", true, "", 1, true, true, 1, 0},
        // The end of the line is one more character for "." and a negated set.
        {"a.", true, "xa", 1, true, true, 2, 1},
        {"a[^b]", true, "xa", 1, true, true, 2, 1},
        {"a[b]", true, "xa", 1, true, false, 0, 0},
        {"a.+", true, "xa", 1, true, false, 0, 0},  // no repetition at the line's end
        {"a..", true, "xa", 1, true, false, 0, 0},  // and only once
        {"ab", false, "xAB", 1, true, true, 2, 2},
        {"AB", true, "xab", 1, true, false, 0, 0},
    };
    ExpectMatches(std::begin(rows), std::end(rows));
}

// The search runs leftward from the given column, and a match may start there: "b" from 4 in
// "abab" is found at 4. "ab" from 4 starts at 3 and ends past the start column. A start of 9, past
// the end of the line, still finds the last b. "$" is found from 3 but not from 2.
TEST(MaskExpression, Backward)
{
    const MatchRow rows[] = {
        {"b", true, "abab", 4, false, true, 4, 1},
        {"b", true, "abab", 3, false, true, 2, 1},
        {"ab", true, "abab", 4, false, true, 3, 2},
        {"b", true, "abab", 9, false, true, 4, 1},
        {"a*", true, "xyz", 3, false, true, 3, 0},
        {"$", true, "abc", 3, false, true, 4, 0},
        {"$", true, "abc", 2, false, false, 0, 0},
        {"^a", true, "aba", 3, false, true, 1, 1},
    };
    ExpectMatches(std::begin(rows), std::end(rows));
}

// Parts that can match nothing used to repeat for ever; an iteration that
// consumes nothing now ends the repetition.
TEST(MaskExpression, EmptyIterationsEndTheRepetition)
{
    // A "+" whose body can only match nothing is not satisfied, which is why "{}+" and "{a*}+b" on
    // "b" find nothing. Under "*" the empty iteration simply stops, so "{}*" matches with length
    // 0.
    const MatchRow rows[] = {
        {"{}*", true, "abc", 1, true, true, 1, 0},
        {"{}+", true, "abc", 1, true, false, 0, 0},
        {"{^}*a", true, "ba", 1, true, true, 2, 1},
        {"{a*}*", true, "aaa", 1, true, true, 1, 3},
        {"{a*}*b", true, "aaab", 1, true, true, 1, 4},
        {"{a*}+b", true, "b", 1, true, false, 0, 0},
        {"{$}*", true, "ab", 1, true, true, 1, 0},
    };
    ExpectMatches(std::begin(rows), std::end(rows));
}

// Exponential backtracking stops at the step budget and counts as not found;
// the expression stays usable.
TEST(MaskExpression, BacktrackingHasAStepBudget)
{
    // With 40 a's and no b, the nested stars give the matcher exponentially many ways to split the
    // run, so the budget runs out and Match reports no match.
    TRegExpr expr("{a*}*b", true);
    TSearchPos pos{1, 0};
    Integer len = 0;
    EXPECT_FALSE(expr.Match(std::string(40, 'a'), pos, len, true));
    EXPECT_EQ(pos.X, 0);
    // The failed call left X at 0, so the start column has to be set again before the object is
    // reused.
    pos = {1, 0};
    EXPECT_TRUE(expr.Match("aaab", pos, len, true));
    EXPECT_EQ(len, 4);
}

TEST(MaskExpression, SearchReportsTheEnd)
{
    // Search returns the column of the last matched character in place of a length: "ab" at 3 in
    // "xxab" gives 3 + 2 - 1 = 4. A miss sets both outputs to 0.
    TRegExpr expr("ab", true);
    TSearchPos pos{1, 0};
    Integer end = -1;
    EXPECT_TRUE(expr.Search("xxab", pos, end, true));
    EXPECT_EQ(pos.X, 3);
    EXPECT_EQ(end, 4);
    pos = {1, 0};
    EXPECT_FALSE(expr.Search("xxa", pos, end, true));
    EXPECT_EQ(pos.X, 0);
    EXPECT_EQ(end, 0);
}

TEST(MaskExpression, InvalidMasksNameTheirPosition)
{
    struct Row {
        std::string mask;
        int position;
    };
    const Row rows[] = {
        {"*a", 1},   {"+", 1},     {"a**", 3},   {"a+*", 3},  {"^*", 2},   {"$+", 2},
        {"a\\", 3},  {"[]", 2},    {"[^]", 3},   {"[abc", 5}, {"[-a]", 2}, {"[a-", 4},
        {"[a-]", 5}, {"{a", 3},    {"{{a}", 5},  {"a}", 3},   {"{a}}", 5}, {"{*", 3},
        {"[\\", 3},  {"x[^-]", 4},
    };
    for (const Row& r : rows) {
        try {
            TRegExpr expr(r.mask, true);
            ADD_FAILURE() << r.mask << " compiled";
        } catch (const Exception& e) {
            EXPECT_EQ(e.GetMessage(), r.mask + " is invalid mask at (" + std::to_string(r.position) + ")");
        }
    }
}

// The % signs must appear literally in the message, so the mask is inserted as plain text and
// never passed through a formatting call.
TEST(MaskExpression, MaskTextIsNeverAFormat)
{
    try {
        TRegExpr expr("*%s%d", true);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.GetMessage(), "*%s%d is invalid mask at (1)");
    }
}

// Every compiled list ends with a Char item whose Ch is 0 and whose Link is -1. A case-insensitive
// mask stores upper case ('A' for "a*"). A repeated char or group sits between GroupStart and
// GroupEnd, and every item inside it links to the GroupEnd index (2 for "a*", 3 for "{ab}+"). The
// repeat item follows the group. An Escape item is followed by a Char for the escaped character,
// "." before "*" links to itself, and the negated set carries Ch 1.
TEST(MaskExpression, CompiledItems)
{
    using K = TMaskKind;
    struct Item {
        Integer link;
        K kind;
        Byte ch;
    };
    struct Row {
        std::string mask;
        bool caseSensitive;
        std::vector<Item> items;
    };
    const Row rows[] = {
        {"a*", false, {{2, K::GroupStart, 0}, {2, K::Char, 'A'}, {2, K::GroupEnd, 0}, {-1, K::RepeatStar, 0}, {-1, K::Char, 0}}},
        {"{ab}+", true, {{3, K::GroupStart, 0}, {3, K::Char, 'a'}, {3, K::Char, 'b'}, {3, K::GroupEnd, 0}, {-1, K::RepeatPlus, 0}, {-1, K::Char, 0}}},
        {"\\.", true, {{-1, K::Escape, '.'}, {-1, K::Char, '.'}, {-1, K::Char, 0}}},
        {".*", true, {{0, K::Any, 0}, {-1, K::RepeatStar, 0}, {-1, K::Char, 0}}},
        {"^[^x]$", true, {{-1, K::LineStart, 0}, {-1, K::Set, 1}, {-1, K::LineEnd, 0}, {-1, K::Char, 0}}},
    };
    for (const Row& r : rows) {
        TRegExpr expr(r.mask, r.caseSensitive);
        const auto& items = expr.GetItems();
        ASSERT_EQ(items.size(), r.items.size()) << r.mask;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].Link, r.items[i].link) << r.mask << " item " << i;
            EXPECT_EQ(items[i].Kind, r.items[i].kind) << r.mask << " item " << i;
            EXPECT_EQ(items[i].Ch, r.items[i].ch) << r.mask << " item " << i;
        }
    }
    // With case sensitivity off, a set's members are stored in upper case, so "[b-dX]" holds B, C,
    // D and X.
    TRegExpr set("[b-dX]", false);
    const TSysCharSet& members = set.GetItems()[0].Set;
    EXPECT_EQ(members, TSysCharSet("BCDX"));
}

// True only for "^", "$" and "^$". Reversed anchors, repeated anchors, the empty mask and any mask
// with a character are all rejected.
TEST(MaskExpression, LineAnchorMasks)
{
    for (const char* mask : {"^", "$", "^$"})
        EXPECT_TRUE(IsLineAnchorMask(mask)) << mask;
    for (const char* mask : {"", "$^", "^a", "^$$", "a"})
        EXPECT_FALSE(IsLineAnchorMask(mask)) << mask;
}
