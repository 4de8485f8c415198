// The "Classic" key map.
#include "editor/memo_key_table.h"

// Fills the key list for the Classic map. Ctrl+E, S, D and X move up, left, right and down, Ctrl+A
// and F move by words, and Ctrl+R and W page. Only Ctrl+Home, End, PgUp and PgDn are entered from
// Any state; the rest use state 0.
void TCustomDCMemo::ClassicKeyMapping(TDCCustomControl* Control)
{
    using namespace memokeys;
    M* m = MemoOf(Control);
    const TKeyAdder add(m);
    add('A', Ctrl, Src<&S::WordLeft>(m));
    add('C', Ctrl, Own<&M::CursorToWindowBottom>(m));
    add('D', Ctrl, Src<&S::CursorRight>(m));
    add('E', Ctrl, Src<&S::CursorUp>(m));
    add('Z', Ctrl, Src<&S::CursorUp>(m));
    add('F', Ctrl, Src<&S::WordRight>(m));
    add('G', Ctrl, Src<&S::DeleteChar>(m));
    add('H', Ctrl, Src<&S::Backspace>(m));
    add(VK_BACK, Shift, Src<&S::Backspace>(m));
    add('I', Ctrl, Src<&S::TabKey>(m));
    add('L', Ctrl, Src<&S::SearchAgainCommand>(m));
    add('S', CtrlShift, Src<&S::SearchAgainCommand>(m));
    add('N', Ctrl, Src<&S::EnterKey>(m));
    add('R', Ctrl, Own<&M::PageUp>(m));
    add('S', Ctrl, Src<&S::CursorLeft>(m));
    add('T', Ctrl, Src<&S::DeleteToNextWord>(m));
    add('V', Ctrl, Src<&S::ToggleOverwriteMode>(m));
    add('W', Ctrl, Own<&M::PageDown>(m));
    add('X', Ctrl, Src<&S::CursorDown>(m));
    add('Y', Ctrl, Src<&S::DeleteLine>(m));
    add(VK_HOME, Ctrl, Own<&M::CursorToWindowTop>(m), Any);
    add(VK_END, Ctrl, Own<&M::CursorToWindowBottom>(m), Any);
    add(VK_PRIOR, Ctrl, Src<&S::DocumentStart>(m), Any);
    add(VK_NEXT, Ctrl, Src<&S::DocumentEnd>(m), Any);
    // The shared groups follow, ending with AddBookmarkKeys.
    m->AddClassicKeys();
    m->AddBasicKeys();
    m->AddSelectionKeys();
    m->AddCtrlKKeys();
    m->AddCtrlQKeys();
    m->AddBookmarkKeys();
}
