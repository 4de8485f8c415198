// The "Default" key map.
#include "editor/memo_key_table.h"

// Fills the key list for the Default map. The clipboard is on Ctrl+X, V and C, and search again on
// F3, Ctrl+E and Ctrl+L. Ctrl+Home and Ctrl+End reach the document start and end from Any state.
void TCustomDCMemo::DefaultKeyMapping(TDCCustomControl* Control)
{
    using namespace memokeys;
    M* m = MemoOf(Control);
    const TKeyAdder add(m);
    add('X', Ctrl, Own<&M::CutToClipboard>(m));
    add('V', Ctrl, Own<&M::PasteFromClipboard>(m));
    add('C', Ctrl, Own<&M::CopyToClipboard>(m));
    add(VK_F3, None, Src<&S::SearchAgainCommand>(m));
    add('E', Ctrl, Src<&S::SearchAgainCommand>(m));
    add('F', Ctrl, Src<&S::ShowFindDialog>(m));
    add('R', Ctrl, Src<&S::ShowReplaceDialog>(m));
    add(VK_HOME, Ctrl, Src<&S::DocumentStart>(m), Any);
    add(VK_END, Ctrl, Src<&S::DocumentEnd>(m), Any);
    add(VK_PRIOR, Ctrl, Own<&M::CursorToWindowTop>(m), Any);
    add(VK_NEXT, Ctrl, Own<&M::CursorToWindowBottom>(m), Any);
    add(VK_DOWN, Ctrl, Own<&M::ScrollLineDown>(m));
    add(VK_UP, Ctrl, Own<&M::ScrollLineUp>(m));
    add('Z', Ctrl, Src<&S::Undo>(m));
    add('A', Ctrl, Src<&S::SelectAll>(m));
    add('Y', CtrlShift, Src<&S::DeleteToLineEnd>(m));
    add('Y', Ctrl, Src<&S::DeleteLine>(m));
    add('L', Ctrl, Src<&S::SearchAgainCommand>(m));
    add('I', Ctrl, Src<&S::TabKey>(m));
    add('N', Ctrl, Src<&S::InsertLineBreak>(m));
    add('T', Ctrl, Src<&S::DeleteToNextWord>(m));
    add('Z', CtrlShift, Src<&S::Redo>(m));
    add('I', CtrlShift, Src<&S::IndentBlock>(m));
    add('U', CtrlShift, Src<&S::UnindentBlock>(m));
    // Ctrl with a digit goes to a bookmark and Ctrl+Shift with a digit toggles it, "0" meaning
    // bookmark 10.
    add.Digits<GotoMark>(Ctrl, 0, 0);
    add.Digits<ToggleMark>(CtrlShift, 0, 0);
    // The shared groups follow, in ClassicKeyMapping's order except that AddBookmarkKeys comes
    // before AddCtrlQKeys.
    m->AddClassicKeys();
    m->AddBasicKeys();
    m->AddSelectionKeys();
    m->AddCtrlKKeys();
    m->AddBookmarkKeys();
    m->AddCtrlQKeys();
}

// Builds the Default map for this control by passing itself as Control, which MemoOf casts back.
void TCustomDCMemo::InitDefaultKeyMapping()
{
    using namespace memokeys;
    DefaultKeyMapping(this);
}
