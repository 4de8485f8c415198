// The line search against the plainest possible per-line scan: every hit,
// in order, over a generated text full of near misses.
#include "foundation/line_search.h"
#include "foundation/reg_expr.h"
#include "platform/classes/string_list.h"
#include "platform/classes/text_case.h"
#include "tests/support/generated_netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Short lines over a small alphabet (letters in both cases, Windows-1252
// accented letters, delimiters, blanks at the ends) so that matches, near
// misses and word edges are frequent; some lines are long.
// LongLength: the length a long line has at most, one line in LongEvery.
void MakeCorpus(TStringList& Lines, int Count = 2000, int LongEvery = 50, unsigned LongLength = 700)
{
    static const char alphabet[] = "aabbAB;. \t\xE9\xC9";
    TFixedSequence r(0x9E3779B97F4A7C15ULL);
    for (int i = 0; i < Count; ++i) {
        std::string line;
        const unsigned length = r.Next(i % LongEvery == 0 ? LongLength : 24);
        for (unsigned k = 0; k < length; ++k)
            line += alphabet[r.Next(sizeof alphabet - 1)];
        Lines.Add(line);
    }
}

std::string_view Trimmed(std::string_view S)
{
    while (!S.empty() && static_cast<unsigned char>(S.back()) <= ' ')
        S.remove_suffix(1);
    return S;
}

bool IsWord(std::string_view Line, std::size_t At, std::size_t Length, const TSysCharSet& Delimiters)
{
    if (At > 0 && !Delimiters.Contains(Line[At - 1]))
        return false;
    for (std::size_t k = At + 1; k < At + Length; ++k) {
        if (Delimiters.Contains(Line[k]))
            return false;
    }
    return At + Length == Line.size() || Delimiters.Contains(Line[At + Length]);
}

std::vector<TSearchPos> ScanEachLine(const TStringList& Lines, std::string Text, TLineSearchOptions Options,
                                     const TSysCharSet& Delimiters)
{
    const bool backward = Options.Contains(lsoBackward);
    const bool fold = !Options.Contains(lsoCaseSensitive);
    if (fold)
        Text = AnsiUpperCase(Text);
    std::vector<TSearchPos> hits;
    for (Integer y = 0; y < Lines.GetCount(); ++y) {
        std::string line = Lines.Get(y);
        if (backward)
            line = std::string(Trimmed(line));
        if (fold)
            line = AnsiUpperCase(line);
        for (std::size_t x = 0; x + Text.size() <= line.size(); ++x) {
            if (line.compare(x, Text.size(), Text) != 0)
                continue;
            if (Options.Contains(lsoWholeWords) && !IsWord(line, x, Text.size(), Delimiters))
                continue;
            hits.push_back({static_cast<Integer>(x) + 1, y});
        }
    }
    if (backward)
        std::reverse(hits.begin(), hits.end());
    return hits;
}

// Every hit, each search going on one character after (or before) the last.
// Through Prepared, when given, instead of a search made for each call.
std::vector<TSearchPos> SearchAll(const TStringList& Lines, const std::string& Text, TLineSearchOptions Options,
                                  const TSysCharSet& Delimiters, const TSearchMatcher& Matcher = {},
                                  TPreparedLineSearch* Prepared = nullptr)
{
    const bool backward = Options.Contains(lsoBackward);
    const Integer last = Lines.GetCount() - 1;
    TSearchPos pos = backward ? TSearchPos{static_cast<Integer>(Lines.Get(last).size()), last} : TSearchPos{1, 0};
    std::vector<TSearchPos> hits;
    Integer len = 0;
    const TStringsSearchLines searchLines(Lines);
    const auto next = [&] {
        return Prepared ? Prepared->Search(searchLines, pos, len)
                        : SearchInStrings(Text, Lines, Options, Delimiters, pos, len, Matcher);
    };
    while (next()) {
        EXPECT_EQ(len, static_cast<Integer>(Text.size()));
        hits.push_back(pos);
        pos.X += backward ? -1 : 1;
    }
    return hits;
}

std::vector<TLineSearchOptions> EveryOptionSet()
{
    std::vector<TLineSearchOptions> all;
    for (UInt64 bits = 0; bits < 8; ++bits)
        all.push_back(TLineSearchOptions::FromBits(bits));
    return all;
}

} // namespace

