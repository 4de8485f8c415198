#include "textsource/line_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const TLineStore& Store)
{
    std::vector<std::string> out;
    for (Integer i = 0; i < Store.Count(); ++i)
        out.emplace_back(Store.Text(i));
    return out;
}

} // namespace

TEST(LineStore, LoadSplitsOnEveryLineEnd)
{
    struct Case {
        std::string Text;
        bool Keep;
        std::vector<std::string> Lines;
    } cases[] = {
        {"one\r\ntwo\rthree\nfour", false, {"one", "two", "three", "four"}},
        {"a\r\nb\r\n", false, {"a", "b"}},
        {"a\n\nb\n", false, {"a", "", "b"}},
        {"\r\n", false, {""}},
        {"", false, {}},
        {"x  \t\r\ny\x01", false, {"x", "y\x01"}},
        {"x  \t\r\ny", true, {"x  \t", "y"}},
        {std::string("a\0b\r\nc", 6), false, {std::string("a\0b", 3), "c"}},
        {"a\rb\r\nc\n\rd\r", false, {"a", "b", "c", "", "d"}},
        {"\r\r\n\n\r", false, {"", "", "", ""}},
        {"\r", false, {""}},
        {"no break", false, {"no break"}},
    };
    for (const Case& c : cases) {
        TLineStore store;
        store.Load(c.Text, c.Keep);
        EXPECT_EQ(LinesOf(store), c.Lines) << c.Text;
    }
}

// A pasted text is split where a load would split it, blanks kept, each
// line a view into the text itself.
TEST(LineStore, SplitLinesBreaksWhereLoadBreaks)
{
    const std::string texts[] = {"one\r\ntwo\rthree\nfour",    "a\r\nb\r\n", "a\n\nb\n", "\r\n", "",
                                 std::string("a\0b\r\nc", 6), "x  \t\r\ny",  "a\rb\r\nc\n\rd\r", "\r\r\n\n\r",
                                 "\r",                         "no break"};
    for (const std::string& text : texts) {
        TLineStore store;
        store.Load(text, true);
        const std::vector<std::string_view> lines = TLineStore::SplitLines(text);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), LinesOf(store)) << text;
        for (std::string_view line : lines)
            EXPECT_TRUE(line.data() >= text.data() && line.data() + line.size() <= text.data() + text.size()) << text;
    }
}

// Only spaces and tabs are blanks: a NUL or control byte ending a line
// belongs to the file, and a blank before it is not at the end.
TEST(LineStore, LoadCutsOnlySpacesAndTabsFromLineEnds)
{
    const struct {
        std::string End;
        std::string Cut;
    } rows[] = {
        {std::string(1, '\0'), std::string(1, '\0')},
        {"\x04", "\x04"},
        {"\x0c", "\x0c"},
        {"\x1f", "\x1f"},
        {"\t", ""},
        {" ", ""},
        {" \t \t", ""},
        {std::string(" \0 ", 3), std::string(" \0", 2)},
        {"\x04\t", "\x04"},
    };
    for (const auto& row : rows)
        for (const bool keep : {false, true}) {
            TLineStore store;
            store.Load("a" + row.End + "\r\nb" + row.End, keep);
            const std::string line = "a" + (keep ? row.End : row.Cut);
            const std::string last = "b" + (keep ? row.End : row.Cut);
            EXPECT_EQ(LinesOf(store), (std::vector<std::string>{line, last}))
                << "end " << testing::PrintToString(row.End) << " keep " << keep;
            // Known from the load, a cut tab included, so that the first
            // search scans no line for a tab.
            for (Integer i = 0; i < store.Count(); ++i)
                EXPECT_EQ(store.KnownTabFree(i), store.Text(i).find('\t') == std::string_view::npos)
                    << "end " << testing::PrintToString(row.End) << " keep " << keep << " line " << i;
        }
}

TEST(LineStore, EditsKeepOtherLinesAndOutOfRangeIsIgnored)
{
    TLineStore store;
    store.Load("alpha\r\nbeta\r\ngamma", false);
    store.SetText(1, "BETA!");
    store.Insert(0, "first");
    store.Insert(4, "last");
    store.Delete(2);
    store.Insert(9, "ignored");
    store.Delete(-1);
    store.SetText(7, "ignored");
    EXPECT_EQ(LinesOf(store), (std::vector<std::string>{"first", "alpha", "gamma", "last"}));
    EXPECT_EQ(store.Item(4), nullptr);
    EXPECT_EQ(store.Text(-1), "");
    store.Clear();
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(store.Capacity(), 0);
    EXPECT_EQ(store.ChunkBytes(), 0u);
}

TEST(LineStore, SetTextFromAnotherLineOfTheStore)
{
    TLineStore store;
    store.Load("source\r\ntarget", false);
    store.SetText(1, store.Text(0));
    store.Insert(0, store.Text(1));
    EXPECT_EQ(LinesOf(store), (std::vector<std::string>{"source", "source", "source"}));
}

