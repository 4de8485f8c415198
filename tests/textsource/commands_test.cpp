/*
 * Tests the editing commands of TTestSource: backspace and the delete commands, tab and back tab
 * with and without a selection, Enter with auto indent, case and indent transforms on blocks and
 * words, typing over a selection and clearing the text. Most tests load text through LoadText,
 * place the cursor with At(column, line), run one command and compare Joined, which shows the
 * lines joined by '|', together with the cursor. Several tables hold pointers to TCustomMemoSource
 * member functions, so each row runs a different command on a fresh source. Undo is checked after
 * many commands, one call for each command.
 */
#include "source_fixture.h"

#include <gtest/gtest.h>

TEST(Commands, BackspaceVariants)
{
    const struct {
        const char* Name;
        const char* Text;
        TTextPos Cursor;
        bool Tabs;
        const char* After;
        TTextPos CursorAfter;
    } rows[] = {
        {"one character", "abc", At(2, 0), false, "ac", At(1, 0)},
        {"back-unindent", "    word|        x", At(8, 1), false, "    word|    x", At(4, 1)},
        {"after a tab", "a\tb", At(9, 0), true, "ab", At(1, 0)},
        {"join", "ab|cd", At(0, 1), false, "abcd", At(2, 0)},
        {"beyond the line end", "ab", At(5, 0), false, "ab", At(4, 0)},
    };
    // Each row gets a fresh source; '|' in the row's text stands for a line break.
    for (const auto& row : rows) {
        TTestSource source(nullptr);
        if (row.Tabs)
            Options(source, {soUseTabCharacter});
        std::string text = row.Text;
        std::replace(text.begin(), text.end(), '|', '\n');
        // Trailing blanks are kept only while loading, so rows with blanks at a line end start
        // with them, and the backspace itself runs with trimming on.
        source.SetKeepTrailingBlanks(true);
        LoadText(source, text);
        source.SetKeepTrailingBlanks(false);
        source.SetCursorPos(row.Cursor);
        // In the back-unindent row the cursor follows eight leading blanks and the line above is
        // indented by four, so four blanks go; in the tab row column 9 follows the tab over
        // columns 1 to 8, and the whole tab goes; past the end of 'ab' the text stays and the
        // cursor only steps from 5 to 4.
        source.Backspace();
        EXPECT_EQ(Joined(source), row.After) << row.Name;
        EXPECT_EQ(source.GetCursor(), row.CursorAfter) << row.Name;
    }
}

TEST(Commands, BackspaceJoinsOntoALineEndingInBlanks)
{
    TTestSource source(nullptr);
    source.SetKeepTrailingBlanks(true);
    LoadText(source, "ab  \ncd");
    source.SetKeepTrailingBlanks(false);
    source.SetCursorPos(At(0, 1));
    // Joining onto 'ab  ' drops its two trailing blanks, so the cursor lands at column 2, right
    // after 'ab'.
    source.Backspace();
    EXPECT_EQ(Joined(source), "abcd");
    EXPECT_EQ(source.GetCursor(), At(2, 0));
    source.Undo();
    // The cursor goes back down, and the line it leaves loses its blanks.
    EXPECT_EQ(Joined(source), "ab|cd");
    EXPECT_EQ(source.GetCursor(), At(0, 1));
}

TEST(Commands, DeleteFamily)
{
    const struct {
        const char* Name;
        TTextPos Cursor;
        void (TCustomMemoSource::*Command)();
        const char* After;
    } rows[] = {
        {"char", At(1, 0), &TCustomMemoSource::DeleteChar, "oe two|three"},
        {"char at end joins", At(7, 0), &TCustomMemoSource::DeleteChar, "one twothree"},
        {"line", At(3, 0), &TCustomMemoSource::DeleteLine, "three"},
        {"to line end", At(3, 0), &TCustomMemoSource::DeleteToLineEnd, "one|three"},
        {"to line start", At(4, 0), &TCustomMemoSource::DeleteToLineStart, "two|three"},
        {"word right", At(0, 0), &TCustomMemoSource::DeleteWordRight, "two|three"},
        {"word left", At(7, 0), &TCustomMemoSource::DeleteWordLeft, "one |three"},
        {"to next word", At(1, 0), &TCustomMemoSource::DeleteToNextWord, "otwo|three"},
        {"to next word at end", At(7, 0), &TCustomMemoSource::DeleteToNextWord, "one twothree"},
    };
    // Every row starts from 'one two' over 'three' and is undone by one Undo: from column 0
    // DeleteWordRight takes 'one ' with its blank, DeleteWordLeft from 7 takes 'two',
    // DeleteToNextWord from 1 takes 'ne ', and at the line end both DeleteChar and
    // DeleteToNextWord join the lines.
    for (const auto& row : rows) {
        TTestSource source(nullptr);
        LoadText(source, "one two\nthree");
        source.SetCursorPos(row.Cursor);
        (source.*row.Command)();
        EXPECT_EQ(Joined(source), row.After) << row.Name;
        source.Undo();
        EXPECT_EQ(Joined(source), "one two|three") << row.Name;
    }
}