TEST(LineSearchDifferential, PlainSearchFindsWhatAPerLineScanFinds)
{
    TStringList lines;
    MakeCorpus(lines);
    const TSysCharSet delimiters(" \t;.");
    for (const std::string text : {"a", "ab", "Ab", "\xE9", "b\xC9", "a b", "b;", "AB."}) {
        for (TLineSearchOptions options : EveryOptionSet()) {
            const auto want = ScanEachLine(lines, text, options, delimiters);
            const auto got = SearchAll(lines, text, options, delimiters);
            EXPECT_EQ(got, want) << "'" << text << "' options " << options.Bits();
            EXPECT_FALSE(want.empty() && !options.Contains(lsoWholeWords)) << text;
            // One search prepared for every call, as a replace-all keeps it.
            TPreparedLineSearch prepared(text, options, delimiters);
            EXPECT_TRUE(prepared.Serves(text, options, delimiters));
            EXPECT_EQ(SearchAll(lines, text, options, delimiters, {}, &prepared), want)
                << "prepared '" << text << "' options " << options.Bits();
        }
    }
}

// A whole-word test reads the line as the search compares it: without case,
// a byte ends a word when its upper case is a delimiter, so a delimiter set
// that holds a letter in one case only (or an accented letter, whose case
// Windows-1252 folds) answers as if the line were upper-cased. Long lines
// are searched in growing parts, so matches and word edges fall on the
// parts' borders too.
TEST(LineSearchDifferential, WholeWordsStopAtTheDelimitersOfTheComparedLine)
{
    TStringList lines;
    MakeCorpus(lines, 40, 4, 3000);
    for (const char* delimiters : {" ", "b", "B", "\xE9", "\xC9", "a;", "A. \t"}) {
        for (const std::string text : {"a", "ab", "Ab", "\xE9", "b\xC9", "aB"}) {
            for (TLineSearchOptions options : EveryOptionSet()) {
                options.Include(lsoWholeWords);
                const TSysCharSet set(delimiters);
                const auto want = ScanEachLine(lines, text, options, set);
                EXPECT_EQ(SearchAll(lines, text, options, set), want)
                    << "'" << text << "' in words split by '" << delimiters << "', options " << options.Bits();
                TPreparedLineSearch prepared(text, options, set);
                EXPECT_EQ(SearchAll(lines, text, options, set, {}, &prepared), want)
                    << "prepared '" << text << "' in words split by '" << delimiters << "', options "
                    << options.Bits();
            }
        }
    }
}

// A mask of plain letters matches where the plain case-sensitive search does.
TEST(LineSearchDifferential, PlainMaskFindsWhatThePlainSearchFinds)
{
    TStringList lines;
    MakeCorpus(lines);
    const TSysCharSet delimiters(" \t;");
    for (const std::string text : {"a", "ab", "bA", "aab"}) {
        TRegExpr expr(text, true);
        const auto matcher = TSearchMatcher::Bind<&TRegExpr::Match>(&expr);
        for (TLineSearchOptions options : EveryOptionSet()) {
            options.Include(lsoCaseSensitive);
            const auto want = SearchAll(lines, text, options, delimiters);
            EXPECT_EQ(SearchAll(lines, text, options, delimiters, matcher), want)
                << "'" << text << "' options " << options.Bits();
        }
    }
}

// A prepared search serves only the search it was made for: a replace-all
// whose options change under it must prepare another.
TEST(LineSearchDifferential, APreparedSearchServesOnlyItsOwnTextOptionsAndDelimiters)
{
    const TSysCharSet delimiters(" ;");
    const TPreparedLineSearch prepared("ab", TLineSearchOptions{lsoCaseSensitive}, delimiters);
    struct TRow {
        const char* Text;
        TLineSearchOptions Options;
        TSysCharSet Delimiters;
        bool Serves;
    };
    const TRow rows[] = {
        {"ab", TLineSearchOptions{lsoCaseSensitive}, TSysCharSet(" ;"), true},
        {"ab ", TLineSearchOptions{lsoCaseSensitive}, TSysCharSet(" ;"), false},
        {"AB", TLineSearchOptions{lsoCaseSensitive}, TSysCharSet(" ;"), false},
        {"ab", TLineSearchOptions{}, TSysCharSet(" ;"), false},
        {"ab", TLineSearchOptions{lsoCaseSensitive, lsoWholeWords}, TSysCharSet(" ;"), false},
        {"ab", TLineSearchOptions{lsoCaseSensitive, lsoBackward}, TSysCharSet(" ;"), false},
        {"ab", TLineSearchOptions{lsoCaseSensitive}, TSysCharSet(" "), false},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(prepared.Serves(row.Text, row.Options, row.Delimiters), row.Serves)
            << "'" << row.Text << "' options " << row.Options.Bits();
}

TEST(LineSearchDifferential, AnEmptyPreparedSearchFindsNothing)
{
    TStringList lines;
    lines.Add("abc");
    TPreparedLineSearch prepared("", TLineSearchOptions{}, TSysCharSet(" "));
    TSearchPos pos{1, 0};
    Integer len = -1;
    EXPECT_FALSE(prepared.Search(TStringsSearchLines(lines), pos, len));
    EXPECT_EQ(len, 0);
}