// Overwrite writes where the text stands only when that is sound: a text
// no longer than the line's, on a line without colours.
TEST(LineStore, OverwriteKeepsThePlaceOrRefuses)
{
    TLineStore store;
    store.Load("a longer line\r\ncoloured\r\nshort", false);
    const char* place = store.Text(0).data();
    EXPECT_TRUE(store.Overwrite(0, "shorter"));
    EXPECT_EQ(store.Text(0).data(), place);
    EXPECT_TRUE(store.Overwrite(0, "7 bytes"));
    store.SetColors(1, "\1\2\3\4\5\6\7\10");
    EXPECT_FALSE(store.Overwrite(1, "colour"));
    EXPECT_FALSE(store.Overwrite(2, "too long"));
    EXPECT_FALSE(store.Overwrite(2, ""));
    EXPECT_FALSE(store.Overwrite(5, "x"));
    EXPECT_EQ(LinesOf(store), (std::vector<std::string>{"7 bytes", "coloured", "short"}));
    EXPECT_EQ(store.Item(1)->ColorString(), "\1\2\3\4\5\6\7\10");
}

// A loaded line that a replacement lengthens grows where it stands into
// the bytes before its line break's LF (a CR LF's CR, blanks cut from its
// end; after the last line, the text's end), in a text whose breaks all
// end in an LF, and moves elsewhere once those are used; the lines around
// it keep their texts whatever it took.
struct TBreakGrowthCase {
    const char* Name;
    std::string Text;
    bool KeepTrailingBlanks;
    // Line 1 lengthened by Grow bytes at its end, each in turn.
    std::vector<std::size_t> Grow;
    std::vector<bool> Stays; // whether line 1 grew where it stood, per growth
    bool Rewritten = false;  // lines 1 and 2 set anew first, back to back in a chunk of their own
};

struct GrowthIntoTheBreak : testing::TestWithParam<TBreakGrowthCase> {};

INSTANTIATE_TEST_SUITE_P(
    LineStore, GrowthIntoTheBreak,
    testing::Values(
        TBreakGrowthCase{"TakesTheCrOfACrLf", "alpha\r\nbravo\r\ncharlie", false, {1, 1}, {true, false}},
        TBreakGrowthCase{"NotTheLf", "alpha\nbravo\ncharlie", false, {1}, {false}},
        TBreakGrowthCase{"NorALoneCr", "alpha\rbravo\rcharlie", false, {1}, {false}},
        TBreakGrowthCase{"NorACrLfInAFileWithLoneCrs", "alpha\rbravo\r\ncharlie", false, {1}, {false}},
        TBreakGrowthCase{"TakesCutBlanksAndTheCr", "alpha\r\nbravo  \r\ncharlie", false, {2, 1, 1}, {true, true, false}},
        TBreakGrowthCase{"NotKeptBlanks", "alpha\nbravo  \ncharlie", true, {1}, {false}},
        TBreakGrowthCase{"TooMuchAtOnce", "alpha\r\nbravo\r\ncharlie", false, {2}, {false}},
        TBreakGrowthCase{"TheLastLineToTheEnd", "alpha\r\nbravo  ", false, {2, 1}, {true, false}},
        TBreakGrowthCase{"ABlankLineHasNoPlace", "alpha\r\n\r\ncharlie", false, {1}, {false}},
        TBreakGrowthCase{"NotOnceMoved", "alpha\r\nbravo\r\ncharlie", false, {1}, {false}, true}),
    [](const testing::TestParamInfo<TBreakGrowthCase>& Info) { return std::string(Info.param.Name); });

TEST_P(GrowthIntoTheBreak, KeepsTheNeighboursWhole)
{
    const TBreakGrowthCase& row = GetParam();
    TLineStore store;
    store.Load(row.Text, row.KeepTrailingBlanks);
    std::vector<std::string> model = LinesOf(store);
    if (row.Rewritten)
        for (Integer line = 1; line <= 2; ++line)
            store.SetText(line, model[std::size_t(line)]);
    for (std::size_t i = 0; i < row.Grow.size(); ++i) {
        const char* place = store.Text(1).data();
        const std::string grown(row.Grow[i] + 1, char('w' + i));
        // The line's last byte replaced by a longer text.
        const std::size_t last = model[1].empty() ? 0 : model[1].size() - 1;
        store.ReplaceChars(1, last, 1, grown);
        model[1].replace(last, model[1].empty() ? 0 : 1, grown);
        EXPECT_EQ(LinesOf(store), model) << i;
        EXPECT_EQ(store.Text(1).data() == place && place != nullptr, bool(row.Stays[i])) << i;
    }
    // Every byte is accounted for: a compaction keeps the texts.
    for (Integer line = 0; line < store.Count(); ++line)
        store.SetText(line, std::string(store.Text(line)) + "!");
    for (std::string& line : model)
        line += "!";
    EXPECT_EQ(LinesOf(store), model);
}

