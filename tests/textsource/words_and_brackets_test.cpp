/*
 * Checks how word bounds are found around a position and how extra delimiters split words, which
 * runs of a line are taken as addresses, and how bracket matching reads colour bytes to pass over
 * strings and comments. Word bounds come back 1-based and inclusive for a 0-based position, and
 * address runs are start and length pairs.
 */
#include "textsource/bracket_match.h"
#include "textsource/delimiters.h"
#include "textsource/url_marking.h"

#include <gtest/gtest.h>

#include <vector>

// Traced for "foo  bar" at position 4: the caret sits on a space, so the scan goes back to the
// word before it and answers 1..3. A position past the end is clamped to the last character.
TEST(Words, BoundsAtPositions)
{
    TDelimiterSet d;
    struct Case {
        const char* Line;
        Integer Pos;
        TWordSelectionType Kind;
        Integer Start, End;
    } cases[] = {
        {"foo bar", 1, wsWordOnly, 1, 3},      {"foo bar", 3, wsWordOnly, 1, 3},
        {"foo  bar", 4, wsWordOnly, 1, 3},     {"  foo", 0, wsWordOnly, 3, 5},
        {"foo bar", 6, wsWordOnly, 5, 7},      {"foo bar", 99, wsWordOnly, 5, 7},
        {"foo  bar", 0, wsWordWithSpace, 1, 4}, {"foo  bar", 0, wsUntilNextWord, 1, 5},
        {"", 0, wsWordOnly, 0, 0},
    };
    for (const Case& c : cases) {
        TWordBounds b = GetWordBounds(c.Line, c.Pos, c.Kind, d);
        EXPECT_EQ(b.Start, c.Start) << c.Line << " @" << c.Pos;
        EXPECT_EQ(b.End, c.End) << c.Line << " @" << c.Pos;
    }
    // A line of delimiters only has no word, so End stays 0.
    EXPECT_EQ(GetWordBounds("   ", 1, wsWordOnly, d).End, 0);
}

TEST(Words, DelimiterTextSplitsWords)
{
    TDelimiterSet d;
    EXPECT_EQ(WordOf("x a.b y", GetWordBounds("x a.b y", 3, wsWordOnly, d)), "a.b");
    d.Assign(".");
    EXPECT_EQ(WordOf("x a.b y", GetWordBounds("x a.b y", 3, wsWordOnly, d)), "a");
    // Positions given to IsDelimiter are 1-based, and 0 or anything past the end counts as a
    // delimiter.
    EXPECT_TRUE(d.IsDelimiter("ab", 0));
    EXPECT_TRUE(d.IsDelimiter("ab", 3));
    EXPECT_FALSE(d.IsDelimiter("ab", 2));
    d.Assign("A");
    EXPECT_FALSE(d.IsDelimiter("a", 1)); // letter case is not folded
}

TEST(Urls, RunsOfAddressCharacters)
{
    struct Case {
        const char* Text;
        std::vector<TUrlRun> Runs;
    } cases[] = {
        {"write to joe@example.com today", {{9, 15}}},
        {"www.example.org", {{0, 15}}},
        {"xwww.example.org", {}},
        {"see:http://a.b and http://a.b", {{19, 10}}},
        {"FTP://host mailto:x", {{0, 10}, {11, 8}}},
        {"a@b@c.d a@.b x@y a@b.c.", {{17, 6}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindUrls(c.Text), c.Runs) << c.Text;
}

namespace {

// Serves lines and colour strings straight from two vectors; a colour string may be shorter than
// its line.
class TLinesWithStyles : public TBracketText {
public:
    std::vector<std::string> Lines, Colors;
    Integer LineCount() const override { return Integer(Lines.size()); }
    std::string DisplayLine(Integer L) const override { return Lines[L]; }
    std::string DisplayColors(Integer L) const override { return Colors[L]; }
};

} // namespace

TEST(Brackets, MatchingSkipsQuotedBracketsAndCrossesLines)
{
    TLinesWithStyles t;
    // Colour 1 covers the quoted ")" (columns 5..7) and colour 2 the comment on the second line
    // (columns 6..9). The last two lines have no colour bytes, so nothing on them is quoted.
    t.Lines = {"f(a, \")\", (b)", "  [x] // )", ")", "{ never closed"};
    t.Colors = {std::string(5, 0) + "\x01\x01\x01" + std::string(5, 0), std::string(6, 0) + "\x02\x02\x02\x02",
                "", ""};
    TTextPos m;
    // From "(" at column 1 the search passes the quoted ")", counts "(" at 10 and its ")" at 12,
    // skips the commented ")" and closes at column 0 of the third line.
    ASSERT_TRUE(FindBracketForward(t, {TDisplayColumn(1), 0}, false, m));
    EXPECT_EQ(m, (TTextPos{TDisplayColumn(0), 2}));
    ASSERT_TRUE(FindBracketBackward(t, {TDisplayColumn(0), 2}, false, m));
    EXPECT_EQ(m, (TTextPos{TDisplayColumn(1), 0}));
    // With a syntax parser the styles are not consulted: the quoted ")" closes.
    ASSERT_TRUE(FindBracketForward(t, {TDisplayColumn(1), 0}, true, m));
    EXPECT_EQ(m, (TTextPos{TDisplayColumn(6), 0}));
    EXPECT_EQ(BracketAt(t, {TDisplayColumn(6), 0}, false), 0); // inside a string
    EXPECT_EQ(BracketAt(t, {TDisplayColumn(13), 0}, false), 0); // past the end
    ASSERT_TRUE(FindBracketForward(t, {TDisplayColumn(2), 1}, false, m));
    EXPECT_EQ(m, (TTextPos{TDisplayColumn(4), 1}));
    // The "{" has no closer before the last line, so the search runs off the end.
    EXPECT_FALSE(FindBracketForward(t, {TDisplayColumn(0), 3}, false, m));
    // A backward search starts only from a closer.
    EXPECT_FALSE(FindBracketBackward(t, {TDisplayColumn(1), 0}, false, m)); // not a closer
}
