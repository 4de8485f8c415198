// A window's own scroll bars (SB_HORZ, SB_VERT): range, page, position and
// the thumb's track position. A bar shows when it has something to scroll,
// that is when Max > Min and the page (taken unsigned, so -1 is a page
// larger than any range) is at most Max - Min; otherwise it is hidden, or
// shown disabled when SIF_DISABLENOSCROLL asks for it. A bar that appears or
// vanishes changes the client area and the window gets WM_SIZE.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

// Codes of WM_HSCROLL / WM_VSCROLL (LOWORD of WParam).
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    int nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// Sets the parts fMask names; the page is clamped to Max - Min + 1 and the
// position to Min .. Max - max(Page - 1, 0). Answers the new position.
// Redraw repaints the frame with the next paint.
PFSYS_API int SetScrollInfo(HWND h, int Bar, const SCROLLINFO& Info, bool Redraw) noexcept;
// Fills the parts fMask names; SIF_TRACKPOS is the thumb's position during
// a drag and the position otherwise.
PFSYS_API bool GetScrollInfo(HWND h, int Bar, SCROLLINFO& Info) noexcept;
// Answer the previous position.
PFSYS_API int SetScrollPos(HWND h, int Bar, int Pos, bool Redraw) noexcept;
PFSYS_API int GetScrollPos(HWND h, int Bar) noexcept;
PFSYS_API bool SetScrollRange(HWND h, int Bar, int Min, int Max, bool Redraw) noexcept;
PFSYS_API bool GetScrollRange(HWND h, int Bar, int& Min, int& Max) noexcept;
// Shows or hides the bar whatever its range.
PFSYS_API bool ShowScrollBar(HWND h, int Bar, bool Show) noexcept;
PFSYS_API bool IsScrollBarVisible(HWND h, int Bar) noexcept;

// The mouse works the bar (scroll_bar_track.h); a held arrow or track
// press repeats after the delay, then every interval (ms).
constexpr UINT ScrollRepeatDelay = 400;
constexpr UINT ScrollRepeatInterval = 50;

// What using the bar sends: WM_HSCROLL or WM_VSCROLL with Code and, for
// SB_THUMBTRACK and SB_THUMBPOSITION, the low 16 bits of TrackPos in the
// high word; the full 32-bit value is the bar's track position while the
// message is handled. Tests inject bar use through this.
PFSYS_API LRESULT SendScrollMessage(HWND h, int Bar, int Code, int TrackPos = 0) noexcept;
