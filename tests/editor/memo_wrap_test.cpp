/*
 * Tests word wrap in TDCMemo: where monospace and proportional lines break, breaking at the
 * margin, mapping between display rows and text positions, re-wrapping after edits, wrapping lines
 * lazily past a horizon, pixel metrics, vertical cursor moves and degenerate input. WrapFixture
 * puts the memo in a windowed form for each test. ShowColumns sizes the memo to a known number of
 * visible columns, and Breaks forces a line to be wrapped before reading its break columns.
 * ProportionalWrap switches to a proportional font, so breaks are checked against pixel widths
 * measured with the memo's own font handle.
 */
#include "editor/dc_memo.h"

#include "foundation/font_manager.h"
#include "platform/classes/form.h"
#include "tests/editor/windowed_memo.h"
#include "tests/support/ui/ui_driver.h"
#include "textsource/source_strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The raw memo pointer comes from NewWindowedMemo and is not used after TearDown resets the form.
struct WrapFixture : testing::Test {
    void SetUp() override
    {
        form = NewWindowedMemo(memo);
    }
    void TearDown() override { form.reset(); }

    // A client width that shows Columns whole cells after the first.
    void ShowColumns(Integer Columns)
    {
        // Width is Columns + 1 cells plus the text's left offset, so nine columns take ten cells.
        // The assert stops the helper if the font metrics do not give the expected count.
        memo->SetBounds(0, 0, (Columns + 1) * memo->GetCharWidth() + memo->GetTextLeft(), 300);
        ASSERT_EQ(memo->GetVisibleColumns(), Columns);
    }
    std::vector<Integer> Breaks(Integer Line)
    {
        // Lines past the wrap horizon may not be wrapped yet, so wrapping is forced up to this
        // line first. Each entry's BreakCol is the column where a further row starts, so an empty
        // result means the line is one row.
        memo->EnsureWrapped(Line);
        std::vector<Integer> v;
        for (const TWrapEntry& e : memo->GetWrapList().LineEntries(Line))
            v.push_back(e.BreakCol);
        return v;
    }
    static TTextPos At(Integer Col, Integer Line) { return TTextPos{TDisplayColumn(Col), Line}; }

    std::unique_ptr<TForm> form;
    TDCMemo* memo = nullptr;
};

} // namespace

TEST_F(WrapFixture, MonospaceLinesBreakAfterTheLastDelimiterThatFits)
{
    ShowColumns(9);
    memo->GetLines()->SetText("abcd efghijkl\r\nabcd efgh ijkl\r\nabcdefghijklmn\r\nshort\r\n");
    memo->SetWordWrap(true);
    EXPECT_EQ(memo->GetWrapColumns(), 9);
    struct Row {
        Integer Line;
        std::vector<Integer> Breaks;
    };
    const Row rows[] = {{0, {5}}, {1, {10}}, {2, {10}}, {3, {}}};
    for (const Row& r : rows)
        EXPECT_EQ(Breaks(r.Line), r.Breaks) << r.Line;
    // The last row is the last line index (3) plus one row for each break found (3).
    EXPECT_EQ(memo->GetLastRow(), 3 + 3);
}

TEST_F(WrapFixture, TheMarginLimitsRowsWhateverTheWidth)
{
    const std::string line(95, 'x');
    memo->GetLines()->SetText(line + "\r\n");
    // The margin, not the client width, sets the room. The 95 characters break every 20, and
    // resizing the memo to 100 pixels leaves the breaks unchanged.
    memo->SetMarginPos(20);
    memo->SetOptions(memo->GetOptions() + TMemoOptions{moBreakWordAtMargin});
    memo->SetWordWrap(true);
    EXPECT_EQ(Breaks(0), (std::vector<Integer>{20, 40, 60, 80}));
    memo->SetBounds(0, 0, 100, 300);
    EXPECT_EQ(Breaks(0), (std::vector<Integer>{20, 40, 60, 80}));
}

