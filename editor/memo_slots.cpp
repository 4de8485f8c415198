// The bodies of the virtual slots and display seams that belong to the
// aspects built later (metrics, wrapping, painting, caret and scrolling,
// keyboard, mouse, gutter, code insight, clipboard, printing). Until then
// each does the least that keeps the control consistent: a repaint, a
// cleared cache, or the event it fires.
#include "editor/dc_memo.h"

#include "editor/memo_env_listeners.h"

void TCustomDCMemo::PopupItemSelected(Integer) {}

void TCustomDCMemo::DoGetStyleAttributes(Integer, TFont**, TColor*) {}
TCustomForm* TCustomDCMemo::CreatePrintDialog() { return nullptr; }
TCustomForm* TCustomDCMemo::CreatePrintProgress() { return nullptr; }
void TCustomDCMemo::DoTemplateInsert(TStrings*) {}
void TCustomDCMemo::DoHintInsert(std::string&) {}
void TCustomDCMemo::DoHintPopup(TStrings*, bool&) {}
void TCustomDCMemo::SelectTemplateWord() {}

void TCustomDCMemo::DoMemoScroll(TScrollStyle ScrollStyle, Integer Delta)
{
    OnMemoScroll(this, ScrollStyle, Delta);
}

void TCustomDCMemo::DoClickGutter(Integer LinePos, Integer ImageIndex, TShiftState Shift)
{
    OnClickGutter(this, LinePos, ImageIndex, Shift);
}

void TCustomDCMemo::DoCustomString(std::string& S, std::string& ColorS)
{
    OnCustomString(this, S, ColorS);
}

bool TCustomDCMemo::DoCustomDraw(TCanvas* Canvas, const TRect& Rect, TDrawStates DrawState, Integer LinePos,
                                 Integer CharPos, std::string_view Text)
{
    if (!OnCustomDraw.Assigned())
        return false;
    bool handled = false;
    OnCustomDraw(this, Canvas, Rect, DrawState, LinePos, CharPos, std::string(Text), handled);
    return handled;
}

void TCustomDCMemo::DoGetColorStyle(TPoint APoint, Integer& AStyle)
{
    OnGetColorStyle(this, APoint, AStyle);
}

void TCustomDCMemo::DoSelectionChange()
{
    OnSelectionChange(this);
}

void TCustomDCMemo::DoCollapseStateChanging(Integer LinePos, bool ACollapsed, bool& Handled)
{
    OnCollapseStateChanging(this, LinePos, ACollapsed, Handled);
}

void TCustomDCMemo::DoCollapseStateChanged(Integer LinePos, bool ACollapsed)
{
    OnCollapseStateChanged(this, LinePos, ACollapsed);
}

void TCustomDCMemo::DoFindStringInPopup(TStrings*, const std::string&, Integer&, bool&) {}
void TCustomDCMemo::InsertPopupText() {}
bool TCustomDCMemo::IsHintKey() { return false; }
void TCustomDCMemo::AutoHintPopup() {}
void TCustomDCMemo::CopyToClipboard() { GetTextSource()->CopyToClipboard(); }
void TCustomDCMemo::CutToClipboard() { GetTextSource()->CutToClipboard(); }
void TCustomDCMemo::PasteFromClipboard() { GetTextSource()->PasteFromClipboard(); }
