// The binding groups the five key maps share.
#include "editor/memo_key_table.h"
#include "platform/system/keyboard.h"

// The Epsilon and Visual Studio maps call this after their own bindings; the arrows and Page Up
// and Down pass Any as their state, while the other keys take add's default.
void TCustomDCMemo::AddBasicKeys()
{
    using namespace memokeys;
    const TKeyAdder add(this);
    add(VK_UP, None, Own<&M::CursorUp>(this), Any);
    add(VK_DOWN, None, Own<&M::CursorDown>(this), Any);
    add(VK_LEFT, None, Own<&M::CursorLeft>(this), Any);
    add(VK_RIGHT, None, Own<&M::CursorRight>(this), Any);
    add(VK_PRIOR, None, Own<&M::PageUp>(this), Any);
    add(VK_NEXT, None, Own<&M::PageDown>(this), Any);
    add(VK_DELETE, None, Src<&S::DeleteChar>(this));
    add(VK_BACK, None, Src<&S::Backspace>(this));
    // Shift+Backspace and Shift+Enter do the same as the plain keys.
    add(VK_BACK, Shift, Src<&S::Backspace>(this));
    add(VK_RETURN, Shift, Src<&S::EnterKey>(this));
    add(VK_RETURN, None, Src<&S::EnterKey>(this));
    add(VK_ESCAPE, None, Own<&M::EscapeKey>(this));
    add(VK_TAB, None, Src<&S::TabKey>(this));
    add(VK_TAB, Shift, Src<&S::BackTabKey>(this));
    add(VK_LEFT, Ctrl, Src<&S::WordLeft>(this));
    add(VK_RIGHT, Ctrl, Src<&S::WordRight>(this));
    add('J', Ctrl, Own<&M::ExpandCodeTemplate>(this));
}

// Ctrl+K leads into state 1, where the block commands below sit, and Ctrl+Q into state 2.
void TCustomDCMemo::AddCtrlKKeys()
{
    using namespace memokeys;
    const TKeyAdder add(this);
    add.Prefix('K', Ctrl, 0, 1);
    add.Prefix('Q', Ctrl, 0, 2);
    // B is bound only without Ctrl, so in state 1 Ctrl+B gets no binding from this group, unlike
    // the letters below.
    add('B', None, Src<&S::MarkBlockBegin>(this), 1);
    // Binds one handler to the letter with and without Ctrl in state 1, so Ctrl+K Ctrl+C and
    // Ctrl+K C both copy the block.
    const auto both = [&](Word Key, TKeyHandler H) {
        add(Key, Ctrl, H, 1);
        add(Key, None, H, 1);
    };
    both('C', Src<&S::CopyBlock>(this));
    both('I', Src<&S::IndentBlock>(this));
    both('L', Src<&S::SelectLine>(this));
    both('N', Src<&S::UpperCaseBlock>(this));
    both('O', Src<&S::LowerCaseBlock>(this));
    both('U', Src<&S::UnindentBlock>(this));
    // In state 1 Ctrl+K marks the block end; the prefix itself is registered from state 0 only.
    both('K', Src<&S::MarkBlockEnd>(this));
    both('T', Src<&S::SelectWord>(this));
    both('V', Src<&S::MoveBlock>(this));
    both('Y', Src<&S::DeleteSelection>(this));
    both('E', Src<&S::LowerCaseWord>(this));
    both('F', Src<&S::UpperCaseWord>(this));
}

// Shift with a caret key extends the selection, Alt+Shift makes a column selection, and Ctrl adds
// word, window or document reach; none passes a state, so all take add's default.
void TCustomDCMemo::AddSelectionKeys()
{
    using namespace memokeys;
    const TKeyAdder add(this);
    add(VK_DOWN, Shift, Own<&M::SelectDown>(this));
    add(VK_UP, Shift, Own<&M::SelectUp>(this));
    add(VK_LEFT, Shift, Own<&M::SelectLeft>(this));
    add(VK_RIGHT, Shift, Src<&S::SelectRight>(this));
    add(VK_HOME, Shift, Own<&M::SelectToLineStart>(this));
    add(VK_END, Shift, Own<&M::SelectToLineEnd>(this));
    add(VK_PRIOR, Shift, Own<&M::SelectPageUp>(this));
    add(VK_NEXT, Shift, Own<&M::SelectPageDown>(this));
    // With Ctrl+Shift, Page Up and Page Down select to the window's top and bottom, and Home and
    // End to the document's ends.
    add(VK_PRIOR, CtrlShift, Own<&M::SelectToWindowTop>(this));
    add(VK_NEXT, CtrlShift, Own<&M::SelectToWindowBottom>(this));
    add(VK_HOME, CtrlShift, Src<&S::SelectToDocumentStart>(this));
    add(VK_END, CtrlShift, Src<&S::SelectToDocumentEnd>(this));
    add(VK_LEFT, CtrlShift, Src<&S::SelectWordLeft>(this));
    add(VK_RIGHT, CtrlShift, Src<&S::SelectWordRight>(this));
    add(VK_DOWN, AltShift, Src<&S::SelectColumnDown>(this));
    add(VK_UP, AltShift, Src<&S::SelectColumnUp>(this));
    add(VK_LEFT, AltShift, Src<&S::SelectColumnLeft>(this));
    add(VK_RIGHT, AltShift, Src<&S::SelectColumnRight>(this));
    add(VK_HOME, AltShift, Src<&S::SelectColumnToLineStart>(this));
    add(VK_END, AltShift, Src<&S::SelectColumnToLineEnd>(this));
    add(VK_PRIOR, AltShift, Own<&M::ColumnSelectPageUp>(this));
    add(VK_NEXT, AltShift, Own<&M::ColumnSelectPageDown>(this));
    add(VK_HOME, CtrlAltShift, Own<&M::ColumnSelectToWindowTop>(this));
    add(VK_END, CtrlAltShift, Own<&M::ColumnSelectToWindowBottom>(this));
    add(VK_PRIOR, CtrlAltShift, Src<&S::SelectColumnToDocumentStart>(this));
    add(VK_NEXT, CtrlAltShift, Src<&S::SelectColumnToDocumentEnd>(this));
    add(VK_LEFT, CtrlAltShift, Src<&S::SelectColumnWordLeft>(this));
    add(VK_RIGHT, CtrlAltShift, Src<&S::SelectColumnWordRight>(this));
}

