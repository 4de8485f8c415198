// The "Visual Studio" key map.
#include "editor/memo_key_table.h"

// Reaches the memo through MemoOf, adds this map's own bindings, then five of the shared groups,
// the Ctrl+K and Ctrl+Q ones included.
void TCustomDCMemo::VisualStudioKeyMapping(TDCCustomControl* Control)
{
    using namespace memokeys;
    M* m = MemoOf(Control);
    const TKeyAdder add(m);
    // Ctrl+K enters state 1 and Ctrl+Q state 2; the groups at the end register both prefixes
    // again.
    add.Prefix('K', Ctrl, 0, 1);
    add.Prefix('Q', Ctrl, 0, 2);
    add(VK_DELETE, Shift, Own<&M::CutToClipboard>(m));
    // Cut, paste and copy each have a Shift or Ctrl with Insert or Delete chord and a Ctrl+letter
    // chord.
    add('X', Ctrl, Own<&M::CutToClipboard>(m));
    add(VK_INSERT, Shift, Own<&M::PasteFromClipboard>(m));
    add('V', Ctrl, Own<&M::PasteFromClipboard>(m));
    add(VK_INSERT, Ctrl, Own<&M::CopyToClipboard>(m));
    add('C', Ctrl, Own<&M::CopyToClipboard>(m));
    add(VK_F3, None, Src<&S::SearchAgainCommand>(m));
    add('I', Ctrl, Src<&S::SearchAgainCommand>(m));
    add('F', Ctrl, Src<&S::ShowFindDialog>(m));
    add(VK_F3, Alt, Src<&S::ShowFindDialog>(m));
    add('G', Alt, Own<&M::GotoLineDialog>(m));
    add('H', Ctrl, Src<&S::ShowReplaceDialog>(m));
    add('L', Ctrl, Src<&S::DeleteLine>(m));
    add('Y', Ctrl, Src<&S::DeleteLine>(m));
    add('T', Ctrl, Src<&S::DeleteWordLeft>(m));
    add(VK_BACK, Ctrl, Src<&S::DeleteWordLeft>(m));
    add('Y', CtrlShift, Src<&S::DeleteToLineEnd>(m));
    add('Z', Ctrl, Src<&S::Undo>(m));
    add(VK_BACK, Alt, Src<&S::Undo>(m));
    add('Z', CtrlShift, Src<&S::Redo>(m));
    add(VK_BACK, AltShift, Src<&S::Redo>(m));
    // Ctrl+K Ctrl+E and Ctrl+K Ctrl+F change the block's case in state 1.
    add('E', Ctrl, Src<&S::LowerCaseBlock>(m), 1);
    add('F', Ctrl, Src<&S::UpperCaseBlock>(m), 1);
    // After Ctrl+Q the letters A, F and Y work without Ctrl.
    add('A', None, Src<&S::ShowReplaceDialog>(m), 2);
    add('F', None, Src<&S::ShowFindDialog>(m), 2);
    add('Y', None, Src<&S::DeleteToLineEnd>(m), 2);
    // The character codes of "[" and "]" used as key codes.
    add(91, Ctrl, Src<&S::MatchBracketForward>(m), 2);
    // Each bracket works after Ctrl+Q with or without Ctrl, and with Alt alone without a prefix.
    add(91, None, Src<&S::MatchBracketForward>(m), 2);
    add(93, Ctrl, Src<&S::MatchBracketBackward>(m), 2);
    add(93, None, Src<&S::MatchBracketBackward>(m), 2);
    add(91, Alt, Src<&S::MatchBracketForward>(m));
    add(93, Alt, Src<&S::MatchBracketBackward>(m));
    add(VK_INSERT, None, Src<&S::ToggleOverwriteMode>(m));
    add('I', CtrlShift, Src<&S::IndentBlock>(m));
    add('U', CtrlShift, Src<&S::UnindentBlock>(m));
    add(VK_DELETE, Ctrl, Src<&S::DeleteSelection>(m));
    // Home, End, their Ctrl forms and Ctrl+Page Up and Down pass Any as their state.
    add(VK_HOME, None, Own<&M::CursorToLineStart>(m), Any);
    add(VK_END, None, Own<&M::CursorToLineEnd>(m), Any);
    add(VK_HOME, Ctrl, Src<&S::DocumentStart>(m), Any);
    add(VK_END, Ctrl, Src<&S::DocumentEnd>(m), Any);
    add(VK_PRIOR, Ctrl, Own<&M::CursorToWindowTop>(m), Any);
    add(VK_NEXT, Ctrl, Own<&M::CursorToWindowBottom>(m), Any);
    m->AddBasicKeys();
    m->AddSelectionKeys();
    m->AddCtrlKKeys();
    m->AddBookmarkKeys();
    m->AddCtrlQKeys();
}