TEST(LineStore, MostlyDeadChunksAreReclaimed)
{
    TLineStore store;
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "line number " + std::to_string(i) + "\r\n";
    store.Load(text, false);
    const std::size_t loaded = store.ChunkBytes();
    EXPECT_LT(loaded, text.size() + 64); // the loaded text itself, no copy per line
    // Rewriting every line many times must not let dead bytes pile up.
    for (int round = 0; round < 6; ++round)
        for (Integer i = 0; i < store.Count(); ++i)
            store.SetText(i, "edited " + std::to_string(round) + " " + std::to_string(i));
    EXPECT_LT(store.ChunkBytes(), 3 * loaded);
    EXPECT_EQ(store.Text(12345), "edited 5 12345");
    for (Integer i = store.Count() - 1; i >= 10; --i)
        store.Delete(i);
    EXPECT_EQ(store.Text(9), "edited 5 9");
    EXPECT_LE(store.ChunkBytes(), 256u * 1024u);
}

TEST(LineStore, MostlyBlankFileIsCompactedOnLoad)
{
    TLineStore store;
    std::string text(600000, '\n');
    text += "tail";
    store.Load(text, false);
    EXPECT_EQ(store.Count(), 600001);
    EXPECT_EQ(store.Text(600000), "tail");
    EXPECT_LT(store.ChunkBytes(), text.size());
}

TEST(StringItem, SideRecordValuesAndParseReset)
{
    TLineStore store;
    store.Insert(0, "text");
    TStringItem& item = *store.Item(0);
    EXPECT_EQ(item.AuxText(), "");
    EXPECT_EQ(item.LineObject(), nullptr);
    item.SetAuxText("aux");
    store.SetColors(0, "\x01\x01\x02\x02");
    item.SetLayout(15, 40, 3);
    item.SetFlag(lfParsed, true);
    item.SetFlag(lfReadOnly, true);
    store.ResetParse(0, false);
    EXPECT_EQ(item.AuxText(), "aux");
    EXPECT_EQ(item.ColorString(), "");
    EXPECT_EQ(item.LineWidth(), 0);
    EXPECT_FALSE(item.HasFlag(lfParsed));
    EXPECT_TRUE(item.HasFlag(lfReadOnly));
    store.SetColors(0, "\x05");
    store.ResetParse(0, true);
    EXPECT_EQ(item.ColorString(), std::string("\x05\0\0\0", 4));
    EXPECT_EQ(item.Text(), "text");
}

TEST(LineStore, TheGapFollowsTheEditsAndGrowsOnlyWhenFull)
{
    TLineStore store;
    store.Load("a\nb\nc\nd", false);
    EXPECT_EQ(store.GapSize(), 0u); // a loaded text fills its records exactly
    store.Delete(1);
    const std::size_t capacity = std::size_t(store.Capacity());
    EXPECT_EQ(store.GapSize(), capacity - 3);
    // Neighbouring edits reuse the gap: no growth, the other lines in place.
    store.Insert(1, "B");
    store.Insert(2, "B2");
    store.Delete(0);
    store.Insert(3, "end");
    EXPECT_EQ(std::size_t(store.Capacity()), capacity);
    EXPECT_EQ(store.GapSize(), capacity - 5);
    EXPECT_EQ(LinesOf(store), (std::vector<std::string>{"B", "B2", "c", "end", "d"}));
}

// However lines come and go, one at a time or in ranges, the free record
// slots stay within half the lines (or 64), and the lines keep their texts.
TEST(LineStore, TheGapStaysBoundedAsLinesComeAndGo)
{
    constexpr Integer Lines = 8000;
    std::vector<std::string> expected;
    std::string text;
    for (Integer i = 0; i < Lines; ++i) {
        expected.push_back(std::to_string(i));
        text += expected.back() + "\n";
    }
    TLineStore store;
    const auto bounded = [&] {
        return store.GapSize() <= std::max<std::size_t>(std::size_t(store.Count()) / 2, 64);
    };
    store.Load(text, false);
    store.Insert(4000, "new");
    EXPECT_LE(store.GapSize(), std::size_t(Lines) / 8 + 1); // grown by an eighth, not by half
    expected.insert(expected.begin() + 4000, "new");
    for (int i = 0; i < 6000; ++i) {
        store.Delete(100);
        ASSERT_TRUE(bounded()) << "after deleting " << i + 1 << " lines";
    }
    expected.erase(expected.begin() + 100, expected.begin() + 6100);
    EXPECT_EQ(LinesOf(store), expected);

    for (const auto& [first, count] : {std::pair{0, 5000}, {3000, 4999}, {7000, 1000}}) {
        store.Load(text, false);
        store.DeleteRange(first, count);
        EXPECT_TRUE(bounded()) << first << "+" << count;
        EXPECT_EQ(store.Count(), Lines - count);
        EXPECT_EQ(store.Text(first), first + count < Lines ? std::to_string(first + count) : "");
    }

    // Runs taken out one after another, then put back.
    store.Load(text, false);
    TLineStore::TRecords first, second;
    TLineStore::TDetached firstTexts, secondTexts;
    store.ExtractRange(1000, 3000, first, firstTexts);
    EXPECT_TRUE(bounded());
    store.ExtractRange(1000, 2000, second, secondTexts);
    EXPECT_TRUE(bounded());
    EXPECT_EQ(store.Count(), Lines - 5000);
    store.InsertRange(1000, std::move(second), std::move(secondTexts));
    store.InsertRange(1000, std::move(first), std::move(firstTexts));
    EXPECT_TRUE(bounded());
    ASSERT_EQ(store.Count(), Lines);
    for (Integer i = 0; i < Lines; i += 499)
        EXPECT_EQ(store.Text(i), std::to_string(i));
}

