/*
 * Keeps the range, page, position and track state of a window's own bars in its window record, and
 * shows, hides or disables a bar as that state changes. SetScrollInfo is where state gets
 * normalised; SetScrollPos and SetScrollRange build a SCROLLINFO and pass through it.
 * SendScrollMessage marks a thumb drag in the state around the WM_HSCROLL or WM_VSCROLL it sends,
 * so the handler and painting see the track position.
 */
#include "platform/system/scroll_bars.h"

#include "platform/system/messages.h"
#include "platform/system/paint.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"
#include "platform/system/window_table.h"

#include <algorithm>

using pfsys::FindWindowRecord;
using pfsys::ScrollBarState;
using pfsys::Window;

namespace {

// Null for an unknown window or a bar other than SB_HORZ and SB_VERT; every public call indexes
// Bars only through this or the same test.
ScrollBarState* FindBar(HWND h, int Bar)
{
    Window* w = FindWindowRecord(h);
    return w && (Bar == SB_HORZ || Bar == SB_VERT) ? &w->Bars[Bar] : nullptr;
}

DWORD StyleBit(int Bar)
{
    return Bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

// Min 0, Max 99: page 99 still scrolls, page 100 does not.
bool CanScroll(const ScrollBarState& S)
{
    return S.Max > S.Min &&
           static_cast<unsigned>(S.Page) <= static_cast<unsigned>(static_cast<long long>(S.Max) - S.Min);
}

int LastPos(const ScrollBarState& S)
{
    // The last position where a whole page fits: Min 0, Max 99, Page 10 gives 90; page 0 counts as
    // 1 and gives 99; never below Min.
    return static_cast<int>(std::max<long long>(S.Min, static_cast<long long>(S.Max) - std::max(S.Page - 1, 0)));
}

// Shows or hides the bar; the client size changes with it.
void SetShown(HWND h, int Bar, bool Show)
{
    Window* w = FindWindowRecord(h);
    // Returns early when the bar is already in the wanted state, so WM_SIZE goes out only on a
    // real change.
    if (!w || ((w->Style & StyleBit(Bar)) != 0) == Show)
        return;
    w->Style = Show ? (w->Style | StyleBit(Bar)) : (w->Style & ~StyleBit(Bar));
    pfsys::InvalidateTree(h);
    TRect client;
    // Read after the style bit changed, so WM_SIZE carries the client size with or without the
    // bar.
    GetClientRect(h, client);
    SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Right, client.Bottom));
}

void Touch(HWND h, bool Redraw)
{
    Window* w = FindWindowRecord(h);
    // While FrameDirty is already set, no further invalidation is requested.
    if (w && Redraw && !w->FrameDirty) {
        w->FrameDirty = true;
        InvalidateRect(h, nullptr, false);
    }
}

} // namespace

int SetScrollInfo(HWND h, int Bar, const SCROLLINFO& Info, bool Redraw) noexcept
{
    ScrollBarState* s = FindBar(h, Bar);
    if (!s)
        return 0;
    if (Info.fMask & SIF_RANGE) {
        s->Min = Info.nMin;
        // A Max below Min is raised to Min, so the range always holds at least one position.
        s->Max = std::max(Info.nMin, Info.nMax);
    }
    const unsigned span = static_cast<unsigned>(static_cast<long long>(s->Max) - s->Min) + 1;
    if (Info.fMask & SIF_PAGE)
        s->Page = static_cast<int>(std::min(static_cast<unsigned>(Info.nPage), span));
    if (Info.fMask & SIF_POS)
        s->Pos = Info.nPos;
    // The position is clamped on every call, even without SIF_POS, so a shrinking range or growing
    // page pulls it back: Min 0, Max 99, Page 10, position 95 becomes 90.
    s->Pos = std::clamp(s->Pos, s->Min, LastPos(*s));
    const int pos = s->Pos;
    // Visibility is decided only when range or page changes; a call with SIF_POS alone never shows
    // or hides the bar.
    if (Info.fMask & (SIF_RANGE | SIF_PAGE)) {
        const bool scrolls = CanScroll(*s);
        const bool keep = (Info.fMask & SIF_DISABLENOSCROLL) != 0;
        // A bar that can scroll is enabled again; one that cannot stays shown only under
        // SIF_DISABLENOSCROLL, then disabled.
        s->Disabled = !scrolls && keep;
        SetShown(h, Bar, scrolls || keep);
    }
    Touch(h, Redraw);
    return pos;
}