TEST_F(WrapFixture, DisplayRowsMapBothWays)
{
    ShowColumns(9);
    // Line 1 wraps into three rows: "aaaa bbbb " "cccc dddd " "eeee".
    memo->GetLines()->SetText("first\r\naaaa bbbb cccc dddd eeee\r\nthird\r\nfourth");
    memo->SetWordWrap(true);
    ASSERT_EQ(Breaks(1), (std::vector<Integer>{10, 20}));
    struct Row {
        Integer Row, Line, Start;
    };
    const Row rows[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 10}, {3, 1, 20}, {4, 2, 0}, {5, 3, 0}, {9, 7, 0}};
    for (const Row& r : rows) {
        Integer start = -1;
        EXPECT_EQ(memo->RowToLine(r.Row, start), r.Line) << r.Row;
        EXPECT_EQ(start, r.Start) << r.Row;
        TTextPos pos;
        memo->DisplayToText(TDisplayPos{2, r.Row}, true, pos);
        EXPECT_EQ(pos, At(r.Start + 2, r.Line)) << r.Row;
    }
    struct Text {
        Integer Col, Line;
        TDisplayPos D;
        Integer Start;
    };
    // Column 9 is the blank that ends the first row, so it stays there. Column 23 falls in the row
    // starting at 20, which gives display column 3 of row 3.
    const Text texts[] = {{0, 1, {0, 1}, 0},  {9, 1, {9, 1}, 0},  {10, 1, {0, 2}, 10}, {23, 1, {3, 3}, 20},
                          {24, 1, {4, 3}, 20}, {3, 2, {3, 4}, 0}, {0, 3, {0, 5}, 0}};
    for (const Text& t : texts) {
        TDisplayPos d;
        Integer start = -1;
        memo->TextToDisplay(At(t.Col, t.Line), d, start);
        EXPECT_EQ(d, t.D) << t.Col << "," << t.Line;
        EXPECT_EQ(start, t.Start) << t.Col << "," << t.Line;
    }
    // Far beyond the row, a position counts on in rows of the capacity.
    EXPECT_EQ(memo->TextToDisplayPos(At(40, 2)), (TDisplayPos{0, 4 + 40 / 9}));
    // Here the row count matches the last row. Drawing special symbols adds one more row when an
    // EOF marker string is set.
    EXPECT_EQ(memo->GetLastRow(), 5);
    EXPECT_EQ(memo->GetRowCount(), 5);
    memo->SetOptions(memo->GetOptions() + TMemoOptions{moDrawSpecialSymbols});
    EXPECT_EQ(memo->GetRowCount(), memo->GetSpecialSymbols()->GetEOFString().empty() ? 5 : 6);
}

TEST_F(WrapFixture, TurningWrapOnAndOff)
{
    memo->GetLines()->SetText(std::string(300, 'w') + "\r\nx");
    memo->GetTextSource()->SetBlockOption(bkBoth);
    memo->SetLeftColumn(7);
    // Turning wrap on scrolls back to column 0 and limits selection to stream blocks. Turning it
    // off restores the previous block option and drops every wrap entry.
    memo->SetWordWrap(true);
    EXPECT_EQ(memo->GetLeftColumn(), 0);
    EXPECT_EQ(memo->GetTextSource()->GetBlockOption(), bkStreamSel);
    EXPECT_GT(memo->GetLastRow(), 1);
    memo->SetWordWrap(false);
    EXPECT_EQ(memo->GetTextSource()->GetBlockOption(), bkBoth);
    EXPECT_EQ(memo->GetWrapList().GetCount(), 0);
    EXPECT_EQ(memo->GetLastRow(), 1);
    Integer start = 0;
    // With no wrap, rows and lines coincide again.
    EXPECT_EQ(memo->RowToLine(1, start), 1);
}

TEST_F(WrapFixture, EditsRewrapOnlyTheChangedLinesAndRemovedLinesLoseTheirRows)
{
    ShowColumns(9);
    memo->GetLines()->SetText("aaaa bbbb cccc\r\nshort\r\naaaa bbbb cccc\r\n");
    memo->SetWordWrap(true);
    ASSERT_EQ(memo->GetLastRow(), 2 + 2);
    memo->GetLines()->Put(1, "dddd eeee ffff gggg hhhh");
    EXPECT_EQ(Breaks(1), (std::vector<Integer>{10, 20}));
    EXPECT_EQ(memo->GetLastRow(), 2 + 4);
    memo->GetLines()->Delete(0);
    EXPECT_EQ(Breaks(0), (std::vector<Integer>{10, 20}));
    EXPECT_EQ(Breaks(1), (std::vector<Integer>{10}));
    EXPECT_EQ(memo->GetLastRow(), 1 + 3);
}

