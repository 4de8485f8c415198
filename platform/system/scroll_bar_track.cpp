#include "platform/system/scroll_bar_track.h"

#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/paint.h"
#include "platform/system/scroll_bar_parts.h"
#include "platform/system/scroll_bars.h"
#include "platform/system/system_objects.h"
#include "platform/system/timer.h"
#include "platform/system/window.h"
#include "platform/system/window_filter.h"
#include "platform/system/window_rect.h"

namespace pfsys {

namespace {

// Far from the ids a program gives its own timers.
constexpr UINT_PTR RepeatTimerId = 0x5CB0'0001;

struct BarAction {
    HWND Window = 0;
    int Bar = SB_VERT;
    ScrollBarPart Pressed = ScrollBarPart::None;
    TPoint Pointer;   // screen coordinates
    int Grip = 0;     // a thumb drag: the pointer's distance from the thumb's start
    int Filter = 0;
};

BarAction& BarActionNow()
{
    static constinit TSystemObject<BarAction> action;
    return *action;
}

bool BarActionRuns(HWND h)
{
    return BarActionNow().Window == h && h != 0;
}

// The pointer's distance from the bar's start, and the bar's length.
bool PointerAlongBar(const BarAction& A, int& Along, int& Length)
{
    const Window* w = FindWindowRecord(A.Window);
    TRect bar, window;
    if (!w || !ScrollBarRect(*w, A.Bar, bar) || !GetWindowRect(A.Window, window))
        return false;
    const bool vertical = A.Bar == SB_VERT;
    Along = vertical ? A.Pointer.Y - window.Top - bar.Top : A.Pointer.X - window.Left - bar.Left;
    Length = vertical ? bar.Height() : bar.Width();
    return true;
}

ScrollBarState* ActionBarState(const BarAction& A)
{
    Window* w = FindWindowRecord(A.Window);
    return w ? &w->Bars[A.Bar] : nullptr;
}

bool IsArrow(ScrollBarPart Part)
{
    return Part == ScrollBarPart::LineBack || Part == ScrollBarPart::LineForward;
}

// The frame shows the pushed arrow, or no longer does.
void RedrawBar(HWND h)
{
    RedrawWindow(h, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

// A line or page press acts again while the pointer stays on its part.
void RepeatPress()
{
    const BarAction& a = BarActionNow();
    if (a.Pressed != ScrollBarPart::Thumb && ScrollBarPartAt(a.Window, a.Bar, a.Pointer) == a.Pressed)
        SendScrollMessage(a.Window, a.Bar, static_cast<int>(a.Pressed));
}

// The thumb follows the pointer; each new position is announced.
void DragThumb()
{
    const BarAction& a = BarActionNow();
    int along = 0, length = 0;
    ScrollBarState* s = ActionBarState(a);
    if (!s || !PointerAlongBar(a, along, length))
        return;
    const int pos = ScrollBarPosAt(*s, length, along - a.Grip);
    if (pos != s->TrackPos)
        SendScrollMessage(a.Window, a.Bar, SB_THUMBTRACK, pos);
}

// Released (or the capture taken away): the drag's last position, then
// the end of the action.
void FinishBarAction(bool Released)
{
    BarAction a = BarActionNow();
    BarActionNow() = BarAction{};
    if (IsArrow(a.Pressed))
        RedrawBar(a.Window);
    RemoveWindowFilter(a.Filter);
    KillTimer(a.Window, RepeatTimerId);
    if (GetCapture() == a.Window)
        ReleaseCapture();
    const ScrollBarState* s = ActionBarState(a);
    if (Released && s && a.Pressed == ScrollBarPart::Thumb)
        SendScrollMessage(a.Window, a.Bar, SB_THUMBPOSITION, s->TrackPos);
    SendScrollMessage(a.Window, a.Bar, SB_ENDSCROLL);
}

// While the action runs, the window's mouse messages and its repeat timer
// are the bar's.
bool BarActionFilter(void*, HWND h, UINT Msg, WPARAM W, LPARAM L, LRESULT& Result) noexcept
{
    if (!BarActionRuns(h))
        return false;
    Result = 0;
    switch (Msg) {
    case WM_TIMER:
        if (W != RepeatTimerId)
            return false;
        SetTimer(h, RepeatTimerId, ScrollRepeatInterval);
        RepeatPress();
        return true;
    case WM_CAPTURECHANGED:
        FinishBarAction(false);
        return false;
    case WM_MOUSEWHEEL: return false;
    default: break;
    }
    if (Msg < WM_MOUSEFIRST || Msg > WM_MOUSELAST)
        return false;
    TPoint p{GET_X_LPARAM(L), GET_Y_LPARAM(L)};
    ClientToScreen(h, p);
    const ScrollBarPart pushed = PushedScrollBarArrow(h, BarActionNow().Bar);
    BarActionNow().Pointer = p;
    if (PushedScrollBarArrow(h, BarActionNow().Bar) != pushed)
        RedrawBar(h);
    // The release point counts as the drag's last move.
    if ((Msg == WM_MOUSEMOVE || Msg == WM_LBUTTONUP) && BarActionNow().Pressed == ScrollBarPart::Thumb)
        DragThumb();
    if (Msg == WM_LBUTTONUP && BarActionRuns(h))
        FinishBarAction(true);
    return true;
}

} // namespace

bool TrackScrollBar(HWND h, WPARAM HitTest, TPoint Screen)
{
    if (HitTest != HTVSCROLL && HitTest != HTHSCROLL)
        return false;
    const int bar = HitTest == HTVSCROLL ? SB_VERT : SB_HORZ;
    const ScrollBarPart part = ScrollBarPartAt(h, bar, Screen);
    const Window* w = FindWindowRecord(h);
    if (!w || w->Bars[bar].Disabled || part == ScrollBarPart::None)
        return false;
    if (BarActionNow().Window)
        FinishBarAction(false);
    BarAction& a = BarActionNow();
    a = BarAction{h, bar, part, Screen};
    SetCapture(h);
    a.Filter = InstallWindowFilter(h, &BarActionFilter, nullptr);
    if (part == ScrollBarPart::Thumb) {
        int along = 0, length = 0;
        ScrollBarState* s = ActionBarState(a);
        PointerAlongBar(a, along, length);
        a.Grip = along - LayOutScrollBar(*s, length).ThumbStart;
        s->TrackPos = s->Pos;
        s->Tracking = true;
        return true;
    }
    SetTimer(h, RepeatTimerId, ScrollRepeatDelay);
    if (IsArrow(part))
        RedrawBar(h);
    SendScrollMessage(h, bar, static_cast<int>(part));
    return true;
}

ScrollBarPart PushedScrollBarArrow(HWND h, int Bar)
{
    const BarAction& a = BarActionNow();
    if (!BarActionRuns(h) || a.Bar != Bar || !IsArrow(a.Pressed))
        return ScrollBarPart::None;
    return ScrollBarPartAt(h, Bar, a.Pointer) == a.Pressed ? a.Pressed : ScrollBarPart::None;
}

} // namespace pfsys
