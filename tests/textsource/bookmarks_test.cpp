/*
 * Exercises numbered bookmarks, per-line state bits and highlights, and the collapsible blocks
 * that hide lines of a TTestSource filled through LoadText. Each test builds its own source and
 * places the cursor with At(column, line), so every expectation follows from the loaded text and
 * the steps before it. Views are attached through TRecordingView, and its recorded notices show
 * which calls reach them. The helpers MakeBlocks and Hidden set up a fixed block layout and read
 * back the hidden line indexes in order.
 */
#include "source_fixture.h"

#include <gtest/gtest.h>

TEST(Bookmarks, SetToggleGotoAndPositions)
{
    TTestSource source(nullptr);
    LoadText(source, "zero\none\ntwo\nthree");
    source.SetCursorPos(At(1, 0));
    source.SetBookmark(3);
    source.SetCursorPos(At(2, 2));
    source.SetBookmark(3); // moves it
    TTextPos p;
    ASSERT_TRUE(source.GetBookmarkPos(3, p));
    EXPECT_EQ(p, At(2, 2));
    EXPECT_EQ(source.GetBookmarks().Count(), 1);
    // Bookmark 0 was never set: the call returns false and still writes (-1, -1) into p.
    EXPECT_FALSE(source.GetBookmarkPos(0, p));
    EXPECT_EQ(p, At(-1, -1));

    source.ToggleBookmark(5); // set on line 2
    source.ToggleBookmark(5); // same line: gone
    EXPECT_FALSE(source.GetBookmarkPos(5, p));
    source.ToggleBookmark(5);
    source.SetCursorPos(At(0, 3));
    source.ToggleBookmark(5); // another line: moved here
    ASSERT_TRUE(source.GetBookmarkPos(5, p));
    EXPECT_EQ(p, At(0, 3));

    EXPECT_EQ(source.GetBookmarkAtLine(2), 3);
    EXPECT_EQ(source.GetBookmarkAtLine(9), 0);
    // Bookmark 3 is at column 2, so the column range 0..2 misses it and 0..3 finds it: the end
    // column is not part of the range.
    EXPECT_EQ(source.GetBookmarkInRange(2, 0, 2), 0);
    EXPECT_EQ(source.GetBookmarkInRange(2, 0, 3), 3);

    TRecordingView view;
    source.AddNotifier(false, view.Proc());
    source.GotoBookmark(3);
    EXPECT_EQ(source.GetCursor(), At(2, 2));
    source.GotoBookmark(3); // already there: still a jump for the views
    // The second GotoBookmark leaves the cursor where it is, yet it still sends a notice, and that
    // notice has bit 0x1 set.
    ASSERT_EQ(view.Notices.size(), 2u);
    EXPECT_TRUE(view.Notices[1].State & 0x1u);
}

TEST(Bookmarks, FollowTheEdits)
{
    TTestSource source(nullptr);
    LoadText(source, "abcdef\nline\nlast");
    // The mark starts at column 3 of 'abcdef', on the 'd'.
    source.SetCursorPos(At(3, 0));
    source.SetBookmark(1);
    const struct {
        const char* Name;
        TTextPos Cursor;
        void (*Edit)(TCustomMemoSource&);
        TTextPos Mark;
    } rows[] = {
        {"typing before", At(1, 0), [](TCustomMemoSource& S) { S.InsertText("xy"); }, At(5, 0)},
        {"typing after", At(6, 0), [](TCustomMemoSource& S) { S.InsertText("zz"); }, At(5, 0)},
        {"deleting before", At(0, 0), [](TCustomMemoSource& S) { S.DeleteChars(2); }, At(3, 0)},
        {"break before", At(1, 0), [](TCustomMemoSource& S) { S.BreakLine(); }, At(2, 1)},
        {"line above", At(0, 0), [](TCustomMemoSource& S) { S.BreakLine(); }, At(2, 2)},
        {"join", At(1, 1), [](TCustomMemoSource& S) { S.JoinLines(); }, At(3, 1)},
    };
    for (const auto& row : rows) {
        source.SetCursorPos(row.Cursor);
        row.Edit(source);
        TTextPos p;
        source.GetBookmarkPos(1, p);
        // Joined prints the whole text next to the row name when a row fails.
        EXPECT_EQ(p, row.Mark) << row.Name << " " << Joined(source);
    }
}

TEST(Bookmarks, TypingBlanksAtTheLineEndShiftsMarksBeyondIt)
{
    TTestSource source(nullptr);
    LoadText(source, "abc");
    // Column 6 lies three columns past the end of 'abc'; both the bookmark and the saved cursor
    // copy are placed there.
    source.SetCursorPos(At(6, 0));
    source.SetBookmark(2);
    auto tracked = source.SaveCursor();
    source.SetCursorPos(At(3, 0));
    // The two blanks typed at column 3 come before column 6, so both tracked positions move on by
    // two, to 8.
    source.InsertText("  ");
    TTextPos p;
    source.GetBookmarkPos(2, p);
    EXPECT_EQ(p, At(8, 0));
    EXPECT_EQ(tracked->Pos, At(8, 0));
}

