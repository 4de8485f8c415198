// The focus handling of the control: which view is the source's active one,
// each view's own cursor, and the system caret.
#include "editor/dc_memo.h"

#include "editor/popup_hint.h"
#include "platform/system/caret.h"

void TCustomDCMemo::GotFocus()
{
    TCustomMemoSource* source = GetTextSource();
    BecomeActiveView(source);
    TCustomMemoSource::SetDialogSource(source);
    RestoreViewCursor();
    RepaintHiddenSelection();
    CreateMemoCaret();
    // Placed also after a re-created caret: creating one puts it at the
    // window's origin.
    UpdateCaret();
    PlaceCaret();
    if (GetLineHighlight()->GetVisible()) {
        const Integer line = source->GetCursor().Line;
        RepaintLines(line, line, true);
    }
    DoStateChange(TMemoStates{msCursorMoved, msOverwriteMode, msLineCount, msModified, msObjectName});
}

void TCustomDCMemo::LostFocus()
{
    TCustomMemoSource* source = GetTextSource();
    CancelBlockDrag();
    RepaintHiddenSelection();
    ::HideCaret(GetHandle());
    DestroyCaret();
    if (GetLineHighlight()->GetVisible()) {
        const Integer line = source->GetCursor().Line;
        RepaintLines(line, line, true);
    }
    Hint->HideHintWindow();
    source->OnNavigate = TNavigateEvent();
}

void TCustomDCMemo::RestoreViewCursor()
{
    TCustomMemoSource* source = GetTextSource();
    const TTextPos own = ViewToCursor(LastCursor);
    if (!(own == source->GetCursor()))
        source->SetCursorPos(own);
}

void TCustomDCMemo::RepaintHiddenSelection()
{
    if (GetHideSelection() && GetTextSource()->HasSelection())
        Invalidate();
}