// The Ctrl+Q prefix is added here as in AddCtrlKKeys and AddBookmarkKeys, so this group has its
// state 2 whichever of those a map also calls.
void TCustomDCMemo::AddCtrlQKeys()
{
    using namespace memokeys;
    const TKeyAdder add(this);
    add.Prefix('Q', Ctrl, 0, 2);
    add('B', Ctrl, Src<&S::GotoBlockBegin>(this), 2);
    add('C', Ctrl, Src<&S::DocumentEnd>(this), 2);
    add('D', Ctrl, Own<&M::CursorToLineEnd>(this), 2);
    // E and T both go to the window top, U and X both to its bottom.
    add('E', Ctrl, Own<&M::CursorToWindowTop>(this), 2);
    add('K', Ctrl, Src<&S::GotoBlockEnd>(this), 2);
    add('R', Ctrl, Src<&S::DocumentStart>(this), 2);
    add('S', Ctrl, Own<&M::CursorToLineStart>(this), 2);
    add('T', Ctrl, Own<&M::CursorToWindowTop>(this), 2);
    add('U', Ctrl, Own<&M::CursorToWindowBottom>(this), 2);
    add('X', Ctrl, Own<&M::CursorToWindowBottom>(this), 2);
}

// Each Digits call binds the digit keys; ToggleMark sits in state 1 with and without Ctrl,
// GotoMark in state 2 with and without Ctrl, and Ctrl+Shift digits toggle in state 2.
void TCustomDCMemo::AddBookmarkKeys()
{
    using namespace memokeys;
    const TKeyAdder add(this);
    add.Prefix('K', Ctrl, 0, 1);
    add.Prefix('Q', Ctrl, 0, 2);
    add.Digits<ToggleMark>(Ctrl, 1, 0);
    add.Digits<ToggleMark>(None, 1, 0);
    add.Digits<GotoMark>(None, 2, 0);
    add.Digits<ToggleMark>(CtrlShift, 2, 0);
    add.Digits<GotoMark>(Ctrl, 2, 0);
}

// Ctrl+Q enters state 2 and Ctrl+O state 5; each prefix is followed by the commands that pass its
// state.
void TCustomDCMemo::AddClassicKeys()
{
    using namespace memokeys;
    const TKeyAdder add(this);
    add(VK_DELETE, Shift, Own<&M::CutToClipboard>(this));
    add(VK_DELETE, Ctrl, Src<&S::DeleteSelection>(this));
    add(VK_INSERT, Shift, Own<&M::PasteFromClipboard>(this));
    add(VK_INSERT, Ctrl, Own<&M::CopyToClipboard>(this));
    // Home and End reach the line ends in any sequence state.
    add(VK_HOME, None, Own<&M::CursorToLineStart>(this), Any);
    add(VK_END, None, Own<&M::CursorToLineEnd>(this), Any);
    add(VK_BACK, Ctrl, Src<&S::DeleteWordLeft>(this));
    // Alt+Backspace undoes and Alt+Shift+Backspace redoes.
    add(VK_BACK, Alt, Src<&S::Undo>(this));
    add(VK_BACK, AltShift, Src<&S::Redo>(this));
    add(VK_INSERT, None, Src<&S::ToggleOverwriteMode>(this));
    add('A', Ctrl, Src<&S::SelectAll>(this));
    add('G', CtrlShift, Src<&S::InsertGuid>(this));
    add.Prefix('Q', Ctrl, 0, 2);
    add('A', Ctrl, Src<&S::ShowReplaceDialog>(this), 2);
    add('F', Ctrl, Src<&S::ShowFindDialog>(this), 2);
    add('Y', Ctrl, Src<&S::DeleteToLineEnd>(this), 2);
    // Ctrl+O leads into state 5, which holds go-to-line, case toggling of the block and line
    // selection.
    add.Prefix('O', Ctrl, 0, 5);
    add('G', Ctrl, Own<&M::GotoLineDialog>(this), 5);
    add('U', Ctrl, Src<&S::ToggleCaseBlock>(this), 5);
    add('L', Ctrl, Src<&S::SelectLine>(this), 5);
    add('Q', CtrlAlt, Src<&S::QuoteBlock>(this));
    // The whole answer, shift bits included: on a layout where "[" needs a
    // shift key the binding never matches.
    add(static_cast<Word>(VkKeyScan('[')), Ctrl, Src<&S::MatchBracket>(this));
}
