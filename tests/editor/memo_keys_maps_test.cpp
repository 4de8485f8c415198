// What "Classic", "Brief", "Epsilon" and "Visual Studio" bind differently
// from the shared parts, one table per map.
#include "tests/editor/memo_keys_fixture.h"

namespace {

using ClassicMap = KeyMapFixture;
// Each row of this table runs under the "Classic" map; the map name is the only thing the test
// passes to Run.
TEST_P(ClassicMap, Row) { Run("Classic"); }
// The three Ctrl+K Ctrl+F rows expect the same upper-cased word whether Ctrl stays held, is
// released between the two keys, or a lone Shift comes between them. This shows a two-key chord
// survives all three. The AltBackspaceUndo row shows Alt+Backspace restoring the character that
// Delete removed.
INSTANTIATE_TEST_SUITE_P(Keys, ClassicMap, testing::Values(
    KeyRow{"CtrlASelectsAll", "ab\ncd", O, "Ctrl+A", "", "ab\ncd", P(2, 1), "S 0,0-2,1", 0},
    KeyRow{"CtrlDRight", "abc", O, "Ctrl+D", "", "abc", P(1, 0), "", 0},
    KeyRow{"CtrlXDown", "abc\ndef", O, "Ctrl+X", "", "abc\ndef", P(0, 1), "", 0},
    KeyRow{"CtrlGDeletes", "abc", O, "Ctrl+G", "", "bc", O, "", 0},
    KeyRow{"CtrlQYToLineEnd", "abcd", P(1, 0), "Ctrl+Q+Y", "", "a", P(1, 0), "", 0},
    KeyRow{"CtrlOUTogglesCase", "abc", O, "Shift+Right Ctrl+O+U", "", "Abc", P(1, 0), "S 0,0-1,0", 0},
    KeyRow{"CtrlKCtrlFCtrlHeld", "abc def", O, "Ctrl+K+F", "", "ABC def", O, "", 0},
    KeyRow{"CtrlKCtrlFCtrlReleasedBetween", "abc def", O, "Ctrl+K Ctrl+F", "", "ABC def", O, "", 0},
    KeyRow{"CtrlKCtrlFShiftAloneBetween", "abc def", O, "Ctrl+K Shift Ctrl+F", "", "ABC def", O, "", 0},
    KeyRow{"CtrlPageDownDocumentEnd", "a\nbb", O, "Ctrl+PgDn", "", "a\nbb", P(2, 1), "", 0},
    KeyRow{"CtrlBackspaceWord", "ab cd", P(5, 0), "Ctrl+Backspace", "", "ab ", P(3, 0), "", 0},
    KeyRow{"AltBackspaceUndo", "ab", O, "Delete Alt+Backspace", "", "ab", O, "", 0}),
    RowName);

using BriefMap = KeyMapFixture;
// Runs each row of the Brief table under the "Brief" map.
TEST_P(BriefMap, Row) { Run("Brief"); }
// In these rows, Home Home reaches the document start, but Home Right Home only goes back to the
// line start because Right breaks the pair. End End likewise reaches the document end. Pressing an
// unbound key such as F12 while marking stops the marking, yet the selection made so far stays.
// Esc drops both the marking and the selection.
INSTANTIATE_TEST_SUITE_P(Keys, BriefMap, testing::Values(
    KeyRow{"CtrlOCtrlOCtrlHeld", "abc", O, "Shift+Right Ctrl+O+O", "", "Abc", P(1, 0), "S 0,0-1,0", 0},
    KeyRow{"CtrlOCtrlOCtrlReleasedBetween", "abc", O, "Shift+Right Ctrl+O Ctrl+O", "", "Abc", P(1, 0), "S 0,0-1,0", 0},
    KeyRow{"CtrlOCtrlOShiftAloneBetween", "abc", O, "Shift+Right Ctrl+O Shift Ctrl+O", "", "Abc", P(1, 0), "S 0,0-1,0",
           0},
    KeyRow{"HomeHomeDocumentStart", "ab\ncd", P(2, 1), "Home Home", "", "ab\ncd", O, "", 0},
    KeyRow{"HomeRightHome", "ab\ncd", P(2, 1), "Home Right Home", "", "ab\ncd", P(0, 1), "", 8},
    KeyRow{"EndEndDocumentEnd", "ab\ncde", O, "End End", "", "ab\ncde", P(3, 1), "", 0},
    KeyRow{"StreamMarking", "abc\ndef\nghi", P(1, 0), "Alt+A Down Down", "", "abc\ndef\nghi", P(1, 2),
           "S 1,0-1,2", 6},
    KeyRow{"UnboundKeyEndsMarking", "abc\ndef\nghi", P(1, 0), "Alt+A Down Down F12", "", "abc\ndef\nghi", P(1, 2),
           "S 1,0-1,2", 0},
    KeyRow{"ColumnMarking", "abc\ndef", P(1, 0), "Alt+C Right Down", "", "abc\ndef", P(2, 1), "B 1,0-2,1", 7},
    KeyRow{"EscDropsMarking", "abc", O, "Alt+A Right Esc", "", "abc", P(1, 0), "", 0},
    KeyRow{"NumMinusCuts", "abc", O, "Shift+Right #109 End Insert", "", "bca", P(3, 0), "", 0},
    KeyRow{"NumPlusCopies", "abc", O, "Shift+Right #107 End Insert", "", "abca", P(4, 0), "", 0},
    KeyRow{"NumStarUndoes", "abc", O, "Delete #106", "", "abc", O, "", 0},
    KeyRow{"AltDigitBookmarks", "a\nb\nc", P(0, 2), "Alt+4 Ctrl+PgUp Alt+J+4", "", "a\nb\nc", P(0, 2), "", 0},
    KeyRow{"ShiftHomeSelects", "abc", P(2, 0), "Shift+Home", "", "abc", O, "S 0,0-2,0", 0}),
    RowName);

using EpsilonMap = KeyMapFixture;
// Runs each row of the Epsilon table under the "Epsilon" map.
TEST_P(EpsilonMap, Row) { Run("Epsilon"); }
// In the last row, after Ctrl+X+0 the Right and Delete leave the text and cursor unchanged, and
// only the typed "x" lands. The three Ctrl+X Ctrl+U rows check that the chord works with Ctrl
// held, released, or with a lone Shift between the keys.
INSTANTIATE_TEST_SUITE_P(Keys, EpsilonMap, testing::Values(
    KeyRow{"CtrlFRight", "abc", O, "Ctrl+F", "", "abc", P(1, 0), "", 0},
    KeyRow{"CtrlELineEnd", "abc", O, "Ctrl+E", "", "abc", P(3, 0), "", 0},
    KeyRow{"AltUUpperWord", "abc def", O, "Alt+U", "", "ABC def", O, "", 0},
    KeyRow{"CtrlXCtrlUUndo", "abc", O, "Delete Ctrl+X+U", "", "abc", O, "", 0},
    KeyRow{"CtrlXCtrlUCtrlReleasedBetween", "abc", O, "Delete Ctrl+X Ctrl+U", "", "abc", O, "", 0},
    KeyRow{"CtrlXCtrlUShiftAloneBetween", "abc", O, "Delete Ctrl+X Shift Ctrl+U", "", "abc", O, "", 0},
    KeyRow{"CtrlXCtrl0EmptiesKeys", "abc", O, "Ctrl+X+0 Right Delete", "x", "xabc", P(1, 0), "", 0}),
    RowName);

using VisualStudioMap = KeyMapFixture;
// Runs each row of the Visual Studio table under the "Visual Studio" map.
TEST_P(VisualStudioMap, Row) { Run("Visual Studio"); }
// The Ctrl+K Ctrl+E rows select only one character, yet the whole word "DEF" is lowered.
// Afterwards the cursor sits at column 5 with no selection left. The HomeInAnyState row shows Home
// still working after a pending Ctrl+Q.
INSTANTIATE_TEST_SUITE_P(Keys, VisualStudioMap, testing::Values(
    KeyRow{"CtrlKCtrlELowersWordNotBlock", "ABC DEF", P(6, 0), "Shift+Left Ctrl+K+E", "", "ABC def", P(5, 0), "",
           0},
    KeyRow{"CtrlKCtrlEReleasedBetween", "ABC DEF", P(6, 0), "Shift+Left Ctrl+K Ctrl+E", "", "ABC def", P(5, 0), "",
           0},
    KeyRow{"CtrlKCtrlEShiftAloneBetween", "ABC DEF", P(6, 0), "Shift+Left Ctrl+K Shift Ctrl+E", "", "ABC def", P(5, 0),
           "", 0},
    KeyRow{"CtrlLDeletesLine", "a\nb", O, "Ctrl+L", "", "b", O, "", 0},
    KeyRow{"CtrlQThen91MatchesForward", "(ab)", O, "Ctrl+Q #91", "", "(ab)", P(3, 0), "", 0},
    KeyRow{"AltWith93MatchesBackward", "(ab)", P(3, 0), "Alt+Apps", "", "(ab)", O, "", 0},
    KeyRow{"HomeInAnyState", "abc", P(2, 0), "Ctrl+Q Home", "", "abc", O, "", 0}),
    RowName);

// Map names match regardless of case, and an empty or unknown name falls back to the Default map.
TEST_F(KeyMapFixture, MappingNamesIgnoreCaseAndUnknownBuildsDefault)
{
    Memo->GetLines()->SetText("ab\ncd");
    Memo->SetKeyMapping("brief");
    UiDriver::Press("End End");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(2, 1)) << "a Brief double End";
    for (const char* name : {"", "No Such Map"}) {
        Memo->SetKeyMapping(name);
        Memo->GetTextSource()->SetCursorPos(At(0, 1));
        UiDriver::Press("Ctrl+A");
        // "S 0,0-2,1" is a stream selection over all of "ab\ncd", which is what the Default Ctrl+A
        // binding gives.
        EXPECT_EQ(DescribeSelection(Memo->GetTextSource()), "S 0,0-2,1") << "the Default map for '" << name << "'";
    }
}

// Once another source is attached, key bindings must edit that source and not the memo's own
// internal one.
TEST_F(KeyMapFixture, EveryBindingReachesTheSourceInUse)
{
    auto* other = NewObject<TMemoSource>(Form.get());
    other->GetLines()->SetText("xyz");
    Memo->GetLines()->SetText("abc");
    // The memo's own text "abc" is set before the switch, so it can be checked afterwards to
    // confirm it stayed untouched.
    Memo->SetMemoSource(other);
    // The cursor is set on the attached source itself. Backspace at column 3 of "xyz" should
    // therefore remove the "z".
    other->SetCursorPos(At(3, 0));
    UiDriver::Press("Backspace");
    EXPECT_EQ(other->GetLines()->GetText(), "xy");
    // The internal source still holds "abc", which shows the key did not reach it.
    EXPECT_EQ(Memo->GetInternalSource()->GetLines()->GetText(), "abc");
}

} // namespace
