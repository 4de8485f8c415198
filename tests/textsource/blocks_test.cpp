/*
 * Tests the text source's block operations: deleting stream and column selections, inserting,
 * moving and copying blocks, and the clipboard round trip. The clipboard tests cover the
 * column-block mark, line splitting, tab handling and the paste handler. Positions are written
 * At(column, line), and Joined shows the lines separated by '|'.
 */
#include "source_fixture.h"

#include "platform/classes/clipboard.h"
#include "platform/classes/string_list.h"
#include "textsource/clipboard_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

TEST(Blocks, DeletingAStreamOverSeveralLines)
{
    TTestSource source(nullptr);
    LoadText(source, "line0\nline1\nabcdefg\nmid3\nmid4\nXYZW\nend");
    source.SetLineState(4, 2, true);
    source.SetSelection(stStream, At(3, 2), At(1, 5));
    source.DeleteSelection();
    EXPECT_EQ(Joined(source), "line0|line1|abcYZW|end");
    EXPECT_EQ(source.GetCursor(), At(3, 2));
    EXPECT_EQ(source.GetSelectionType(), stNone);
    EXPECT_TRUE(source.HasLineState(2, 2)); // a deleted line's marks stay with the text joined in its place
    source.Undo();
    EXPECT_EQ(Joined(source), "line0|line1|abcdefg|mid3|mid4|XYZW|end");
    EXPECT_EQ(source.GetCursor(), At(0, 0)); // where it was before the deletion
}

TEST(Blocks, DeletingAColumnBlockTakesWholeTabs)
{
    TTestSource source(nullptr);
    Options(source, {soUseTabCharacter});
    LoadText(source, "ab\tcd\nabcdefghijkl"); // the tab covers columns 2..8
    // The block starts inside the tab, so the whole tab goes along with "c". On the second line,
    // "efghij" goes.
    source.SetSelection(stBlock, At(4, 0), At(9, 1));
    source.DeleteSelection();
    EXPECT_EQ(Joined(source), "abd|abcdkl");
    source.Undo();
    EXPECT_EQ(Joined(source), "ab\tcd|abcdefghijkl");
}

TEST(Blocks, InsertTextBlockKeepsTheSelection)
{
    TTestSource source(nullptr);
    Options(source, {soPersistentBlocks});
    LoadText(source, "one\ntwo");
    source.SetSelection(stStream, At(0, 1), At(2, 1));
    source.SetCursorPos(At(1, 0));
    source.InsertTextBlock("XY");
    EXPECT_EQ(Joined(source), "oXYne|two");
    EXPECT_EQ(source.GetCursor(), At(3, 0));
    EXPECT_EQ(source.GetSelectionType(), stStream);
    EXPECT_EQ(source.GetTopLeft(), At(0, 1));
    EXPECT_EQ(source.GetBottomRight(), At(2, 1));
}

TEST(Blocks, InsertGuidWritesARegistryForm)
{
    TTestSource source(nullptr);
    LoadText(source, "");
    source.InsertGuid();
    const std::string text(source.GetLineText(0));
    // 42 characters are the prefix "['{", the 36 characters of the GUID and the suffix "}']".
    // Index 11 is 3 plus the GUID's first 8 hex digits, which is the first hyphen.
    ASSERT_EQ(text.size(), 42u);
    EXPECT_EQ(text.substr(0, 3), "['{");
    EXPECT_EQ(text.substr(39), "}']");
    EXPECT_EQ(text[11], '-');
}

TEST(Blocks, MoveAndCopyToTheCursor)
{
    TTestSource source(nullptr);
    Options(source, {soPersistentBlocks});
    LoadText(source, "abcdef\nghij");
    source.SetSelection(stStream, At(1, 0), At(3, 0));
    source.SetCursorPos(At(2, 0));
    // The cursor at column 2 lies inside the selected columns 1 to 3, so the move is refused and
    // the text stays unchanged.
    EXPECT_FALSE(source.MoveBlockToCursor());
    EXPECT_EQ(Joined(source), "abcdef|ghij");
    source.SetCursorPos(At(2, 1));
    EXPECT_TRUE(source.MoveBlockToCursor());
    EXPECT_EQ(Joined(source), "adef|ghbcij");
    source.Undo();
    EXPECT_EQ(Joined(source), "abcdef|ghij");
    source.SetSelection(stStream, At(1, 0), At(3, 0));
    // Column 6 is the end of "abcdef", so the copy appends "bc" there.
    source.SetCursorPos(At(6, 0));
    EXPECT_TRUE(source.CopyBlockToCursor());
    EXPECT_EQ(Joined(source), "abcdefbc|ghij");
}