TEST(LineStates, BitsAndHighlightsRepaintOnly)
{
    TTestSource source(nullptr);
    LoadText(source, "a\nb\nc");
    TRecordingView view;
    source.AddNotifier(false, view.Proc());
    source.SetLineState(1, 3, true);
    source.SetLineState(1, 0, true);
    source.SetLineState(9, 3, true); // out of range: ignored
    EXPECT_TRUE(source.HasLineState(1, 3));
    EXPECT_FALSE(source.HasLineState(2, 3));
    ASSERT_EQ(view.Notices.size(), 2u);
    EXPECT_EQ(view.Notices[0], (TNotice{1, 1, 0x8u}));
    // Clearing bit 3 leaves bit 0 of the same line set.
    source.SetLineState(1, 3, false);
    EXPECT_FALSE(source.HasLineState(1, 3));
    EXPECT_TRUE(source.HasLineState(1, 0));
    source.SetLineHighlight(2, 4);
    EXPECT_EQ(source.GetLineHighlight(2), 4);
    EXPECT_EQ(view.Notices.back(), (TNotice{2, 2, 0x8u}));
    // None of these state and highlight calls marks the document modified.
    EXPECT_FALSE(source.GetModified());
}

TEST(LineStates, TemporaryHighlightLastsUntilTheNextChange)
{
    TTestSource source(nullptr);
    LoadText(source, "a\nb\nc");
    // The stored highlight 2 is covered by the temporary 7 only until the cursor moves, after
    // which 2 shows again.
    source.SetLineHighlight(1, 2);
    source.SetTempHighlight(1, 7);
    EXPECT_EQ(source.GetLineHighlight(1), 7);
    source.SetCursorPos(At(0, 2));
    EXPECT_EQ(source.GetLineHighlight(1), 2);

    // A highlight stored on the line meanwhile is the one that stays.
    source.SetTempHighlight(1, 7);
    // GetLineHighlight reads the stored 5 at once, before any cursor move ends the temporary one.
    source.SetLineHighlight(1, 5);
    EXPECT_EQ(source.GetLineHighlight(1), 5);
    source.SetCursorPos(At(0, 0));
    EXPECT_EQ(source.GetLineHighlight(1), 5);
}

namespace {

// Lines 0..7: header 1 with children 2..6, nested header 3 with children 4..5.
void MakeBlocks(TTestSource& Source)
{
    LoadText(Source, "0\n1\n2\n3\n4\n5\n6\n7");
    for (Integer line = 2; line <= 6; ++line)
        Source.MakeBlockChild(line);
    Source.SetBlockState(1, lbExpanded);
    Source.SetBlockState(3, lbCollapsed);
}

// Copies the hidden line indexes in the order GetHiddenLines holds them, so comparisons also check
// that order.
std::vector<Integer> Hidden(const TCustomMemoSource& Source)
{
    std::vector<Integer> out;
    for (Integer i = 0; i < Source.GetHiddenLines().Count(); ++i)
        out.push_back(Source.GetHiddenLines()[i]);
    return out;
}

} // namespace

TEST(HiddenLines, CollapseAndExpandNestedBlocks)
{
    TTestSource source(nullptr);
    MakeBlocks(source);
    EXPECT_EQ(Hidden(source), (std::vector<Integer>{4, 5, 6}));
    // Collapsing header 1 hides 2 to 6, the nested header included; expanding it shows every line,
    // and header 3 then reports lbExpanded too.
    source.SetBlockState(1, lbCollapsed);
    EXPECT_EQ(Hidden(source), (std::vector<Integer>{2, 3, 4, 5, 6}));
    source.SetBlockState(1, lbExpanded);
    EXPECT_TRUE(Hidden(source).empty());
    EXPECT_EQ(source.GetBlockState(3), lbExpanded);

    // A header that stops being one gives its lines back.
    source.SetBlockState(1, lbCollapsed);
    source.SetBlockState(1, lbNone);
    EXPECT_TRUE(Hidden(source).empty());
    EXPECT_EQ(source.GetLineItem(2)->HasFlag(lfBlockChild), false);
    source.SetBlockState(1, lbCollapsed);
    EXPECT_TRUE(Hidden(source).empty());
}

TEST(HiddenLines, MappingAndShifting)
{
    TTestSource source(nullptr);
    LoadText(source, "0\n1\n2\n3\n4\n5\n6");
    source.MakeBlockChild(2);
    source.MakeBlockChild(3);
    source.SetBlockState(1, lbCollapsed);
    EXPECT_EQ(Hidden(source), (std::vector<Integer>{2, 3}));
    EXPECT_EQ(source.LineToVisibleLine(5), 3);
    EXPECT_EQ(source.VisibleLineToLine(2), 4);
    EXPECT_EQ(source.VisibleLineToLine(1), 1);

    source.SetCursorPos(At(0, 0));
    source.BreakLine(); // above the block: it moves down
    EXPECT_EQ(Hidden(source), (std::vector<Integer>{3, 4}));
    source.SetCursorPos(At(1, 0));
    source.JoinLines();
    EXPECT_EQ(Hidden(source), (std::vector<Integer>{2, 3}));

    // Setting the cursor onto a hidden line opens its block.
    source.SetCursorPos(At(0, 3));
    EXPECT_TRUE(Hidden(source).empty());
    EXPECT_EQ(source.GetBlockState(1), lbExpanded);
}

TEST(HiddenLines, SplittingABlockLineMakesAChild)
{
    TTestSource source(nullptr);
    MakeBlocks(source);
    source.SetCursorPos(At(1, 2));
    source.BreakLine();
    EXPECT_TRUE(source.GetLineItem(3)->HasFlag(lfBlockChild));
    EXPECT_EQ(Hidden(source), (std::vector<Integer>{5, 6, 7}));
}
