/*
 * Tests how the cursor of TTestSource is placed and moved: clamping under soLimitEOL and
 * soBeyondFileEnd, extreme coordinates, stepping over tab characters, trimming of trailing blanks
 * when a line is left, word and line moves, and saved or tracked copies of the cursor that follow
 * edits and loads. Positions are written At(column, line), and MoveCursor takes the line change
 * first and the column change second.
 */
#include "source_fixture.h"

#include "textsource/tracked_position.h"

#include <gtest/gtest.h>

TEST(Cursor, LimitEolAndFileEndClampTheMove)
{
    TTestSource source(nullptr);
    LoadText(source, "0123456789\nab\nlast");
    // Without soLimitEOL the cursor may stand past the line end: column 50 of a ten-character
    // line.
    source.MoveCursor(0, 50);
    EXPECT_EQ(source.GetCursor(), At(50, 0));
    source.SetCursorPos(At(0, 0));
    Options(source, {soLimitEOL});
    // With soLimitEOL the move stops at column 10, the end of '0123456789', and moving down onto
    // 'ab' pulls the cursor back to that line's end, column 2.
    source.MoveCursor(0, 50);
    EXPECT_EQ(source.GetCursor(), At(10, 0));
    source.CursorDown(); // onto a shorter line
    EXPECT_EQ(source.GetCursor(), At(2, 1));
    source.MoveCursor(-10, -10);
    EXPECT_EQ(source.GetCursor(), At(0, 0));

    source.SetCursorPos(At(0, 2));
    TRecordingView view;
    source.AddNotifier(false, view.Proc());
    // On the last line CursorDown neither moves nor notifies the view.
    source.CursorDown();
    EXPECT_EQ(source.GetCursor(), At(0, 2));
    EXPECT_TRUE(view.Notices.empty());
    Options(source, {soBeyondFileEnd});
    source.CursorDown();
    EXPECT_EQ(source.GetCursor(), At(0, 3));
    // Switching it off brings the cursor back to the document's end.
    Options(source, {}, {soBeyondFileEnd});
    EXPECT_EQ(source.GetCursor(), At(4, 2));
}

TEST(Cursor, PositionsFromOutsideAreClampedBeforeAnyArithmetic)
{
    // MinInt is the lowest Integer, written as -MaxInt - 1 because negating MaxInt gives the value
    // one above it.
    constexpr Integer MinInt = -MaxInt - 1;
    // Set from (3, 1), then moved by MaxInt both ways, down and right.
    const struct {
        const char* Case;
        TTextPos Set;
        TStringsOptions With;
        TTextPos Expected, AfterMoves;
    } rows[] = {
        {"the lowest line and column", At(MinInt, MinInt), {}, At(0, 0), At(MaxInt, 2)},
        {"the lowest line", At(2, MinInt), {}, At(2, 0), At(MaxInt, 2)},
        {"the lowest column", At(MinInt, 1), {}, At(0, 1), At(MaxInt, 2)},
        {"the highest line, beyond the end", At(1, MaxInt), {soBeyondFileEnd}, At(1, MaxInt), At(MaxInt, MaxInt)},
        {"the highest line", At(1, MaxInt), {}, At(1, 2), At(MaxInt, 2)},
        {"the highest column", At(MaxInt, 1), {}, At(MaxInt, 1), At(MaxInt, 2)},
        {"the highest column, at the line end", At(MaxInt, 1), {soLimitEOL}, At(2, 1), At(4, 2)},
    };
    // Negative parts become 0, and a line past the end becomes the last line, 2, unless
    // soBeyondFileEnd keeps MaxInt; a MaxInt column is kept unless soLimitEOL cuts it to 2, the
    // length of 'ab'. The moves then add MaxInt to coordinates that may already be MaxInt, and the
    // results stay at MaxInt or at the text's end, column 4 of 'last'.
    for (const auto& r : rows) {
        TTestSource source(nullptr);
        LoadText(source, "0123456789\nab\nlast");
        source.SetOptions(source.GetOptions() + r.With);
        source.SetCursorPos(At(3, 1));
        source.SetCursorPos(r.Set);
        EXPECT_EQ(source.GetCursor(), r.Expected) << r.Case;
        source.MoveCursor(MaxInt, MaxInt);
        source.CursorDown();
        source.CursorRight();
        EXPECT_EQ(source.GetCursor(), r.AfterMoves) << r.Case;
    }
}

TEST(Cursor, RightAtLineEndWrapsUnderLimitEol)
{
    TTestSource source(nullptr);
    LoadText(source, "ab\ncd");
    Options(source, {soLimitEOL});
    source.SetCursorPos(At(2, 0));
    // Under soLimitEOL, Right at the end of 'ab' continues at column 0 of the next line; at the
    // end of the last line it stays put.
    source.CursorRight();
    EXPECT_EQ(source.GetCursor(), At(0, 1));
    source.SetCursorPos(At(2, 1));
    source.CursorRight(); // no next line
    EXPECT_EQ(source.GetCursor(), At(2, 1));
}

