// Where a window's own scroll bar has its parts: the two arrow buttons at
// its ends and the thumb in the track between them. Painting and the mouse
// share these, so that a click lands on what the bar shows.
#pragma once

#include "platform/system/window_table.h"

namespace pfsys {

// Lengths along the bar, from its start (top or left).
struct ScrollBarLayout {
    int Length = 0;
    int Button = 0;       // each arrow button
    bool HasThumb = false; // none on a disabled bar or one too short for it
    int ThumbStart = 0;
    int ThumbLength = 0;
};

// The thumb stands at the track position during a drag, else at the position.
ScrollBarLayout LayOutScrollBar(const ScrollBarState& S, int Length);
// The position whose thumb starts at ThumbStart, the nearest one in range.
int ScrollBarPosAt(const ScrollBarState& S, int Length, int ThumbStart);
// The bar in window coordinates; false when the window does not show it.
bool ScrollBarRect(const Window& W, int Bar, TRect& R);

// The parts a press can land on; a line or page part's value is the scroll
// code it sends.
enum class ScrollBarPart { None = -1, LineBack = 0, LineForward = 1, PageBack = 2, PageForward = 3, Thumb = 5 };
// The part of the window's bar under a screen point.
ScrollBarPart ScrollBarPartAt(HWND h, int Bar, TPoint Screen);
// HTVSCROLL or HTHSCROLL over a shown bar, else 0.
WPARAM ScrollBarHitTest(HWND h, TPoint Screen);

} // namespace pfsys
