// The "Epsilon" key map; Ctrl+X opens its sequences (state 4).
#include "editor/memo_key_table.h"

// Reaches the memo through MemoOf and adds this map's own bindings first, then the shared basic,
// selection and bookmark groups.
void TCustomDCMemo::EpsilonKeyMapping(TDCCustomControl* Control)
{
    using namespace memokeys;
    M* m = MemoOf(Control);
    const TKeyAdder add(m);
    add('Y', Ctrl, Own<&M::PasteFromClipboard>(m));
    add('W', Alt, Own<&M::CopyToClipboard>(m));
    add('W', Ctrl, Own<&M::CutToClipboard>(m));
    add('H', Ctrl, Src<&S::Backspace>(m));
    // Word deletion to the left has two chords here, Ctrl+Alt+H and Alt+Backspace.
    add('H', CtrlAlt, Src<&S::DeleteWordLeft>(m));
    add(VK_BACK, Alt, Src<&S::DeleteWordLeft>(m));
    add('D', Ctrl, Src<&S::DeleteChar>(m));
    add('D', Alt, Src<&S::DeleteWordRight>(m));
    add('C', Alt, Src<&S::CapitalizeWord>(m));
    add('M', Ctrl, Src<&S::EnterKey>(m));
    add('O', Ctrl, Src<&S::InsertLineBreak>(m));
    add('L', Alt, Src<&S::LowerCaseWord>(m));
    add('U', Alt, Src<&S::UpperCaseWord>(m));
    add('F', Alt, Src<&S::WordRight>(m));
    // Ctrl+X moves the key sequence state from 0 to 4; the bindings below that pass 4 only match
    // after it, so Ctrl+X then Ctrl+G opens the go-to-line dialog.
    add.Prefix('X', Ctrl, 0, 4);
    add('G', Ctrl, Own<&M::GotoLineDialog>(m), 4);
    add('R', Ctrl, Src<&S::Redo>(m), 4);
    add('U', Ctrl, Src<&S::Undo>(m), 4);
    // Frees every binding, this one included; the dispatcher has read the
    // next state before it runs the command.
    add('0', Ctrl, Own<&M::ClearKeyList>(m), 4);
    add(VK_TAB, Ctrl, Src<&S::IndentBlock>(m), 4);
    // Redo and undo also have chords without the prefix, Ctrl+F10 and Ctrl+F9, besides Ctrl+X
    // Ctrl+R and Ctrl+X Ctrl+U.
    add(VK_F10, Ctrl, Src<&S::Redo>(m));
    add(VK_F9, Ctrl, Src<&S::Undo>(m));
    // Insert flips overwrite mode, which ProcessChar reads to delete one character before each
    // typed one.
    add(VK_INSERT, None, Src<&S::ToggleOverwriteMode>(m));
    add('B', Ctrl, Src<&S::CursorLeft>(m));
    add('F', Ctrl, Src<&S::CursorRight>(m));
    add('B', Alt, Src<&S::WordLeft>(m));
    add('A', Ctrl, Own<&M::CursorToLineStart>(m));
    add('E', Ctrl, Own<&M::CursorToLineEnd>(m));
    add('P', Ctrl, Src<&S::CursorUp>(m));
    add('N', Ctrl, Src<&S::CursorDown>(m));
    add('V', Ctrl, Own<&M::PageDown>(m));
    add(VK_F6, Ctrl, Own<&M::PageDown>(m));
    add(VK_F6, CtrlShift, Own<&M::PageDown>(m));
    add('V', Alt, Own<&M::PageUp>(m));
    add('Z', Alt, Own<&M::ScrollLineDown>(m));
    add('Z', Ctrl, Own<&M::ScrollLineUp>(m));
    add('S', CtrlAlt, Src<&S::ShowFindDialog>(m));
    add('5', CtrlShift, Src<&S::ShowFindDialog>(m));
    add('R', CtrlAlt, Src<&S::ShowReplaceDialog>(m));
    add('7', CtrlShift, Src<&S::ShowReplaceDialog>(m));
    // Plain Home and End go to the window's top and bottom row, not to the line ends; those are
    // Ctrl+A and Ctrl+E in this map.
    add(VK_HOME, None, Own<&M::CursorToWindowTop>(m));
    add(VK_SUBTRACT, Alt, Own<&M::CursorToWindowTop>(m));
    add(VK_END, None, Own<&M::CursorToWindowBottom>(m));
    add(VK_HOME, Ctrl, Src<&S::DocumentStart>(m));
    add(60, Alt, Src<&S::DocumentStart>(m));
    add(VK_END, Ctrl, Src<&S::DocumentEnd>(m));
    // AddBookmarkKeys registers the Ctrl+K and Ctrl+Q prefixes itself, so this map gets states 1
    // and 2 even without the Ctrl+K and Ctrl+Q groups.
    m->AddBasicKeys();
    m->AddSelectionKeys();
    m->AddBookmarkKeys();
}