TEST_F(WrapFixture, LinesBelowTheHorizonAreWrappedWhenReached)
{
    ShowColumns(9);
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "aaaa bbbb cccc\r\n";
    memo->GetLines()->SetText(text);
    memo->SetWordWrap(true);
    EXPECT_EQ(memo->GetWrapHorizon(), 255);
    EXPECT_EQ(memo->GetWrapList().GetCount(), 256);
    // Unwrapped lines count one row each until a conversion reaches them.
    EXPECT_EQ(memo->GetLastRow(), 999 + 256);
    EXPECT_EQ(memo->TextToDisplayPos(At(12, 900)), (TDisplayPos{2, 900 * 2 + 1}));
    EXPECT_EQ(memo->GetWrapHorizon(), 1000);
    EXPECT_EQ(memo->GetLastRow(), 999 + 1000);
}

TEST_F(WrapFixture, RowMetricsAndWidthsInMonospace)
{
    ShowColumns(9);
    memo->GetLines()->SetText("aaaa bbbb cccc dddd eeee\r\nx");
    memo->SetWordWrap(true);
    const Integer h = memo->GetLineHeight(), w = memo->GetCharWidth();
    EXPECT_EQ(memo->GetLineTotalHeight(0), 3 * h);
    EXPECT_EQ(memo->GetLineTotalHeight(1), h);
    EXPECT_EQ(memo->GetLinesHeight(0, 2, 1), 4 * h);
    EXPECT_EQ(memo->GetLinesHeight(0, 2, 11), 3 * h);  // from the second row on
    Integer col = 1, extent = 0;
    EXPECT_EQ(memo->GetRowMetrics(0, col, true, true, extent), h);
    EXPECT_EQ(col, 11);
    Integer start = 1;
    // Each call moves start on by the row's ten characters. The non-true flag gives 20 cells, the
    // width up to the end of that second row.
    EXPECT_EQ(memo->GetRowWidth(0, start, true), 10 * w);
    EXPECT_EQ(start, 11);
    EXPECT_EQ(memo->GetRowWidth(0, start, false), 20 * w);
    EXPECT_EQ(start, 21);
    EXPECT_EQ(memo->GetRowWidth(0, start, true), MaxInt);  // the last row
    // Pixels: a row's columns start at the text's left edge again.
    EXPECT_EQ(memo->TextToClient(At(12, 0)), (TPoint{2 * w, h}));
    EXPECT_EQ(memo->TextToClient(At(0, 1)), (TPoint{0, 3 * h}));
    TTextPos pos;
    memo->ClientToText(2 * w + 1, h + 1, pos, true);
    EXPECT_EQ(pos, At(12, 0));
    // Right of a row's text the position is the row's last column.
    memo->ClientToText(9 * w + 2, 1, pos, true);
    EXPECT_EQ(pos, At(9, 0));
}

struct ProportionalWrap : WrapFixture {
    void SetUp() override
    {
        WrapFixture::SetUp();
        // A proportional font with mono metrics off makes wrapping go by measured pixel widths,
        // not by cell counts.
        memo->GetFont()->SetName("Arial");
        memo->SetUseMonoFont(false);
    }
    // Measures with the memo's own font handle so that expected widths match the memo's own
    // measurement.
    Integer Width(std::string_view Text) { return FontTextWidth(memo->GetFont()->GetHandle(), Text); }
};

TEST_F(ProportionalWrap, RowsFitTheWrapWidthAndMapBack)
{
    memo->SetBounds(0, 0, 160, 300);
    const std::string line = "The quick brown fox jumps over the lazy dog and keeps running far away";
    memo->GetLines()->SetText(line + "\r\nnext");
    memo->SetWordWrap(true);
    const auto entries = memo->GetWrapList().LineEntries(0);
    ASSERT_GE(entries.size(), 2u);
    Integer previous = 0;
    const Integer room = memo->GetWrapRight() - memo->GetTextLeft();
    for (const TWrapEntry& e : entries) {
        const std::string row = line.substr(std::size_t(previous), std::size_t(e.BreakCol - previous));
        // RowWidth must equal the measured width of exactly the text from the previous break to
        // this one.
        EXPECT_EQ(e.RowWidth, Width(row)) << row;
        EXPECT_LE(Width(row.substr(0, row.size() - 1)), room) << row;  // the blank at the end may overhang
        EXPECT_EQ(line[std::size_t(e.BreakCol - 1)], ' ');
        EXPECT_GT(e.RowHeight, 0);
        previous = e.BreakCol;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Integer start = 0;
        EXPECT_EQ(memo->RowToLine(Integer(i) + 1, start), 0);
        EXPECT_EQ(start, entries[i].BreakCol);
    }
    Integer start = 0;
    // The row after the last break belongs to the next line.
    EXPECT_EQ(memo->RowToLine(Integer(entries.size()) + 1, start), 1);
}

