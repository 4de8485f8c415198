// The scroll-bar messages, the line hint while the thumb is dragged, and
// the mouse wheel.
#include "editor/dc_memo.h"

#include "editor/memo_scroll_room.h"
#include "editor/popup_hint.h"
#include "foundation/scroll_helpers.h"
#include "platform/system/messages.h"
#include "platform/system/metrics.h"
#include "platform/system/mouse.h"
#include "platform/system/scroll_bars.h"

#include <algorithm>
#include <cstdint>

namespace {

// The control's text resource of the line hint; "~" marks the bold part.
constexpr const char* SScrollHintLine = "~Line~";

// The low word of WParam holds the scroll request code.
Integer ScrollCode(const TMessage& Message)
{
    return static_cast<Integer>(Message.WParam & 0xFFFF);
}

// The system's lines per wheel notch, clamped to 1 through 0xFFFF, so a setting of 0 still scrolls
// one line.
Integer WheelLines()
{
    UINT lines = 0;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return static_cast<Integer>(std::clamp<UINT>(lines, 1, 0xFFFF));
}

} // namespace

void TCustomDCMemo::WMVScroll(TMessage& Message)
{
    const Integer code = ScrollCode(Message);
    // The thumb position is read while the message is handled, before the hint code reads it
    // again.
    HandleScrollMessage(true, code, GetScrollTrackPos(GetHandle(), SB_VERT));
    DoVerticalScroll(code);
}

void TCustomDCMemo::WMHScroll(TMessage& Message)
{
    HandleScrollMessage(false, ScrollCode(Message), GetScrollTrackPos(GetHandle(), SB_HORZ));
}

void TCustomDCMemo::HandleScrollMessage(bool Vertical, Integer Code, Integer TrackPos)
{
    // Using a bar takes focus, except at design time or when the control cannot take it.
    if (GetVisible() && CanFocus() && GetTabStop() && !GetComponentState().Contains(csDesigning))
        SetFocus();
    // Without thumb tracking, a drag moves nothing until SB_THUMBPOSITION reports where the thumb
    // was let go.
    if (Code == SB_THUMBTRACK && !Options.Contains(moThumbTracking))
        return;
    switch (Code) {
    case SB_LINEUP:
        Vertical ? ScrollLineUp() : ScrollColumnLeft();
        break;
    case SB_LINEDOWN:
        Vertical ? ScrollLineDown() : ScrollColumnRight();
        break;
    case SB_PAGEUP:
        Vertical ? ScrollPageUp() : ScrollPageLeft();
        break;
    case SB_PAGEDOWN:
        Vertical ? ScrollPageDown() : ScrollPageRight();
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        if (Vertical)
            SetTopLine(TrackPos);
        else
            SetLeftColumn(IsHorzBarInColumns() ? TrackPos : TrackPos / GetCharWidth());
        break;
    case SB_TOP:
        if (Vertical)
            GetTextSource()->DocumentStart();
        else
            SetLeftColumn(0);
        break;
    case SB_BOTTOM:
        if (Vertical) {
            GetTextSource()->DocumentEnd();
        } else {
            // The bar's last position: its range less the page it shows.
            SCROLLINFO info;
            // The last position is nMax less one page less one. A range up to 600 with a page of
            // 200 gives 401. HorzMaxPos is used if the bar cannot be read.
            info.fMask = SIF_RANGE | SIF_PAGE;
            Integer last = ScrollRoom->HorzMaxPos;
            if (GetScrollInfo(GetHandle(), SB_HORZ, info))
                last = std::max(info.nMax - std::max(info.nPage - 1, 0), 0);
            SetLeftColumn(IsHorzBarInColumns() ? last : last / GetCharWidth());
        }
        break;
    default:
        break;
    }
}

// Acts only when the hint option is on, and only for a thumb drag or the end of a scroll.
void TCustomDCMemo::DoVerticalScroll(Integer ScrollCode)
{
    if (!Options.Contains(moShowScrollHint) || (ScrollCode != SB_THUMBTRACK && ScrollCode != SB_ENDSCROLL))
        return;
    bool show = true;
    // With thumb tracking TopLine has already moved, so it is the row. Otherwise the thumb's
    // position is read.
    Integer row = Options.Contains(moThumbTracking) ? TopLine : GetScrollTrackPos(GetHandle(), SB_VERT);
    // The bar counts visible rows, so collapsed text is mapped back to a line number.
    if (HasCollapseColumn())
        row = GetTextSource()->VisibleLineToLine(row);
    std::string hint = std::string(SScrollHintLine) + " " + std::to_string(Int64(row) + 1);
    const bool endScroll = ScrollCode == SB_ENDSCROLL;
    // The handler may rewrite the hint, or clear show to suppress it.
    OnVerticalScroll(this, row, endScroll, show, hint);
    if (!show)
        return;
    if (endScroll) {
        HidePopupHint();
        return;
    }
    // An empty hint shows nothing.
    if (hint.empty())
        return;
    const TSize size = Hint->GetHintSize(hint);
    const TPoint topLeft = ClientToScreen(TPoint{0, 0});
    const TPoint bottomRight = ClientToScreen(TPoint{GetClientWidth(), GetClientHeight()});
    TPoint mouse;
    GetCursorPos(mouse);
    // The hint sits at the client's right edge and follows the mouse vertically, clamped so it
    // stays inside the client.
    const Integer y = std::max(std::min(mouse.Y, bottomRight.Y - size.cy), topLeft.Y);
    ShowParamHint(TPoint{bottomRight.X - size.cx, y}, hint, false);
}

void TCustomDCMemo::WMMouseWheel(TMessage& Message)
{
    // The high word of WParam is the signed wheel delta.
    const auto delta = static_cast<std::int16_t>((Message.WParam >> 16) & 0xFFFF);
    WheelScroll(delta);
    Message.Result = 1;
}

void TCustomDCMemo::WheelScroll(Integer Delta)
{
    Integer& accumulated = ScrollRoom->WheelAccumulator;
    // Partial turns add up here, clamped so the sum cannot overflow.
    accumulated = static_cast<Integer>(std::clamp<Int64>(Int64(accumulated) + Delta, -MaxInt, MaxInt));
    const Integer notches = accumulated / 120;
    if (notches == 0)
        return;
    // Each 120 counts as one notch, and a positive delta scrolls up. Deltas of 60 and 60 make one
    // notch and scroll back by the system's line count. A delta of -250 makes -2 notches and
    // leaves -10 for the next turn.
    ScrollLines(static_cast<Integer>(std::clamp<Int64>(-Int64(WheelLines()) * notches, -MaxInt, MaxInt)));
    accumulated -= notches * 120;
}

void TCustomDCMemo::ShowParamHint(TPoint ScreenPos, const std::string& Text, bool AutoHide)
{
    Hint->SetAutoHide(AutoHide);
    Hint->ShowHintAt(ScreenPos, Text);
}

void TCustomDCMemo::HidePopupHint()
{
    Hint->CancelHint();
}