TEST(Commands, TabStopsAndSmartTab)
{
    TTestSource source(nullptr);
    // With smart tab off, the tab key on the empty line fills nine blanks from column 0, reaching
    // the next stop at column 9.
    Options(source, {}, {soSmartTab});
    LoadText(source, "    word next\n\n");
    source.SetCursorPos(At(0, 1));
    source.TabKey();
    EXPECT_EQ(source.GetLineText(1), std::string(9, ' '));
    EXPECT_EQ(source.GetCursor(), At(9, 1));
    source.Undo();

    // With smart tab on, the stops come from the line above, '    word next': first its
    // indentation at column 4, then the start of 'next' at column 9.
    Options(source, {soSmartTab});
    source.SetCursorPos(At(0, 1));
    source.TabKey(); // into the indentation above
    EXPECT_EQ(source.GetCursor(), At(4, 1));
    source.TabKey(); // to the next word above
    EXPECT_EQ(source.GetCursor(), At(9, 1));

    // With tab characters the key inserts one tab, and x then stands at column 9.
    TTestSource tabs(nullptr);
    Options(tabs, {soUseTabCharacter});
    LoadText(tabs, "x");
    tabs.TabKey();
    EXPECT_EQ(tabs.GetLineText(0), "\tx");
    EXPECT_EQ(tabs.GetCursor(), At(9, 0));

    source.SelectOverwriteMode();
    source.SetCursorPos(At(0, 0));
    source.TabKey(); // overwrite mode: only moves
    EXPECT_EQ(source.GetLineText(0), "    word next");
    EXPECT_EQ(source.GetCursor(), At(9, 0));
    source.SelectInsertMode();
}

TEST(Commands, TabAndBackTabOnABlock)
{
    TTestSource source(nullptr);
    Options(source, {soPersistentBlocks}, {soSmartTab});
    LoadText(source, "a\nb\nc\nd");
    source.SetLineState(1, 4, true);
    source.SetSelection(stStream, At(0, 0), At(1, 2));
    source.TabKey();
    EXPECT_EQ(Joined(source), "         a|         b|         c|d");
    EXPECT_TRUE(source.HasLineState(1, 4)); // rewritten in place
    source.SetSelection(stStream, At(0, 0), At(10, 2));
    source.BackTabKey();
    EXPECT_EQ(Joined(source), "a|b|c|d");
    source.Undo();
    source.Undo();
    EXPECT_EQ(Joined(source), "a|b|c|d");
    EXPECT_TRUE(source.HasLineState(1, 4));

    // Shift+Tab without a block steps back to the previous stop.
    source.Deselect();
    source.SetCursorPos(At(12, 3));
    // From column 12 the previous stop is 9.
    source.BackTabKey();
    EXPECT_EQ(source.GetCursor(), At(9, 3));
}

TEST(Commands, EnterWithAutoIndent)
{
    const struct {
        TTextPos Cursor;
        const char* After;
        Integer Column;
    } rows[] = {
        {At(1, 0), " |  abc", 1},
        {At(3, 0), "  a|  bc", 2},
        {At(0, 0), "|  abc", 0},
    };
    for (const auto& row : rows) {
        TTestSource source(nullptr);
        source.SetKeepTrailingBlanks(true);
        LoadText(source, "  abc");
        source.SetCursorPos(row.Cursor);
        source.EnterKey();
        EXPECT_EQ(Joined(source), row.After) << row.Cursor.Column.Value;
        EXPECT_EQ(source.GetCursor(), At(row.Column, 1)) << row.Cursor.Column.Value;
    }
}

TEST(Commands, EnterFillsWithTabsAndOverwriteDoesNotSplit)
{
    TTestSource source(nullptr);
    Options(source, {soUseTabCharacter, soOptimalFill});
    LoadText(source, "\tfoo");
    // Column 12 is the end of '\tfoo', with the tab up to column 8 and 'foo' at 9 to 11; the new
    // line's nine columns of indentation become one tab, and the cursor sits at 9.
    source.SetCursorPos(At(12, 0));
    source.EnterKey();
    EXPECT_EQ(source.GetLineText(1), "\t");
    EXPECT_EQ(source.GetCursor(), At(9, 1));

    TTestSource over(nullptr);
    LoadText(over, "abc\ndef");
    // In overwrite mode Enter leaves the line whole and only takes the cursor to the start of the
    // next line.
    over.SelectOverwriteMode();
    over.SetCursorPos(At(1, 0));
    over.EnterKey();
    over.SelectInsertMode();
    EXPECT_EQ(Joined(over), "abc|def");
    EXPECT_EQ(over.GetCursor(), At(0, 1));
}

