// Client points on a window's own vertical scroll bar, which stands right of
// the client area as the platform lays it out: 17-pixel arrows at its ends
// and the thumb, a page's share of the track between them, at least 8
// pixels long.
#pragma once

#include "platform/system/scroll_bars.h"
#include "platform/system/window_rect.h"

#include <algorithm>

namespace ScrollBarPoints {

constexpr int Arrow = 17;

// The middle of the bar's breadth, Y down the client height.
inline TPoint OnVerticalBar(HWND h, int Y)
{
    TRect client;
    GetClientRect(h, client);
    return TPoint{client.Right + Arrow / 2, Y};
}

inline TPoint DownArrow(HWND h)
{
    TRect client;
    GetClientRect(h, client);
    return OnVerticalBar(h, client.Bottom - Arrow / 2);
}

inline TPoint VerticalThumb(HWND h)
{
    TRect client;
    GetClientRect(h, client);
    SCROLLINFO bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(h, SB_VERT, bar);
    const int track = client.Bottom - 2 * Arrow, range = bar.nMax - bar.nMin + 1;
    const int length = std::max(track * bar.nPage / range, 8);
    const int travel = std::max(range - bar.nPage, 1);
    return OnVerticalBar(h, Arrow + (track - length) * (bar.nPos - bar.nMin) / travel + length / 2);
}

} // namespace ScrollBarPoints
