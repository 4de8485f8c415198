/*
 * Tests how a text source keeps a selection: shift-arrow streams, column blocks, the column span
 * each line reports, how the block option filters the selection type, how corners follow edits,
 * and word, line and marked selections. Each test loads text through LoadText, moves or selects
 * with positions built by At(column, line), and compares the selection type and both corners
 * against expected values.
 */
#include "source_fixture.h"

#include <gtest/gtest.h>

namespace {

// TSel gathers a selection type and its two corners, with a defaulted ==, so a whole selection is
// checked in one comparison.
struct TSel {
    TSelectionType Type;
    TTextPos TopLeft, BottomRight;
    friend bool operator==(const TSel&, const TSel&) = default;
};

TSel SelOf(const TCustomMemoSource& S)
{
    return {S.GetSelectionType(), S.GetTopLeft(), S.GetBottomRight()};
}

} // namespace

TEST(Selection, ShiftArrowsGrowAndShrinkAStream)
{
    TTestSource source(nullptr);
    LoadText(source, "abcdef\nghijkl\nmnopqr");
    source.SetCursorPos(At(2, 0));
    source.SelectRight();
    EXPECT_EQ(SelOf(source), (TSel{stStream, At(2, 0), At(3, 0)}));
    source.SelectLeft(); // back over it: empty, dropped
    EXPECT_EQ(source.GetSelectionType(), stNone);
    EXPECT_EQ(source.GetCursor(), At(2, 0));

    source.SelectDown();
    source.SelectRight();
    // The anchor stays at 2,0 while the cursor goes down to 2,1 and right to 3,1.
    EXPECT_EQ(SelOf(source), (TSel{stStream, At(2, 0), At(3, 1)}));
    source.Deselect();
    source.SetCursorPos(At(3, 1));
    source.SelectRight();
    source.SelectUp(); // above the anchor: the corners change places
    EXPECT_EQ(source.GetCursor(), At(4, 0));
    EXPECT_EQ(SelOf(source), (TSel{stStream, At(4, 0), At(3, 1)}));
}

TEST(Selection, ColumnBlocksExtendByTheirMovingEdges)
{
    TTestSource source(nullptr);
    LoadText(source, "abcdef\nghijkl\nmnopqr");
    source.SetCursorPos(At(3, 0));
    source.SelectColumnDown();
    source.SelectColumnDown();
    source.SelectColumnLeft();
    source.SelectColumnLeft();
    EXPECT_EQ(SelOf(source), (TSel{stBlock, At(1, 0), At(3, 2)}));
    EXPECT_EQ(source.GetCursor(), At(1, 2));
    source.SelectColumnUp();
    EXPECT_EQ(SelOf(source), (TSel{stBlock, At(1, 0), At(3, 1)}));

    // Line columns of each kind.
    const struct {
        Integer Line, Start, End;
    } rows[] = {{0, 1, 4}, {1, 1, 4}, {2, 0, 0}};
    for (const auto& row : rows) {
        Integer start = -1, end = -1;
        source.GetSelectionOnLine(row.Line, start, end);
        EXPECT_EQ(start, row.Start) << row.Line;
        EXPECT_EQ(end, row.End) << row.Line;
    }
    EXPECT_TRUE(source.IsInSelection(At(3, 1)));
    EXPECT_FALSE(source.IsInSelection(At(4, 1)));
}

TEST(Selection, StreamColumnsPerLine)
{
    TTestSource source(nullptr);
    LoadText(source, "abcdef\nghijkl\nmnopqr\nstu");
    source.SetSelection(stStream, At(2, 0), At(3, 2));
    const struct {
        Integer Line, Start, End;
    } rows[] = {{0, 2, MaxInt}, {1, 0, MaxInt}, {2, 0, 3}, {3, 0, 0}};
    for (const auto& row : rows) {
        Integer start = -1, end = -1;
        source.GetSelectionOnLine(row.Line, start, end);
        EXPECT_EQ(start, row.Start) << row.Line;
        EXPECT_EQ(end, row.End) << row.Line;
    }
    EXPECT_TRUE(source.IsAtSelectionCorner(At(2, 0)));
    EXPECT_TRUE(source.IsAtSelectionCorner(At(3, 2)));
    EXPECT_FALSE(source.IsAtSelectionCorner(At(3, 0)));
}