TEST(Cursor, TabsAreSteppedOverWhole)
{
    TTestSource source(nullptr);
    Options(source, {soUseTabCharacter, soCursorOnTabs});
    LoadText(source, "a\tb"); // the tab covers columns 1..8
    // soCursorOnTabs makes Right from the tab's start at column 1 go straight to 9 and Left come
    // back to 1.
    source.SetCursorPos(At(1, 0));
    source.CursorRight();
    EXPECT_EQ(source.GetCursor(), At(9, 0));
    source.CursorLeft();
    EXPECT_EQ(source.GetCursor(), At(1, 0));

    Options(source, {soCursorAlwaysOnTabs}, {soCursorOnTabs});
    const struct {
        Integer Wanted, Got;
    } rows[] = {{4, 1}, {5, 9}, {6, 9}, {1, 1}, {9, 9}};
    // soCursorAlwaysOnTabs also snaps positions set directly: column 4 goes back to 1, 5 and 6 go
    // on to 9, and the tab's edges 1 and 9 are kept.
    for (const auto& row : rows) {
        source.SetCursorPos(At(row.Wanted, 0));
        EXPECT_EQ(source.GetCursor().Column.Value, row.Got) << row.Wanted;
    }
}

TEST(Cursor, LeavingALineTrimsItsTrailingBlanks)
{
    TTestSource source(nullptr);
    LoadText(source, "ab\ncd");
    source.SetCursorPos(At(2, 0));
    source.InsertText("   ");
    EXPECT_EQ(source.GetLineText(0), "ab   ");
    source.MoveCursor(0, 3); // same line: kept
    EXPECT_EQ(source.GetLineText(0), "ab   ");
    source.CursorDown();
    EXPECT_EQ(source.GetLineText(0), "ab");
    // With blanks kept, text typed past the end of 'cd' is padded: x lands at column 5 after three
    // added blanks, and the blanks typed after x stay when the cursor leaves.
    source.SetKeepTrailingBlanks(true);
    source.InsertText("x  ");
    source.CursorUp();
    EXPECT_EQ(source.GetLineText(1), "cd   x  "); // padded out to the cursor
}

TEST(Cursor, WordAndLineMoves)
{
    TTestSource source(nullptr);
    LoadText(source, "alpha beta  gamma\n\nx\ny\nfour\nfive words");
    const struct {
        TTextPos From;
        void (TCustomMemoSource::*Move)();
        TTextPos To;
    } rows[] = {
        {At(0, 0), &TCustomMemoSource::WordRight, At(6, 0)},
        {At(6, 0), &TCustomMemoSource::WordRight, At(12, 0)},
        {At(17, 0), &TCustomMemoSource::WordRight, At(0, 1)},
        {At(12, 0), &TCustomMemoSource::WordLeft, At(6, 0)},
        {At(3, 0), &TCustomMemoSource::WordLeft, At(0, 0)},
        {At(0, 5), &TCustomMemoSource::WordLeft, At(4, 4)},
        {At(7, 5), &TCustomMemoSource::LineEnd, At(10, 5)},
        {At(7, 5), &TCustomMemoSource::LineStart, At(0, 5)},
        {At(3, 2), &TCustomMemoSource::DocumentEnd, At(10, 5)},
        {At(3, 2), &TCustomMemoSource::DocumentStart, At(0, 0)},
    };
    for (const auto& row : rows) {
        source.SetCursorPos(row.From);
        (source.*row.Move)();
        EXPECT_EQ(source.GetCursor(), row.To) << row.From.Column.Value << "," << row.From.Line;
    }
}

TEST(Cursor, SavedCursorFollowsEditsAndIsRestored)
{
    TTestSource source(nullptr);
    LoadText(source, "0123456789\nnext");
    // The saved copy starts at column 5; deleting two characters at column 1 moves it to 3.
    source.SetCursorPos(At(5, 0));
    auto saved = source.SaveCursor();
    source.SetCursorPos(At(1, 0));
    source.DeleteChars(2);
    EXPECT_EQ(saved->Pos, At(3, 0));
    source.SetCursorPos(At(3, 0));
    source.InsertText("ab"); // at the copy's own place: it stays before the text
    EXPECT_EQ(saved->Pos, At(3, 0));
    source.SetCursorPos(At(0, 0));
    source.BreakLine();
    EXPECT_EQ(saved->Pos, At(3, 1));
    // RestoreCursor takes ownership of the copy and puts the cursor at its tracked place.
    source.RestoreCursor(std::move(saved));
    EXPECT_EQ(source.GetCursor(), At(3, 1));
}

// A load replaces the text, so every tracked position starts over with it:
// a saved copy restored later points into the new text, not past its end.
TEST(Cursor, LoadingResetsEveryTrackedPosition)
{
    TTestSource source(nullptr);
    LoadText(source, "0123456789\nnext\nlast line");
    source.SetCursorPos(At(7, 2));
    auto saved = source.SaveCursor();
    // A TTrackedPosition made directly on the source follows the load the same way as the saved
    // cursor copy.
    TTrackedPosition other(source, At(4, 1));
    LoadText(source, "x");
    EXPECT_EQ(saved->Pos, At(0, 0));
    EXPECT_EQ(other.Pos, At(0, 0));
    // The cursor is moved off (0, 0) first, so the restore is seen to put it back there.
    source.SetCursorPos(At(1, 0));
    source.RestoreCursor(std::move(saved));
    EXPECT_EQ(source.GetCursor(), At(0, 0));
}