// A line as wide as the room is one row, one pixel wider it breaks; also
// when an earlier wrap had broken it at a narrower room.
TEST_F(ProportionalWrap, ALineExactlyAsWideAsTheRoomIsOneRow)
{
    const std::string line = "Wide words, narrow ones: iiii WWWW mmmm llll";
    memo->GetLines()->SetText(line + "\r\nnext");
    const Integer width = Width(line);
    // Width 160 is first used to find the fixed overhead around the room; the memo is then sized
    // so the room is exactly Room. For example, a room of 150 at width 160 gives an overhead of
    // 10, so a room of 200 needs width 210.
    const auto roomFor = [&](Integer Room) {
        memo->SetBounds(0, 0, 160, 300);
        const Integer extra = 160 - (memo->GetWrapRight() - memo->GetTextLeft());
        memo->SetBounds(0, 0, Room + extra, 300);
        return memo->GetWrapRight() - memo->GetTextLeft();
    };
    memo->SetWordWrap(true);
    const struct {
        Integer Room;
        bool Breaks;
    } rows[] = {{width, false}, {width - 1, true}, {width + 1, false}, {width / 2, true}, {width, false}};
    for (const auto& r : rows) {
        ASSERT_EQ(roomFor(r.Room), r.Room);
        memo->EnsureWrapped(1);
        EXPECT_EQ(!memo->GetWrapList().LineEntries(0).empty(), r.Breaks) << "room " << r.Room << " for " << width;
        EXPECT_TRUE(memo->GetWrapList().LineEntries(1).empty());
    }
}

TEST_F(ProportionalWrap, PixelsAndColumnsAgree)
{
    const std::string line = "Wide MMM and narrow iii letters";
    memo->GetLines()->SetText(line + "\r\nsecond");
    const Integer left = memo->GetTextLeft();
    for (Integer col = 0; col <= Integer(line.size()); ++col) {
        const TTextPos pos = At(col, 0);
        const Integer x = memo->TextToClientX(pos);
        // With no wrap, column c sits at the text's left edge plus the width of its first c
        // characters.
        EXPECT_EQ(x, left + Width(line.substr(0, std::size_t(col)))) << col;
        // The left half of a character answers it, the right half the next.
        EXPECT_EQ(memo->ClientXToColumn(0, 1, true, x + 1), col) << col;
    }
    const Integer space = memo->GetSpaceWidth(1, At(0, 0));
    // Past the line's end, and before its start, columns step by the space width.
    EXPECT_EQ(memo->TextToClientX(At(Integer(line.size()) + 3, 0)), left + Width(line) + 3 * space);
    EXPECT_EQ(memo->TextToClientX(At(-2, 0)), left - 2 * space);
    EXPECT_EQ(memo->ClientXToColumn(0, 1, true, left + Width(line) + 2 * space + 1), Integer(line.size()) + 2);
    const Integer h = memo->GetRowHeight(1);
    EXPECT_EQ(memo->TextToClientY(At(0, 1)), memo->GetRowHeight(0));
    TTextPos pos;
    memo->ClientToText(left + 1, memo->GetRowHeight(0) + h / 2, pos, true);
    EXPECT_EQ(pos, At(0, 1));
}