bool GetScrollInfo(HWND h, int Bar, SCROLLINFO& Info) noexcept
{
    const ScrollBarState* s = FindBar(h, Bar);
    if (!s)
        return false;
    if (Info.fMask & SIF_RANGE) {
        Info.nMin = s->Min;
        Info.nMax = s->Max;
    }
    if (Info.fMask & SIF_PAGE)
        Info.nPage = s->Page;
    if (Info.fMask & SIF_POS)
        Info.nPos = s->Pos;
    if (Info.fMask & SIF_TRACKPOS)
        Info.nTrackPos = s->Tracking ? s->TrackPos : s->Pos;
    return true;
}

int SetScrollPos(HWND h, int Bar, int Pos, bool Redraw) noexcept
{
    // Read before the change; the clamp in SetScrollInfo may leave the new position different from
    // Pos.
    const int old = GetScrollPos(h, Bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = Pos;
    SetScrollInfo(h, Bar, info, Redraw);
    return old;
}

int GetScrollPos(HWND h, int Bar) noexcept
{
    const ScrollBarState* s = FindBar(h, Bar);
    return s ? s->Pos : 0;
}

bool SetScrollRange(HWND h, int Bar, int Min, int Max, bool Redraw) noexcept
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = Min;
    info.nMax = Max;
    // Checked first because the result of SetScrollInfo cannot tell a missing bar from position 0.
    if (!FindBar(h, Bar))
        return false;
    SetScrollInfo(h, Bar, info, Redraw);
    return true;
}

bool GetScrollRange(HWND h, int Bar, int& Min, int& Max) noexcept
{
    const ScrollBarState* s = FindBar(h, Bar);
    if (s) {
        Min = s->Min;
        Max = s->Max;
    }
    return s != nullptr;
}

bool ShowScrollBar(HWND h, int Bar, bool Show) noexcept
{
    if (!FindBar(h, Bar))
        return false;
    SetShown(h, Bar, Show);
    return true;
}

bool IsScrollBarVisible(HWND h, int Bar) noexcept
{
    const Window* w = FindWindowRecord(h);
    return w && (Bar == SB_HORZ || Bar == SB_VERT) && (w->Style & StyleBit(Bar));
}

LRESULT SendScrollMessage(HWND h, int Bar, int Code, int TrackPos) noexcept
{
    ScrollBarState* s = FindBar(h, Bar);
    if (!s)
        return 0;
    const bool thumb = Code == SB_THUMBTRACK || Code == SB_THUMBPOSITION;
    if (thumb) {
        s->Tracking = true;
        s->TrackPos = TrackPos;
    }
    const WPARAM w = MAKEWPARAM(Code, thumb ? TrackPos : 0);
    const LRESULT result = SendMessage(h, Bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, w, 0);
    // Looked up again because the handler may have destroyed the window. Only SB_THUMBPOSITION and
    // SB_ENDSCROLL clear Tracking, so SB_THUMBTRACK leaves it set for the rest of the drag.
    if ((s = FindBar(h, Bar)) && (Code == SB_THUMBPOSITION || Code == SB_ENDSCROLL))
        s->Tracking = false;
    // The thumb is drawn where the drag holds it, and back at the position after.
    if (thumb || Code == SB_ENDSCROLL)
        Touch(h, true);
    return result;
}