// One character at 1,0 is selected as a stream. Under bkNone the selection is dropped, SelectRight
// only moves the cursor from 2,0 to 3,0, and SelectAll does nothing. Under bkBoth it covers up to
// 6,1, the end of "ghijkl".
TEST(Selection, BlockOptionFiltersTheType)
{
    TTestSource source(nullptr);
    LoadText(source, "abcdef\nghijkl");
    source.SetCursorPos(At(1, 0));
    source.SelectRight();
    source.SetBlockOption(bkBlockSel);
    EXPECT_EQ(source.GetSelectionType(), stBlock);
    source.SetBlockOption(bkStreamSel);
    EXPECT_EQ(source.GetSelectionType(), stStream);
    source.SetBlockOption(bkNone);
    EXPECT_EQ(source.GetSelectionType(), stNone);
    source.SelectRight(); // only moves
    EXPECT_EQ(source.GetSelectionType(), stNone);
    EXPECT_EQ(source.GetCursor(), At(3, 0));
    source.SelectAll();
    EXPECT_EQ(source.GetSelectionType(), stNone);
    source.SetBlockOption(bkBoth);
    source.SelectAll();
    EXPECT_EQ(SelOf(source), (TSel{stStream, At(0, 0), At(6, 1)}));
}

// With soPersistentBlocks, inserting "xy" at the stream's start shifts both corners right by 2,
// and a break above moves the stream down a line. A block keeps its corners through the same
// break.
TEST(Selection, StreamCornersFollowEditsBlockCornersStay)
{
    TTestSource source(nullptr);
    Options(source, {soPersistentBlocks});
    LoadText(source, "0123456789\nabcdefghij\nklmnop");
    source.SetSelection(stStream, At(2, 1), At(4, 1));
    source.SetCursorPos(At(2, 1));
    source.InsertText("xy");
    EXPECT_EQ(SelOf(source), (TSel{stStream, At(4, 1), At(6, 1)}));
    source.SetCursorPos(At(6, 1)); // text at the end edge does not join it
    source.InsertText("z");
    EXPECT_EQ(SelOf(source), (TSel{stStream, At(4, 1), At(6, 1)}));
    source.SetCursorPos(At(0, 0));
    source.BreakLine();
    EXPECT_EQ(SelOf(source), (TSel{stStream, At(4, 2), At(6, 2)}));

    source.SetSelection(stBlock, At(2, 1), At(4, 2));
    source.SetCursorPos(At(0, 0));
    source.BreakLine();
    EXPECT_EQ(SelOf(source), (TSel{stBlock, At(2, 1), At(4, 2)}));
}

TEST(Selection, WordAndLineSelections)
{
    TTestSource source(nullptr);
    LoadText(source, "one two three\nnext");
    source.SetCursorPos(At(5, 0));
    source.SelectWord();
    EXPECT_EQ(SelOf(source), (TSel{stStream, At(4, 0), At(7, 0)}));
    EXPECT_EQ(source.GetCursor(), At(7, 0));
    source.SelectLine();
    EXPECT_EQ(SelOf(source), (TSel{stStream, At(0, 0), At(0, 1)}));
    source.Deselect();
    source.SetCursorPos(At(2, 0));
    source.MarkBlockBegin();
    source.SetCursorPos(At(2, 1));
    source.MarkBlockEnd();
    EXPECT_EQ(SelOf(source), (TSel{stStream, At(2, 0), At(2, 1)}));
    source.GotoBlockBegin();
    EXPECT_EQ(source.GetCursor(), At(2, 0));
}
