// Scroll-bar helpers of the editor component's controls: the window's own
// bars (SB_HORZ, SB_VERT), read and set with a redraw.
#pragma once

#include "platform/system/window_types.h"

// The thumb's 32-bit position during a drag (the message carries only 16
// bits of it); the bar's position otherwise.
int GetScrollTrackPos(HWND Handle, int Bar);
// Sets and redraws the position only when it differs from the bar's;
// answers the bar's position afterwards (clamped to its range).
int SetScrollPosIfChanged(HWND Handle, int Bar, int Pos);
// Range and page in one step, redrawn.
void SetScrollRangePage(HWND Handle, int Bar, int Min, int Max, int Page);