TEST(Commands, BlockTransformsKeepEachLinesMarks)
{
    const struct {
        const char* Name;
        void (TCustomMemoSource::*Command)();
        const char* After;
    } rows[] = {
        {"upper", &TCustomMemoSource::UpperCaseBlock, "aBC X|ONE|Two"},
        {"lower", &TCustomMemoSource::LowerCaseBlock, "abc x|one|Two"},
        {"toggle", &TCustomMemoSource::ToggleCaseBlock, "aBc X|OnE|Two"},
        {"indent", &TCustomMemoSource::IndentBlock, "a bC x| oNe|Two"},
        {"quote", &TCustomMemoSource::QuoteBlock, "a>bC x|>oNe|Two"},
    };
    for (const auto& row : rows) {
        TTestSource source(nullptr);
        Options(source, {soPersistentBlocks});
        LoadText(source, "abC x\noNe\nTwo");
        source.SetLineState(1, 1, true);
        source.SetLineHighlight(1, 3);
        source.SetSelection(stStream, At(1, 0), At(0, 2)); // ends at column 0
        source.SetCursorPos(At(2, 2));
        (source.*row.Command)();
        EXPECT_EQ(Joined(source), row.After) << row.Name;
        EXPECT_TRUE(source.HasLineState(1, 1)) << row.Name;
        EXPECT_EQ(source.GetLineHighlight(1), 3) << row.Name;
        EXPECT_EQ(source.GetCursor(), At(2, 2)) << row.Name;
        source.Undo();
        EXPECT_EQ(Joined(source), "abC x|oNe|Two") << row.Name;
        EXPECT_TRUE(source.HasLineState(1, 1)) << row.Name;
    }
}

TEST(Commands, UnindentRemovesLeadingBlanksOnly)
{
    TTestSource source(nullptr);
    Options(source, {soPersistentBlocks});
    // Unindent takes at most two leading blanks per line: '    a' loses two, ' a b' its one, and
    // 'x  y' has none, so its inner blanks stay.
    source.SetBlockIndent(2);
    LoadText(source, "    a\n a b\nx  y");
    source.SetSelection(stBlock, At(0, 0), At(4, 2));
    source.UnindentBlock();
    EXPECT_EQ(Joined(source), "  a|a b|x  y");
}

TEST(Commands, ColumnBlockTransformsKeepStoredTabsOutsideIt)
{
    TTestSource source(nullptr);
    Options(source, {soUseTabCharacter, soPersistentBlocks});
    LoadText(source, "\tabc\n\tdef");
    source.SetSelection(stBlock, At(9, 0), At(10, 1));
    source.UpperCaseBlock();
    EXPECT_EQ(Joined(source), "\tABc|\tDEf");
}

TEST(Commands, WordCaseCommands)
{
    const struct {
        void (TCustomMemoSource::*Command)();
        const char* After;
    } rows[] = {
        {&TCustomMemoSource::CapitalizeWord, "say hELLO|Hello"},
        {&TCustomMemoSource::UpperCaseWord, "say hELLO|HELLO"},
        {&TCustomMemoSource::LowerCaseWord, "say hELLO|hello"},
    };
    for (const auto& row : rows) {
        TTestSource source(nullptr);
        LoadText(source, "say hELLO\nhELLO");
        source.SetCursorPos(At(2, 1));
        (source.*row.Command)();
        EXPECT_EQ(Joined(source), row.After);
        EXPECT_EQ(source.GetCursor(), At(2, 1));
        EXPECT_EQ(source.GetSelectionType(), stNone);
    }
}

TEST(Commands, TypingOverASelection)
{
    TTestSource source(nullptr);
    LoadText(source, "abcdef");
    source.SetSelection(stStream, At(1, 0), At(4, 0));
    source.Backspace(); // the selection goes, nothing more
    EXPECT_EQ(Joined(source), "aef");
    // The cursor move comes between two SetSelection calls, so Enter runs with the cursor at
    // column 1 and the selection over 'e' in place; Enter deletes 'e' and breaks the line there,
    // leaving 'a' over 'f'.
    source.SetSelection(stStream, At(1, 0), At(2, 0));
    source.SetCursorPos(At(1, 0));
    source.SetSelection(stStream, At(1, 0), At(2, 0));
    source.EnterKey();
    EXPECT_EQ(Joined(source), "a|f");
}

TEST(Commands, ClearTextEmptiesTheDocumentUndoably)
{
    TTestSource source(nullptr);
    LoadText(source, "one\ntwo\nthree");
    source.ClearText();
    // ClearText leaves no lines at all, and one Undo brings back all three.
    EXPECT_EQ(source.GetLineCount(), 0);
    source.Undo();
    EXPECT_EQ(Joined(source), "one|two|three");
}
