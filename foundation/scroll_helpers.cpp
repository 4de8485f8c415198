/*
 * Each helper fills only the SCROLLINFO fields its mask names, and the setters pass true so that
 * the bar is redrawn.
 */
#include "foundation/scroll_helpers.h"

#include "platform/system/scroll_bars.h"

int GetScrollTrackPos(HWND Handle, int Bar)
{
    SCROLLINFO info;
    info.fMask = SIF_TRACKPOS;
    return GetScrollInfo(Handle, Bar, info) ? info.nTrackPos : 0;
}

int SetScrollPosIfChanged(HWND Handle, int Bar, int Pos)
{
    const int current = GetScrollPos(Handle, Bar);
    // An unchanged position returns early, with no SetScrollInfo call and no redraw.
    if (current == Pos)
        return current;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = Pos;
    return SetScrollInfo(Handle, Bar, info, true);
}

void SetScrollRangePage(HWND Handle, int Bar, int Min, int Max, int Page)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = Min;
    info.nMax = Max;
    info.nPage = Page;
    SetScrollInfo(Handle, Bar, info, true);
}