TEST(Blocks, MovingABlockKeepsNulBytes)
{
    TTestSource source(nullptr);
    Options(source, {soPersistentBlocks});
    // The explicit length keeps the NUL inside the line. The selection "a\0b" is moved after
    // "xyz".
    LoadText(source, std::string("a\0b-\nxyz", 8));
    source.SetSelection(stStream, At(0, 0), At(3, 0));
    source.SetCursorPos(At(3, 1));
    EXPECT_TRUE(source.MoveBlockToCursor());
    EXPECT_EQ(source.GetLineText(1), std::string("xyza\0b", 6));
}

class ClipboardTest : public ::testing::Test {
protected:
    // Clearing the clipboard state means a column mark left by an earlier test is not seen. Source
    // is shared by each test's steps and reloaded with LoadText.
    void SetUp() override { ResetClipboard(); }
    TTestSource Source{nullptr};
};

TEST_F(ClipboardTest, ColumnBlocksComeBackAsColumnBlocksWhileTheClipboardIsUnchanged)
{
    LoadText(Source, "abcd\nefgh\nijkl\nmnop");
    Source.SetSelection(stBlock, At(1, 0), At(2, 1));
    Source.CopyToClipboard();
    EXPECT_EQ(Clipboard().GetAsText(), "bc\r\nfg");
    EXPECT_TRUE(GetClipboardColumnBlock());
    Source.SetCursorPos(At(0, 2));
    Source.PasteFromClipboard();
    // A column block that reaches the last line opens a new one below it.
    EXPECT_EQ(Joined(Source), "abcd|efgh|bcijkl|fgmnop|");
    EXPECT_EQ(Source.GetSelectionType(), stNone); // pasting leaves no block behind

    // The same text from outside carries no mark, so it pastes as a stream: "bc" becomes a line of
    // its own, and "fg" joins the front of "abcd".
    InjectForeignClipboardText("bc\r\nfg");
    EXPECT_FALSE(GetClipboardColumnBlock());
    Source.SetCursorPos(At(0, 0));
    Source.PasteFromClipboard();
    EXPECT_EQ(Joined(Source), "bc|fgabcd|efgh|bcijkl|fgmnop|");

    // Changed by this application too: the old mark is not trusted.
    Source.SetSelection(stBlock, At(0, 0), At(0, 1));
    Source.CopyToClipboard();
    Clipboard().SetAsText("x\r\ny");
    EXPECT_FALSE(GetClipboardColumnBlock());
}

TEST_F(ClipboardTest, PastingLinesAndUndoingIt)
{
    struct Row {
        const char* Text;
        const char* Clip;
        TTextPos Cursor, CursorAfter;
        const char* Pasted;
    };
    const Row rows[] = {
        {"start\nend", "one\r\ntwo\r\n", At(0, 1), At(0, 3), "start|one|two|end"},
        {"ab\ncd", "1\r\n2\r\n3\r\n4", At(1, 0), At(1, 3), "a1|2|3|4b|cd"},
    };
    for (const Row& r : rows) {
        LoadText(Source, r.Text);
        const std::string original = Joined(Source);
        InjectForeignClipboardText(r.Clip);
        Source.SetCursorPos(r.Cursor);
        Source.PasteFromClipboard();
        EXPECT_EQ(Joined(Source), r.Pasted);
        EXPECT_EQ(Source.GetCursor(), r.CursorAfter) << r.Pasted;
        Source.Undo();
        EXPECT_EQ(Joined(Source), original);
    }
}

// The middle lines of a stream go on the clipboard whole, the end lines cut
// at the selection; stored tabs stay tabs.
TEST_F(ClipboardTest, CopiesKeepStoredTabsAndCutTheEndLines)
{
    struct Row {
        TSelectionType Type;
        TTextPos From, To;
        const char* Clip;
    };
    const Row rows[] = {
        {stStream, At(1, 0), At(2, 2), "b\tc\r\nd\te\r\nfg"},
        {stStream, At(0, 0), At(0, 2), "ab\tc\r\nd\te\r\n"},
        {stStream, At(0, 1), At(3, 3), "d\te\r\nfgh\r\nij "},
        {stStream, At(1, 2), At(2, 2), "g"},
        {stBlock, At(1, 2), At(2, 3), "gh\r\nj "},
    };
    Options(Source, {soUseTabCharacter});
    for (const Row& r : rows) {
        LoadText(Source, "ab\tc\nd\te\nfgh\nij  k");
        Source.SetSelection(r.Type, r.From, r.To);
        Source.CopyToClipboard();
        EXPECT_EQ(Clipboard().GetAsText(), r.Clip);
        EXPECT_EQ(GetClipboardColumnBlock(), r.Type == stBlock) << r.Clip;
    }
}