TEST(LineStore, RangesGoInAndOutInOneSplice)
{
    struct Case {
        Integer Index, Count;
        std::vector<std::string> After;
    } deletes[] = {
        {1, 2, {"0", "3", "4"}},
        {0, 5, {}},
        {3, 9, {"0", "1", "2"}}, // clamped to the lines there are
        {5, 1, {"0", "1", "2", "3", "4"}},
        {-1, 2, {"0", "1", "2", "3", "4"}},
        {2, 0, {"0", "1", "2", "3", "4"}},
    };
    for (const Case& c : deletes) {
        TLineStore store;
        store.Load("0\n1\n2\n3\n4", false);
        store.DeleteRange(c.Index, c.Count);
        EXPECT_EQ(LinesOf(store), c.After) << c.Index << "," << c.Count;
    }
    TLineStore store;
    store.Load("0\n1", false);
    store.Item(1)->LineStates = 7;
    store.InsertEmpty(1, 3);
    store.InsertEmpty(9, 1);
    ASSERT_EQ(LinesOf(store), (std::vector<std::string>{"0", "", "", "", "1"}));
    EXPECT_EQ(store.Item(2)->LineStates, 0);
    EXPECT_EQ(store.Item(4)->LineStates, 7); // the record moved with its line
    store.SetText(2, "two");
    store.InsertEmpty(5, 200); // more than the gap holds
    EXPECT_EQ(store.Count(), 205);
    EXPECT_EQ(store.Text(2), "two");
    store.DeleteRange(4, 201);
    EXPECT_EQ(LinesOf(store), (std::vector<std::string>{"0", "", "two", ""}));
}

TEST(LineStore, DeletingMostOfABigTextFreesItsBytes)
{
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "R" + std::to_string(i) + " net_1 net_2 470k\r\n";
    TLineStore store;
    store.Load(text, false);
    store.DeleteRange(10, store.Count() - 20);
    ASSERT_EQ(store.Count(), 20);
    EXPECT_EQ(store.Text(9), "R9 net_1 net_2 470k");
    EXPECT_EQ(store.Text(10), "R199990 net_1 net_2 470k");
    EXPECT_LE(store.ChunkBytes(), 256u * 1024u);
}

