// The "Brief" key map: marking modes in states 6 (stream) and 7 (column),
// and a second Home or End in state 8.
#include "editor/memo_key_table.h"

// Fills the key list for the Brief map. Each binding has an entry and an exit state, both 0 when
// left out, so one key can move the dispatcher into a state where the same key means something
// else.
void TCustomDCMemo::BriefKeyMapping(TDCCustomControl* Control)
{
    using namespace memokeys;
    M* m = MemoOf(Control);
    const TKeyAdder add(m);
    add(VK_SUBTRACT, None, Own<&M::CutToClipboard>(m));
    add(VK_INSERT, None, Own<&M::PasteFromClipboard>(m));
    add(VK_ADD, None, Own<&M::CopyToClipboard>(m));
    add(VK_MULTIPLY, None, Src<&S::Undo>(m));
    add('U', Alt, Src<&S::Undo>(m));
    add('A', Ctrl, Src<&S::SelectToLineEnd>(m));
    add('B', Ctrl, Own<&M::CursorToWindowBottom>(m));
    add('C', Ctrl, Own<&M::CenterCursorLine>(m));
    add('D', Ctrl, Own<&M::PageDown>(m));
    add('E', Ctrl, Own<&M::PageUp>(m));
    add('K', Ctrl, Src<&S::DeleteToLineStart>(m));
    add('M', Ctrl, Src<&S::EnterKey>(m));
    add('T', Ctrl, Own<&M::CursorToWindowTop>(m));
    add('U', Ctrl, Src<&S::Redo>(m));
    add(VK_BACK, Ctrl, Src<&S::DeleteWordLeft>(m));
    add(VK_RETURN, Ctrl, Src<&S::InsertLineBreak>(m));
    add('D', Alt, Src<&S::DeleteLine>(m));
    add('G', Alt, Own<&M::GotoLineDialog>(m));
    add('I', Alt, Src<&S::ToggleOverwriteMode>(m));
    add('K', Alt, Src<&S::DeleteToLineEnd>(m));
    add(VK_BACK, Alt, Src<&S::DeleteWordRight>(m));
    // Ctrl+O leads to state 5, where a second Ctrl+O toggles case on the block and returns to
    // state 0.
    add.Prefix('O', Ctrl, 0, 5);
    add('O', Ctrl, Src<&S::ToggleCaseBlock>(m), 5);
    // Three keys each open the find dialog, and the next loop binds three to the replace dialog.
    for (const auto& [key, shift] : {std::pair{VK_F5, None}, {VK_F5, Alt}, {UINT('S'), Alt}})
        add(static_cast<Word>(key), shift, Src<&S::ShowFindDialog>(m));
    for (const auto& [key, shift] : {std::pair{VK_F6, None}, {VK_F6, Alt}, {UINT('T'), Alt}})
        add(static_cast<Word>(key), shift, Src<&S::ShowReplaceDialog>(m));
    add(VK_F5, Shift, Src<&S::SearchAgainCommand>(m));
    add('S', Ctrl, Src<&S::SearchAgainCommand>(m));
    add(VK_F6, Shift, Src<&S::ReplaceTextCommand>(m));
    add(VK_F5, Ctrl, Src<&S::ToggleCaseSensitive>(m));
    add(VK_F6, Ctrl, Src<&S::ToggleRegularExpr>(m));
    // These are entered from Any state and leave the dispatcher in state 0.
    add(VK_HOME, Shift, Own<&M::CursorToLineStart>(m), Any);
    add(VK_END, Ctrl, Own<&M::CursorToWindowBottom>(m), Any);
    add(VK_HOME, Ctrl, Own<&M::CursorToWindowTop>(m), Any);
    add(VK_END, Shift, Own<&M::CursorToLineEnd>(m), Any);
    add(VK_PRIOR, Ctrl, Src<&S::DocumentStart>(m), Any);
    add(VK_NEXT, Ctrl, Src<&S::DocumentEnd>(m), Any);
    // Alt with a digit toggles a bookmark. Alt+J first moves to state 3, where Alt with a digit
    // goes to that bookmark.
    add.Digits<ToggleMark>(Alt, 0, 0);
    add.Prefix('J', Alt, 0, 3);
    add.Digits<GotoMark>(Alt, 3, 0);

    // The shared basic and selection bindings are added before the marking modes below.
    m->AddBasicKeys();
    m->AddSelectionKeys();

    // Alt+A, Alt+L and Alt+M enter stream marking (state 6) and Alt+C enters column marking (state
    // 7). There the plain movement keys extend the selection and keep the state until Escape
    // deselects and returns to 0.
    add('A', Alt, Src<&S::SelectStreamMode>(m), 0, 6);
    add('C', Alt, Src<&S::SelectColumnMode>(m), 0, 7);
    add('L', Alt, Src<&S::SelectLine>(m), 0, 6);
    add('M', Alt, Src<&S::SelectToLineEnd>(m), 0, 6);
    add(VK_UP, None, Src<&S::SelectUp>(m), 6, 6);
    add(VK_DOWN, None, Src<&S::SelectDown>(m), 6, 6);
    add(VK_LEFT, None, Src<&S::SelectLeft>(m), 6, 6);
    add(VK_RIGHT, None, Src<&S::SelectRight>(m), 6, 6);
    add(VK_PRIOR, None, Own<&M::SelectPageUp>(m), 6, 6);
    add(VK_NEXT, None, Own<&M::SelectPageDown>(m), 6, 6);
    add(VK_HOME, None, Src<&S::SelectToLineStart>(m), 6, 6);
    add(VK_END, None, Src<&S::SelectToLineEnd>(m), 6, 6);
    add(VK_UP, None, Src<&S::SelectColumnUp>(m), 7, 7);
    add(VK_DOWN, None, Src<&S::SelectColumnDown>(m), 7, 7);
    add(VK_LEFT, None, Src<&S::SelectColumnLeft>(m), 7, 7);
    add(VK_RIGHT, None, Src<&S::SelectColumnRight>(m), 7, 7);
    add(VK_PRIOR, None, Own<&M::ColumnSelectPageUp>(m), 7, 7);
    add(VK_NEXT, None, Own<&M::ColumnSelectPageDown>(m), 7, 7);
    add(VK_HOME, None, Src<&S::SelectColumnToLineStart>(m), 7, 7);
    add(VK_END, None, Src<&S::SelectColumnToLineEnd>(m), 7, 7);
    add(VK_ESCAPE, None, Src<&S::Deselect>(m), 6, 0);
    add(VK_ESCAPE, None, Src<&S::Deselect>(m), 7, 0);
    // A first Home or End moves within the line and enters state 8. A second one in state 8 goes
    // to the document start or end and returns to state 0.
    add(VK_HOME, None, Own<&M::CursorToLineStart>(m), 0, 8);
    add(VK_END, None, Own<&M::CursorToLineEnd>(m), 0, 8);
    add(VK_HOME, None, Src<&S::DocumentStart>(m), 8, 0);
    add(VK_END, None, Src<&S::DocumentEnd>(m), 8, 0);
}
