// The virtual slots whose base behaviour is only to fire their event (or
// to decline), kept together so a derived control sees what it may take over.
#include "editor/dc_memo.h"

#include "editor/memo_env_listeners.h"

// Either pointer may be null: GetStyleFont asks only for the font and GetStyleBackColor only for
// the colour. The handler may replace whichever it gets.
void TCustomDCMemo::DoGetStyleAttributes(Integer Style, TFont** Font, TColor* BackColor)
{
    StyleAttributesHook(this, Style, Font, BackColor);
}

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
    // Without a handler the text is not copied and the base answers false.
    if (!OnCustomDraw.Assigned())
        return false;
    bool handled = false;
    // The handler receives a copy of the text, and handled stays false unless the handler sets it.
    OnCustomDraw(this, Canvas, Rect, DrawState, LinePos, CharPos, std::string(Text), handled);
    return handled;
}

void TCustomDCMemo::DoGetColorStyle(TPoint APoint, Integer& AStyle)
{
    // From ComputeRuns, X is the 1-based column and the handler may change AStyle.
    OnGetColorStyle(this, APoint, AStyle);
}

void TCustomDCMemo::DoSelectionChange()
{
    OnSelectionChange(this);
}

void TCustomDCMemo::DoCollapseStateChanging(Integer LinePos, bool ACollapsed, bool& Handled)
{
    // Handled is passed straight through, so the handler can stop the change.
    OnCollapseStateChanging(this, LinePos, ACollapsed, Handled);
}

void TCustomDCMemo::DoCollapseStateChanged(Integer LinePos, bool ACollapsed)
{
    OnCollapseStateChanged(this, LinePos, ACollapsed);
}

// In the base class no key counts as a hint key.
bool TCustomDCMemo::IsHintKey() { return false; }