// Every kind of line break splits a pasted text; tabs are expanded unless
// the document keeps them, and a handler sees the same lines.
TEST_F(ClipboardTest, PastedTextSplitsAtEveryBreakAndExpandsTabs)
{
    struct Row {
        const char* Clip;
        bool KeepTabs;
        bool Handler;
        const char* Pasted;
    };
    const Row rows[] = {
        {"a\rb\n\nc\td\r\ne", false, false, "a|b||c        d|ex"},
        {"a\rb\n\nc\td\r\ne", true, false, "a|b||c\td|ex"},
        {"a\rb\n\nc\td\r\ne", false, true, "a|b||c        d|ex"},
        {"\t1\r\n2\t\r\n", false, false, "        1|2|x"},
        {"one\r", true, true, "one|x"},
    };
    for (const Row& r : rows) {
        TTestSource source(nullptr);
        LoadText(source, "x");
        if (r.KeepTabs)
            Options(source, {soUseTabCharacter}, {});
        InjectForeignClipboardText(r.Clip);
        std::vector<std::string> seen;
        // A fresh source and handler are made for each row, so a binding never carries over to the
        // next row.
        struct THandler {
            std::vector<std::string>& Seen;
            void Paste(TObject*, TStrings* Lines)
            {
                for (Integer i = 0; i < Lines->GetCount(); ++i)
                    Seen.push_back(Lines->Get(i));
            }
        } handler{seen};
        if (r.Handler)
            source.OnPasteFromClipboard = TStringsEvent::Bind<&THandler::Paste>(&handler);
        source.PasteFromClipboard();
        EXPECT_EQ(Joined(source), r.Pasted) << r.Clip;
        // The handler should see one line for each line of the result, counting the last piece
        // that joined "x".
        const std::size_t lines = std::size_t(std::ranges::count(std::string_view(r.Pasted), '|')) + 1;
        EXPECT_EQ(seen.size(), r.Handler ? lines : 0u) << r.Clip;
        source.Undo();
        EXPECT_EQ(Joined(source), "x") << r.Clip;
    }
}

TEST_F(ClipboardTest, CutAndCopyWithoutASelection)
{
    LoadText(Source, "text");
    InjectForeignClipboardText("keep");
    // With no selection and soForceCutCopy passed in the second set, copy leaves the outside text
    // on the clipboard, and cut changes no text.
    Options(Source, {}, {soForceCutCopy});
    Source.CopyToClipboard();
    EXPECT_EQ(Clipboard().GetAsText(), "keep");
    Source.CutToClipboard();
    EXPECT_FALSE(Source.CanPaste());
    EXPECT_EQ(Joined(Source), "text");

    // Columns 1 to 3 of "text" are "ex", and cutting them leaves "tt".
    Source.SetSelection(stStream, At(1, 0), At(3, 0));
    Source.CutToClipboard();
    EXPECT_EQ(Joined(Source), "tt");
    EXPECT_EQ(Clipboard().GetAsText(), "ex");
}

TEST_F(ClipboardTest, CutKeepsWhatPlainTextCannotCarry)
{
    // Plain text stops at the NUL, so the clipboard gets only "ab". The cut then leaves the line
    // whole rather than lose "\0cd".
    LoadText(Source, std::string("ab\0cd", 5));
    Source.SetSelection(stStream, At(0, 0), At(5, 0));
    Source.CutToClipboard();
    EXPECT_EQ(Clipboard().GetAsText(), "ab");
    EXPECT_EQ(Source.GetLineText(0), std::string("ab\0cd", 5));
}

TEST_F(ClipboardTest, PasteHandlerMayChangeTheLines)
{
    LoadText(Source, "x");
    InjectForeignClipboardText("abc");
    struct THandler {
        // The handler rewrites the lines before they are inserted. The paste uses the changed
        // line, placed before "x" at the cursor.
        void Paste(TObject*, TStrings* Lines) { Lines->Put(0, "ABC"); }
    } handler;
    Source.OnPasteFromClipboard = TStringsEvent::Bind<&THandler::Paste>(&handler);
    Source.PasteFromClipboard();
    EXPECT_EQ(Source.GetLineText(0), "ABCx");
}
