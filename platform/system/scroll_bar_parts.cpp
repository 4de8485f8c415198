/*
 * Computes the geometry of a window's own scroll bar from its ScrollBarState and maps points onto
 * it. LayOutScrollBar turns range, page and position into button size, thumb start and thumb
 * length; ScrollBarPosAt inverts that for a drag. ScrollBarPartAt and ScrollBarHitTest convert a
 * screen point into window coordinates and test it against ScrollBarRect and the same layout, so
 * drawing and clicks agree.
 */
#include "platform/system/scroll_bar_parts.h"

#include "platform/system/messages.h"
#include "platform/system/scroll_bars.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

#include <algorithm>

namespace pfsys {

namespace {

constexpr int SmallestThumb = 8;

// Computed in long long so Max - Min + 1 cannot overflow int.
long long BarRange(const ScrollBarState& S)
{
    return static_cast<long long>(S.Max) - S.Min + 1;
}

// The positions the thumb travels through beyond the first.
long long BarTravel(const ScrollBarState& S)
{
    // A page of 0 counts as 1, and the result is at least 1, so the divisions below never divide
    // by zero. Range 100, page 10: travel 90.
    return std::max<long long>(BarRange(S) - std::max(S.Page, 1), 1);
}

// The point in window coordinates.
TPoint PointInWindow(HWND h, TPoint Screen)
{
    TRect window;
    GetWindowRect(h, window);
    return TPoint{Screen.X - window.Left, Screen.Y - window.Top};
}

} // namespace

ScrollBarLayout LayOutScrollBar(const ScrollBarState& S, int Length)
{
    ScrollBarLayout l;
    l.Length = Length;
    // On a bar shorter than two buttons, each button takes half of it.
    l.Button = std::min(ScrollBarSize, Length / 2);
    const int track = Length - 2 * l.Button;
    if (S.Disabled || track < SmallestThumb || BarRange(S) <= 0)
        return l;
    l.HasThumb = true;
    // The thumb takes the page's share of the track, at least SmallestThumb; with no page it is as
    // long as the bar is wide. Track 80, page 10, range 100 gives 8.
    l.ThumbLength = S.Page > 0 ? static_cast<int>(std::max<long long>(track * static_cast<long long>(S.Page) / BarRange(S),
                                                                      SmallestThumb))
                               : ScrollBarSize;
    l.ThumbLength = std::min(l.ThumbLength, track);
    const long long shown = S.Tracking ? S.TrackPos : S.Pos;
    // Clamping keeps a position outside the range drawn inside the track. Track 80, thumb 8, Min
    // 0, position 45, travel 90: start is Button + 72 * 45 / 90 = Button + 36.
    const long long offset = std::clamp<long long>(shown - S.Min, 0, BarTravel(S));
    l.ThumbStart = l.Button + static_cast<int>((track - l.ThumbLength) * offset / BarTravel(S));
    return l;
}

int ScrollBarPosAt(const ScrollBarState& S, int Length, int ThumbStart)
{
    const ScrollBarLayout l = LayOutScrollBar(S, Length);
    const long long room = Length - 2 * l.Button - l.ThumbLength;
    // Without a thumb, or with one filling the track, there is no room to travel, so the answer is
    // Min.
    if (!l.HasThumb || room <= 0)
        return S.Min;
    const long long along = std::clamp<long long>(ThumbStart - l.Button, 0, room);
    // Rounds to the nearest position: continuing the example, along 36 gives (36 * 90 + 36) / 72 =
    // 45.
    return static_cast<int>(S.Min + (along * BarTravel(S) + room / 2) / room);
}

bool ScrollBarRect(const Window& W, int Bar, TRect& R)
{
    if (!(W.Style & (Bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)))
        return false;
    const TRect in = NonClientInsets(W);
    // The bars lie just inside the right and bottom insets; the horizontal bar stops where the
    // vertical one starts, so the corner square belongs to neither.
    const int right = W.Bounds.Width() - in.Right, bottom = W.Bounds.Height() - in.Bottom;
    R = Bar == SB_VERT ? TRect{right, in.Top, right + ScrollBarSize, bottom}
                       : TRect{in.Left, bottom, right, bottom + ScrollBarSize};
    return true;
}

ScrollBarPart ScrollBarPartAt(HWND h, int Bar, TPoint Screen)
{
    const Window* w = FindWindowRecord(h);
    TRect r;
    if (!w || !ScrollBarRect(*w, Bar, r))
        return ScrollBarPart::None;
    const TPoint p = PointInWindow(h, Screen);
    if (!r.Contains(p))
        return ScrollBarPart::None;
    const bool vertical = Bar == SB_VERT;
    const ScrollBarLayout l = LayOutScrollBar(w->Bars[Bar], vertical ? r.Height() : r.Width());
    const int along = vertical ? p.Y - r.Top : p.X - r.Left;
    // Arrows are tested before the thumb check, so they answer even on a bar without a thumb.
    if (along < l.Button)
        return ScrollBarPart::LineBack;
    if (along >= l.Length - l.Button)
        return ScrollBarPart::LineForward;
    if (!l.HasThumb)
        return ScrollBarPart::None;
    if (along < l.ThumbStart)
        return ScrollBarPart::PageBack;
    return along < l.ThumbStart + l.ThumbLength ? ScrollBarPart::Thumb : ScrollBarPart::PageForward;
}

WPARAM ScrollBarHitTest(HWND h, TPoint Screen)
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return 0;
    const TPoint p = PointInWindow(h, Screen);
    for (const int bar : {SB_VERT, SB_HORZ}) {
        TRect r;
        if (ScrollBarRect(*w, bar, r) && r.Contains(p))
            return bar == SB_VERT ? HTVSCROLL : HTHSCROLL;
    }
    return 0;
}

} // namespace pfsys