namespace {

std::string NumberedNetlistText(int Count)
{
    std::string text;
    for (int i = 0; i < Count; ++i)
        text += "R" + std::to_string(i) + " net_1 net_2 470k\r\n";
    return text;
}

// Each run and place of the gap is a test of its own: a store of 50,000
// lines built and rewritten thrice under the sanitizers takes a while.
struct TExtractCase {
    int Lines, Index, Count, GapAt;
    friend void PrintTo(const TExtractCase& c, std::ostream* Out)
    {
        *Out << c.Index << "+" << c.Count << "_of_" << c.Lines << "_gap_at_" << c.GapAt;
    }
};

std::vector<TExtractCase> ExtractCases()
{
    struct TCase {
        int Lines, Index, Count;
    };
    std::vector<TExtractCase> cases;
    for (const TCase& c : {TCase{50000, 10, 5}, TCase{50000, 100, 30000}, TCase{50000, 1, 49998},
                           TCase{50000, 0, 50000}, TCase{300, 100, 150}})
        for (const int gapAt : {-1, c.Index / 2, c.Index + c.Count / 8, c.Index + c.Count / 2,
                                c.Index + c.Count * 7 / 8, c.Lines - 2})
            cases.push_back({c.Lines, c.Index, c.Count, gapAt});
    return cases;
}

struct ExtractedRuns : testing::TestWithParam<TExtractCase> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(LineStore, ExtractedRuns, testing::ValuesIn(ExtractCases()));

// A run taken out and put back, at each place and size that takes a
// different path: small runs copy their texts and records, a run holding
// most of a chunk takes the chunk, one holding most records takes the
// record vector (and its texts are counted from the lines that stay). Each
// with the record gap nowhere (as loaded), before the run, inside it near
// its start, middle and end, and after it. The last line's text shares a
// chunk with a short text of the run, so that a run of most lines also
// copies. The texts come back, also after every line of the store has been
// rewritten meanwhile, and the bytes held stay bounded.
TEST_P(ExtractedRuns, ComeBackWhole)
{
    const TExtractCase& c = GetParam();
    const int gapAt = c.GapAt;
    {
        SCOPED_TRACE(testing::Message() << c.Index << "+" << c.Count << " of " << c.Lines << ", gap at " << gapAt);
        TLineStore store;
        store.Load(NumberedNetlistText(c.Lines), false);
        if (gapAt >= 0) { // a line in and out leaves the gap there
            store.Insert(gapAt, "gone again");
            store.Delete(gapAt);
        }
        store.SetText(3, "edited before"); // a text outside the loaded chunk
        store.SetText(c.Lines - 1, "edited after " + std::string(100, '-'));
        const std::vector<std::string> before = LinesOf(store);
        const std::size_t loadedBytes = store.ChunkBytes();

        TLineStore::TRecords items;
        TLineStore::TDetached texts;
        store.ExtractRange(c.Index, c.Count, items, texts);
        ASSERT_EQ(Integer(items.size()), c.Count);
        ASSERT_EQ(store.Count(), c.Lines - c.Count);
        for (int i = 0; i < c.Count; ++i)
            ASSERT_EQ(items[std::size_t(i)].Text(), before[std::size_t(c.Index + i)]) << i;
        if (c.Index > 0) {
            EXPECT_EQ(store.Text(c.Index - 1), before[std::size_t(c.Index - 1)]);
        }
        if (c.Index + c.Count < c.Lines) {
            EXPECT_EQ(store.Text(c.Index), before[std::size_t(c.Index + c.Count)]);
        }
        // Editing meanwhile moves and compacts texts of the store only.
        for (Integer i = 0; i < store.Count(); ++i)
            store.SetText(i, std::string(store.Text(i)) + "!");
        for (Integer i = 0; i < store.Count(); ++i)
            store.SetText(i, std::string(store.Text(i).substr(0, store.Text(i).size() - 1)));
        EXPECT_LE(store.ChunkBytes(), 2 * loadedBytes + 512u * 1024u);
        for (int i = 0; i < c.Count; ++i)
            ASSERT_EQ(items[std::size_t(i)].Text(), before[std::size_t(c.Index + i)]) << i;

        store.InsertRange(c.Index, std::move(items), std::move(texts));
        EXPECT_EQ(LinesOf(store), before);
        store.Insert(c.Index, "a new line");
        store.Delete(c.Index);
        for (Integer i = 0; i < store.Count(); ++i)
            store.SetText(i, "rewritten " + std::to_string(i));
        EXPECT_EQ(store.Text(store.Count() - 1), "rewritten " + std::to_string(c.Lines - 1));
        EXPECT_LE(store.ChunkBytes(), 3 * loadedBytes + 512u * 1024u);
    }
}

// A run taken out owns its texts wherever they stood: in chunks it took
// whole, or copied from the chunk being filled where short texts of the run
// sit beside long ones that stay (a run of a few lines and one of most lines
// find that out differently). Destroying the store leaves the run whole.
TEST(LineStore, ExtractedRunsOutliveTheirStore)
{
    struct TCase {
        Integer Index, Count;
    };
    for (const TCase& c : {TCase{0, 300}, TCase{1, 298}, TCase{2, 2}, TCase{100, 150}, TCase{10, 5}}) {
        SCOPED_TRACE(testing::Message() << c.Index << "+" << c.Count);
        auto store = std::make_unique<TLineStore>();
        store->Load(NumberedNetlistText(300), false);
        store->SetText(0, std::string(200, '+'));
        store->SetText(3, "edited");
        store->SetColors(3, "\x01\x02");
        store->SetText(299, std::string(200, '-'));
        const std::vector<std::string> before = LinesOf(*store);
        TLineStore::TRecords items;
        TLineStore::TDetached texts;
        store->ExtractRange(c.Index, c.Count, items, texts);
        store.reset();
        ASSERT_EQ(Integer(items.size()), c.Count);
        for (Integer i = 0; i < c.Count; ++i) {
            const std::size_t line = std::size_t(c.Index + i);
            EXPECT_EQ(items[std::size_t(i)].Text(), before[line]) << line;
            EXPECT_EQ(items[std::size_t(i)].ColorString(),
                      line == 3 ? std::string("\x01\x02\0\0\0\0", 6) : std::string()) << line;
        }
    }
}

// The first line added where the records have no gap (a loaded document,
// or one whose run of most lines went back into its own slots) opens the
// gap in the records' own memory: no record vector is laid out anew, so the
// records before the new line stay where they were. A run put back without free
// slots in front of it keeps those after it as the gap, where the next
// line goes without moving any record.
TEST(LineStore, TheFirstAddedLineKeepsTheRecordsWhereTheyAre)
{
    constexpr Integer Lines = 1000;
    const std::string text = NumberedNetlistText(Lines);
    TLineStore plain;
    plain.Load(text, false);
    const auto loaded = [&](TLineStore& Store) { Store.Load(text, false); };
    const auto runBack = [&](Integer Index, Integer Count, Integer GapAt) {
        return [=, &text](TLineStore& Store) {
            Store.Load(text, false);
            if (GapAt >= 0) {
                Store.Insert(GapAt, "gone again");
                Store.Delete(GapAt);
            }
            TLineStore::TRecords items;
            TLineStore::TDetached texts;
            Store.ExtractRange(Index, Count, items, texts);
            Store.InsertRange(Index, std::move(items), std::move(texts));
        };
    };
    const struct {
        const char* Name;
        std::function<void(TLineStore&)> Prepare;
        Integer At;
        bool NoMove; // the gap is already there: not even the capacity changes
    } rows[] = {
        {"loaded, in the middle", loaded, Lines / 2, false},
        {"loaded, at the end", loaded, Lines, false},
        {"all but the last line back", runBack(0, Lines - 1, -1), Lines / 2, false},
        {"all but the ends back", runBack(1, Lines - 2, -1), Lines / 3, false},
        {"all lines back", runBack(0, Lines, -1), Lines / 2, false},
        {"a run back that had free slots after it", runBack(0, Lines - 1, Lines - 1), Lines - 1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TLineStore store;
        row.Prepare(store);
        std::vector<std::string> expected = LinesOf(plain);
        ASSERT_EQ(LinesOf(store), expected);
        const TStringItem* first = store.Item(0);
        const Integer capacity = store.Capacity();
        store.Insert(row.At, "new");
        EXPECT_EQ(store.Item(0), first);
        if (row.NoMove) {
            EXPECT_EQ(store.Capacity(), capacity);
        }
        expected.insert(expected.begin() + row.At, "new");
        EXPECT_EQ(LinesOf(store), expected);
        // Lines go on coming in the gap opened.
        store.Insert(row.At + 1, "newer");
        store.Delete(0);
        expected.insert(expected.begin() + row.At + 1, "newer");
        expected.erase(expected.begin());
        EXPECT_EQ(LinesOf(store), expected);
    }
}

TEST(LineStore, MadeRangesCutTrailingBlanksOnRequest)
{
    const std::vector<std::string> texts = {"skip", "a  ", "", " b\t", "skip"};
    for (bool cut : {true, false}) {
        TLineStore store;
        store.Load("first\nlast", false);
        TLineStore::TRecords items;
        TLineStore::TDetached detached;
        TLineStore::MakeRange(texts, 1, 4, cut, nullptr, items, detached);
        store.InsertRange(1, std::move(items), std::move(detached));
        const std::vector<std::string> expected =
            cut ? std::vector<std::string>{"first", "a", "", " b", "last"}
                : std::vector<std::string>{"first", "a  ", "", " b\t", "last"};
        EXPECT_EQ(LinesOf(store), expected);
    }
}

namespace {

// What a store holds, line by line, as plain strings: the text and its
// colours (empty for an uncoloured line).
struct TModelLine {
    std::string Text, Colors;
};

std::string Fitted(std::string Colors, std::size_t Size)
{
    if (Colors.empty() || Size == 0)
        return {};
    Colors.resize(Size, '\0');
    return Colors;
}

std::string RandomBytes(std::mt19937& Random, std::size_t Size, char First)
{
    std::string s(Size, First);
    for (char& c : s)
        c = char(First + int(Random() % 20));
    return s;
}

// The sweep is one sequence of 3,000 edits from one seed; each test makes
// the edits up to the end of its slice of EditSlice steps and compares the
// store whole after each step of that slice only, so every step is compared
// once across the tests and each stays well inside the time a test may take.
// The parameter is the slice's first step.
constexpr int EditSteps = 3000;
constexpr int EditSlice = 500;

struct ColoursFollowTheirTexts : testing::TestWithParam<int> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(LineStore, ColoursFollowTheirTexts, testing::Range(0, EditSteps, EditSlice));

// Colours live beside the texts, so every move of a text (edits, typing in
// place, splices, compaction, runs taken out and put back) must carry them
// along, and with them whether the text holds a tab: random edits against a
// model of strings, compared whole after each step.
TEST_P(ColoursFollowTheirTexts, ThroughEveryEdit)
{
    const int firstCompared = GetParam();
    std::mt19937 random(18);
    TLineStore store;
    std::vector<TModelLine> model;
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += RandomBytes(random, random() % 60, 'a') + "\n";
    store.Load(text, true);
    for (Integer i = 0; i < store.Count(); ++i)
        model.push_back({std::string(store.Text(i)), {}});

    const auto size = [&] {
        // Mostly short lines, now and then one long enough to fill chunks.
        return random() % 50 == 0 ? std::size_t(20000 + random() % 20000) : std::size_t(random() % 120);
    };
    for (int step = 0; step < firstCompared + EditSlice; ++step) {
        const Integer count = Integer(model.size());
        const Integer at = count == 0 ? 0 : Integer(random() % std::uint32_t(count));
        const std::size_t u = std::size_t(at);
        const unsigned op = random() % 10;
        if (count == 0 || op == 0) {
            const std::string s = RandomBytes(random, size(), 'a');
            store.Insert(at, s);
            model.insert(model.begin() + std::ptrdiff_t(u), {s, {}});
        } else if (op == 1 || op == 2) {
            std::string s = RandomBytes(random, size(), 'a');
            if (!s.empty() && random() % 8 == 0)
                s[std::size_t(random()) % s.size()] = '\t';
            store.SetText(at, s);
            model[u] = {s, Fitted(model[u].Colors, s.size())};
        } else if (op == 3 || op == 4) {
            const std::string c = random() % 8 == 0 ? std::string() : RandomBytes(random, size(), '\x01');
            store.SetColors(at, c);
            model[u].Colors = Fitted(c, model[u].Text.size());
        } else if (op == 5) {
            const bool keep = random() % 2 == 0;
            store.ResetParse(at, keep);
            if (!keep)
                model[u].Colors.clear();
        } else if (op == 6) {
            const Integer to = Integer(random() % std::uint32_t(count));
            store.MoveText(at, to);
            if (to != at)
                model[std::size_t(to)] = std::exchange(model[u], TModelLine());
        } else if (op == 8) {
            // Typing and erasing: keys at one place, growing and shrinking
            // the line where it stands; now and then the rest of it goes,
            // or a few characters are replaced by a shorter or longer text.
            std::size_t pos = std::size_t(random()) % (model[u].Text.size() + 2);
            for (int key = 0; key < 40; ++key) {
                const unsigned kind = random() % 5;
                TModelLine& line = model[u];
                const std::size_t p = std::min(pos, line.Text.size());
                if (kind == 4) {
                    const std::size_t n = random() % 4;
                    const std::string s = random() % 16 == 0 ? "\t" : RandomBytes(random, random() % 6, 'A');
                    store.ReplaceChars(at, pos, n, s);
                    const std::size_t gone = std::min(n, line.Text.size() - p);
                    line.Text.replace(p, gone, s);
                    if (!line.Colors.empty()) {
                        line.Colors.erase(p, gone);
                        line.Colors.insert(p, s.size(), '\0');
                    }
                    pos = p + s.size();
                    continue;
                }
                if (kind == 0 && p > 0) {
                    store.DeleteChars(at, p - 1, 1);
                    line.Text.erase(p - 1, 1);
                    if (!line.Colors.empty())
                        line.Colors.erase(p - 1, 1);
                    pos = p - 1;
                    continue;
                }
                if (kind == 1) {
                    const std::size_t n = random() % 8 == 0 ? std::string::npos : 1 + random() % 3;
                    store.DeleteChars(at, pos, n);
                    line.Text.erase(p, n);
                    if (!line.Colors.empty())
                        line.Colors.erase(p, n);
                    continue;
                }
                const std::string s = random() % 16 == 0 ? "\t" : RandomBytes(random, 1 + random() % 3, 'A');
                store.InsertChars(at, pos, s);
                pos = p;
                line.Text.insert(pos, s);
                if (!line.Colors.empty())
                    line.Colors.insert(pos, s.size(), '\0');
                pos += s.size();
            }
        } else if (op == 7) {
            store.Delete(at);
            model.erase(model.begin() + std::ptrdiff_t(u));
        } else {
            // A run out, edits around it, and the run back where it was.
            const Integer n = Integer(1 + random() % std::uint32_t(std::min<Integer>(count - at, 400)));
            TLineStore::TRecords items;
            TLineStore::TDetached texts;
            store.ExtractRange(at, n, items, texts);
            for (Integer i = 0; i < store.Count(); i += 5)
                store.SetText(i, std::string(store.Text(i)) + "+");
            for (Integer i = 0; i < store.Count(); i += 5)
                store.SetText(i, store.Text(i).substr(0, store.Text(i).size() - 1));
            for (Integer i = 0; i < n; ++i) {
                ASSERT_EQ(items[std::size_t(i)].Text(), model[u + std::size_t(i)].Text) << step;
                ASSERT_EQ(items[std::size_t(i)].ColorString(), model[u + std::size_t(i)].Colors) << step;
            }
            store.InsertRange(at, std::move(items), std::move(texts));
        }
        if (step < firstCompared)
            continue;
        ASSERT_EQ(store.Count(), Integer(model.size())) << step;
        for (std::size_t i = 0; i < model.size(); ++i) {
            ASSERT_EQ(store.Text(Integer(i)), model[i].Text) << step << " line " << i;
            ASSERT_EQ(store.Item(Integer(i))->ColorString(), model[i].Colors) << step << " line " << i;
            // Asked after every step, so a remembered answer must survive
            // or be dropped by each kind of edit.
            ASSERT_EQ(store.HoldsTab(Integer(i)), model[i].Text.find('\t') != std::string::npos)
                << step << " line " << i;
        }
    }
    // Dead texts and colours are reclaimed: at most one and a half times
    // the live bytes plus a chunk or two.
    std::size_t live = 0;
    for (const TModelLine& line : model)
        live += line.Text.size() + line.Colors.size();
    EXPECT_LE(store.ChunkBytes(), live + live / 2 + 2 * 256u * 1024u);
}

// Runs made for pasting take their colours as SetColors would.
// Keys typed at the end of the line placed last and erased again give their
// bytes back to the chunk, so the line goes on growing where it stands and
// typing and correcting there never moves it; erasing elsewhere cuts the
// text and its colours where they stand.
TEST(LineStore, ErasingKeepsTheLineWhereItStands)
{
    TLineStore store;
    store.Load("first\nsecond\n", true);
    for (std::size_t i = 0; i < 1000; ++i)
        store.InsertChars(1, 6 + i, i == 0 ? "x" : "y");
    const char* where = store.Text(1).data(); // the last text placed
    for (int i = 0; i < 999; ++i)
        store.DeleteChars(1, store.Text(1).size() - 1, 1);
    store.InsertChars(1, 7, "z");
    EXPECT_EQ(store.Text(1), "secondxz");
    EXPECT_EQ(store.Text(1).data(), where);

    store.SetColors(0, "\x01\x02\x03\x04\x05");
    store.DeleteChars(0, 1, 3);
    EXPECT_EQ(store.Text(0), "ft");
    EXPECT_EQ(store.Item(0)->ColorString(), "\x01\x05");
    store.DeleteChars(0, 5, 1); // past the end: nothing
    EXPECT_EQ(store.Text(0), "ft");
    store.DeleteChars(0, 0, 99);
    EXPECT_EQ(store.Text(0), "");
    EXPECT_TRUE(store.Item(0)->ColorString().empty());
    store.DeleteChars(7, 0, 1); // no such line
    EXPECT_EQ(LinesOf(store), (std::vector<std::string>{"", "secondxz"}));
}

// Typing at the end of a line longer than a chunk: each new place the line
// takes leaves room after it in proportion to its length, so over 4,096
// keys the line moves a few times, not once every key or few.
TEST(LineStore, ALongLineTypedAtItsEndMovesFewTimes)
{
    for (const bool colored : {false, true}) {
        TLineStore store;
        const std::string loaded(300 * 1024, 'a');
        store.Load("x\n" + loaded + "\ny", true);
        if (colored)
            store.SetColors(1, std::string(loaded.size(), '\x02'));
        std::string expected = loaded;
        int moves = 0;
        const char* where = store.Text(1).data();
        for (int key = 0; key < 4096; ++key) {
            const std::string typed(64, char('b' + key % 20));
            store.InsertChars(1, store.Text(1).size(), typed);
            expected += typed;
            if (store.Text(1).data() != where) {
                ++moves;
                where = store.Text(1).data();
            }
        }
        EXPECT_EQ(store.Text(1), expected) << colored;
        EXPECT_EQ(LinesOf(store).front(), "x");
        EXPECT_EQ(LinesOf(store).back(), "y");
        if (colored) {
            EXPECT_EQ(store.Item(1)->ColorString(),
                      std::string(loaded.size(), '\x02') + std::string(expected.size() - loaded.size(), '\0'));
        }
        // From 300 KiB to 556 KiB, growing by half at each move: two.
        EXPECT_LE(moves, 2) << colored;
        EXPECT_GE(moves, 1) << colored;
    }
}

TEST(LineStore, MadeRangesTakeColoursCutOrPaddedToTheirTexts)
{
    const std::vector<std::string> texts = {"skip", "abc", "", "defg", "hi"};
    const std::vector<std::string> colors = {"", "\x01\x02\x03\x04", "\x05", "\x06", ""};
    TLineStore store;
    store.Load("first\nlast", false);
    TLineStore::TRecords items;
    TLineStore::TDetached detached;
    TLineStore::MakeRange(texts, 1, 5, false, &colors, items, detached);
    store.InsertRange(1, std::move(items), std::move(detached));
    const std::vector<std::string> expected = {"", "\x01\x02\x03", "", std::string("\x06\0\0\0", 4),
                                               std::string("\0\0", 2), ""};
    ASSERT_EQ(store.Count(), 6);
    for (Integer i = 0; i < 6; ++i)
        EXPECT_EQ(store.Item(i)->ColorString(), expected[std::size_t(i)]) << i;
    EXPECT_EQ(LinesOf(store), (std::vector<std::string>{"first", "abc", "", "defg", "hi", "last"}));
}

// A range is looked at record by record on both sides of the gap, in line
// order, whatever part of it the gap splits.
TEST(LineStore, RangesAreVisitedInOrderAcrossTheGap)
{
    TLineStore store;
    store.Load("0\n1\n2\n3\n4\n5\n6\n7\n8\n9", false);
    store.Delete(5);
    store.Insert(5, "5"); // the gap now stands before line 6
    ASSERT_GT(store.GapSize(), 0u);
    store.Item(7)->SetFlag(lfCollapsed, true);
    for (Integer first = -1; first <= 10; ++first)
        for (Integer last = first - 1; last <= 10; ++last) {
            std::string seen;
            EXPECT_TRUE(store.VisitRange(first, last, [&](const TStringItem& Item) {
                seen += Item.Text();
                return true;
            }));
            std::string expected;
            for (Integer i = std::max(first, 0); i <= std::min(last, 9); ++i)
                expected += std::to_string(i);
            EXPECT_EQ(seen, expected) << first << ".." << last;
            EXPECT_EQ(store.AnyFlag(first, last, {lfReadOnly, lfCollapsed}), first <= 7 && last >= 7)
                << first << ".." << last;
            EXPECT_FALSE(store.AnyFlag(first, last, {lfReadOnly}));
        }
    std::string stopped;
    EXPECT_FALSE(store.VisitRange(0, 9, [&](const TStringItem& Item) {
        stopped += Item.Text();
        return Item.Text() != "6";
    }));
    EXPECT_EQ(stopped, "0123456");
}
