/*
 * Runs each row of the key-map table below against the "Default" mapping. For each row the fixture
 * loads the text and cursor into a focused editor, presses the chords and types the typed text. It
 * then compares the text (with CR removed from each CRLF), the cursor column and line, the
 * selection and the key sequence state. Each row becomes its own test, named by its Name field
 * through RowName. A state of 1 marks a sequence such as Ctrl+K still waiting for its next key,
 * and 0 means none is pending.
 */
#include "tests/editor/memo_keys_fixture.h"

namespace {

using DefaultMap = KeyMapFixture;
// Run takes the current row from GetParam, so each row is data only. Example: the Backspace row
// starts at column 2 of "abc" and expects "ac", the cursor at column 1, no selection and state 0.
// The InsertTogglesOverwrite row leaves overwrite mode on, and the fixture's TearDown switches
// back to insert mode so the next row starts typing in insert mode.
TEST_P(DefaultMap, Row) { Run("Default"); }

// Shared bindings by area, and what "Default" binds itself.
INSTANTIATE_TEST_SUITE_P(Keys, DefaultMap, testing::Values(
    // moves
    KeyRow{"Right", "abc\ndef", O, "Right", "", "abc\ndef", P(1, 0), "", 0},
    KeyRow{"DownKeepsColumn", "abc\ndef", P(2, 0), "Down", "", "abc\ndef", P(2, 1), "", 0},
    KeyRow{"End", "abc\ndef", O, "End", "", "abc\ndef", P(3, 0), "", 0},
    KeyRow{"Home", "  abc", P(4, 0), "Home", "", "  abc", P(0, 0), "", 0},
    KeyRow{"CtrlRightWord", "one two", O, "Ctrl+Right", "", "one two", P(4, 0), "", 0},
    KeyRow{"CtrlEnd", "a\nb\nccc", O, "Ctrl+End", "", "a\nb\nccc", P(3, 2), "", 0},
    KeyRow{"CtrlHomeFromAnyState", "a\nbb", P(1, 1), "Ctrl+K Ctrl+Home", "", "a\nbb", O, "", 0},
    KeyRow{"CtrlKUpLeavesSequence", "abc\ndef", P(1, 1), "Ctrl+K Up", "", "abc\ndef", P(1, 0), "", 0},
    KeyRow{"LetterAfterLoneCtrlEndsSequenceAndTypes", "abc", O, "Ctrl+K Ctrl", "x", "xabc", P(1, 0), "", 0},
    // A modifier pressed alone leaves a sequence pending; other keys end it.
    KeyRow{"LoneShiftKeepsSequence", "abc", O, "Ctrl+K Shift", "", "abc", O, "", 1},
    KeyRow{"LoneCtrlKeepsSequence", "abc", O, "Ctrl+K Ctrl", "", "abc", O, "", 1},
    KeyRow{"LoneAltKeepsSequence", "abc", O, "Ctrl+K Alt", "", "abc", O, "", 1},
    KeyRow{"LoneWinKeepsSequence", "abc", O, "Ctrl+K Win", "", "abc", O, "", 1},
    KeyRow{"UnboundF12EndsSequence", "abc", O, "Ctrl+K F12", "", "abc", O, "", 0},
    KeyRow{"SelectLineCtrlHeld", "abc\ndef", P(1, 0), "Ctrl+K+L", "", "abc\ndef", P(1, 0), "S 0,0-0,1", 0},
    KeyRow{"SelectLineCtrlReleasedBetween", "abc\ndef", P(1, 0), "Ctrl+K Ctrl+L", "", "abc\ndef", P(1, 0), "S 0,0-0,1",
           0},
    KeyRow{"SelectLineShiftAloneBetween", "abc\ndef", P(1, 0), "Ctrl+K Shift Ctrl+L", "", "abc\ndef", P(1, 0),
           "S 0,0-0,1", 0},
    KeyRow{"UpperCaseWordCtrlReleasedBetween", "abc def", O, "Ctrl+K Ctrl+F", "", "ABC def", O, "", 0},
    KeyRow{"PendingSequence", "abc", O, "Ctrl+K", "", "abc", O, "", 1},
    KeyRow{"QuickLineEnd", "abc", O, "Ctrl+Q+D", "", "abc", P(3, 0), "", 0},
    // selection
    KeyRow{"ShiftRight", "abc", O, "Shift+Right Shift+Right", "", "abc", P(2, 0), "S 0,0-2,0", 0},
    KeyRow{"ShiftEnd", "abc\nd", P(1, 0), "Shift+End", "", "abc\nd", P(3, 0), "S 1,0-3,0", 0},
    KeyRow{"ShiftDown", "abc\ndef", P(1, 0), "Shift+Down", "", "abc\ndef", P(1, 1), "S 1,0-1,1", 0},
    KeyRow{"AltShiftDownIsColumn", "abc\ndef", P(1, 0), "Alt+Shift+Right Alt+Shift+Down", "", "abc\ndef", P(2, 1),
           "B 1,0-2,1", 0},
    KeyRow{"SelectAll", "ab\ncd", O, "Ctrl+A", "", "ab\ncd", P(2, 1), "S 0,0-2,1", 0},
    KeyRow{"MoveDropsSelection", "abc", O, "Shift+Right Right", "", "abc", P(2, 0), "", 0},
    // editing
    KeyRow{"Delete", "abc", O, "Delete", "", "bc", O, "", 0},
    KeyRow{"Backspace", "abc", P(2, 0), "Backspace", "", "ac", P(1, 0), "", 0},
    KeyRow{"Enter", "abcd", P(2, 0), "Enter", "", "ab\ncd", P(0, 1), "", 0},
    KeyRow{"DeleteLine", "a\nb\nc", P(0, 1), "Ctrl+Y", "", "a\nc", P(0, 1), "", 0},
    KeyRow{"DeleteToLineEnd", "abcd", P(1, 0), "Ctrl+Shift+Y", "", "a", P(1, 0), "", 0},
    KeyRow{"TypingReplacesSelection", "abc", O, "Shift+Right Shift+Right", "x", "xc", P(1, 0), "", 0},
    KeyRow{"InsertTogglesOverwrite", "abc", O, "Insert", "xy", "xyc", P(2, 0), "", 0},
    // blocks
    KeyRow{"MarkBlock", "abcdef", P(1, 0), "Ctrl+K B Right Right Ctrl+K K", "", "abcdef", P(3, 0), "S 1,0-3,0", 0},
    KeyRow{"CtrlKBTypesNothing", "abc", O, "Ctrl+K B", "", "abc", O, "", 0},
    KeyRow{"UpperCaseWord", "abc def", O, "Ctrl+K+F", "", "ABC def", O, "", 0},
    KeyRow{"IndentBlock", "abc\ndef", O, "Shift+Down Ctrl+Shift+I", "", " abc\ndef", P(0, 1), "S 0,0-0,1", 0},
    // clipboard
    KeyRow{"CutPaste", "abc", O, "Shift+Right Ctrl+X End Ctrl+V", "", "bca", P(3, 0), "", 0},
    KeyRow{"CopyPaste", "ab", O, "Shift+Right Ctrl+C End Ctrl+V", "", "aba", P(3, 0), "", 0},
    // undo
    KeyRow{"UndoBackspace", "ab", P(1, 0), "Backspace Ctrl+Z", "", "ab", P(1, 0), "", 0},
    KeyRow{"Typing", "ab", O, "", "x", "xab", P(1, 0), "", 0},
    KeyRow{"UndoRedo", "ab", O, "Delete Ctrl+Z Ctrl+Shift+Z", "", "b", O, "", 0},
    // bookmarks: "0" is bookmark 10
    KeyRow{"BookmarkTen", "a\nb\nc", P(0, 2), "Ctrl+Shift+0 Ctrl+Home Ctrl+0", "", "a\nb\nc", P(0, 2), "", 0},
    KeyRow{"BookmarkThroughSequences", "a\nb\nc", P(0, 1), "Ctrl+K 3 Ctrl+Home Ctrl+Q 3", "", "a\nb\nc", P(0, 1), "",
           0},
    KeyRow{"MatchBracket", "(ab)", O, "Ctrl+[", "", "(ab)", P(3, 0), "", 0}),
    RowName);

} // namespace