TEST_F(ProportionalWrap, VerticalMovesKeepThePixelX)
{
    memo->SetBounds(0, 0, 160, 300);
    const std::string line = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda";
    memo->GetLines()->SetText(line + "\r\nlast line here");
    memo->SetWordWrap(true);
    TCustomMemoSource* source = memo->GetTextSource();
    const auto entries = memo->GetWrapList().LineEntries(0);
    ASSERT_GE(entries.size(), 2u);
    form->SetBounds(0, 0, 200, 340);
    form->Show();
    // The cursor moves below are checked only once this memo is the source's active one, which
    // needs the form shown and focused.
    memo->SetFocus();
    UiDriver::Pump();
    ASSERT_EQ(source->GetActiveMemo(), memo);
    source->SetCursorPos(At(3, 0));
    const Integer x = memo->TextToClientX(source->GetCursor());
    source->CursorDown();
    EXPECT_EQ(source->GetCursor().Line, 0);  // the next display row, not the next line
    EXPECT_EQ(memo->TextToDisplayPos(source->GetCursor()).Row, 1);
    // The pixel x is kept, within one character, not the column.
    EXPECT_NEAR(memo->TextToClientX(source->GetCursor()), x, memo->GetCharWidth());
    source->CursorUp();
    // Going back up returns to the exact starting column.
    EXPECT_EQ(source->GetCursor(), At(3, 0));
    source->CursorRight();
    // Moving right sets a new x, taken from column 4.
    source->CursorDown();
    EXPECT_EQ(memo->TextToDisplayPos(source->GetCursor()).Row, 1);
    EXPECT_NEAR(memo->TextToClientX(source->GetCursor()), memo->TextToClientX(At(4, 0)), memo->GetCharWidth());
}

TEST_F(WrapFixture, BadInputWrapsWithoutHangingOrDividingByZero)
{
    // A 1 MB line with no delimiter: cut into rows of the capacity.
    ShowColumns(9);
    memo->GetLines()->SetText(std::string(1 << 20, 'q'));
    memo->SetWordWrap(true);
    // With no delimiter the line is cut every ten characters, so (2^20 − 1) / 10 = 104857 breaks.
    EXPECT_EQ(memo->GetWrapList().GetCount(), ((1 << 20) - 1) / 10);
    EXPECT_EQ(memo->TextToDisplayPos(At((1 << 20) - 1, 0)).Row, ((1 << 20) - 1) / 10);
    // Zero lines.
    memo->GetLines()->Clear();
    // An empty text has no rows at all.
    EXPECT_EQ(memo->GetLastRow(), -1);
    EXPECT_EQ(memo->TextToDisplayPos(At(3, 0)), (TDisplayPos{3, 0}));
    TTextPos pos;
    memo->ClientToText(5, 5, pos, true);
    EXPECT_EQ(pos.Line, 0);
    // No room at all: rows of one character and its neighbour.
    memo->GetLines()->SetText("abcdef");
    memo->SetBounds(0, 0, 0, 0);
    // Toggling wrap re-wraps at the new zero-size client.
    memo->SetWordWrap(false);
    memo->SetWordWrap(true);
    // The wrap columns never go below 1. Each row then holds two characters, so "abcdef" breaks at
    // 2 and 4.
    EXPECT_EQ(memo->GetWrapColumns(), 1);
    EXPECT_EQ(Breaks(0), (std::vector<Integer>{2, 4}));
    memo->SetUseMonoFont(false);
    // A proportional font in a 1x1 client must still end with at least one row.
    memo->SetBounds(0, 0, 1, 1);
    EXPECT_GE(memo->GetLastRow(), 0);
    EXPECT_EQ(memo->ClientXToColumn(0, 1, true, 0), 0);
}

TEST_F(WrapFixture, MonospaceVerticalMovesGoByDisplayRows)
{
    ShowColumns(9);
    memo->GetLines()->SetText("aaaa bbbb cccc dddd eeee\r\nxy\r\nlast");
    memo->SetWordWrap(true);
    form->SetBounds(0, 0, 200, 340);
    form->Show();
    memo->SetFocus();
    UiDriver::Pump();
    TCustomMemoSource* source = memo->GetTextSource();
    ASSERT_EQ(source->GetActiveMemo(), memo);
    struct Step {
        bool Down;
        TTextPos After;
    };
    source->SetCursorPos(At(3, 0));
    // Down through the rows of the wrapped line, then on by lines, and back
    // up into the wrapped line's last row, the x kept all the way.
    const Step steps[] = {{true, At(13, 0)}, {true, At(23, 0)}, {true, At(3, 1)}, {true, At(3, 2)},
                          {false, At(3, 1)}, {false, At(23, 0)}, {false, At(13, 0)}};
    for (const Step& s : steps) {
        if (s.Down)
            source->CursorDown();
        else
            source->CursorUp();
        EXPECT_EQ(source->GetCursor(), s.After) << s.After.Column.Value << "," << s.After.Line;
    }
}
