// The mouse on a window's own scroll bars. A press on an arrow sends a line
// (again while held, after ScrollRepeatDelay), on the track a page towards
// the pointer (again while held, until the thumb reaches the pointer), and
// on the thumb starts a drag that sends SB_THUMBTRACK with each new track
// position and SB_THUMBPOSITION on release; the release ends each action
// with SB_ENDSCROLL. A held arrow is drawn pushed while the pointer is on
// it. The window holds the capture meanwhile and its mouse messages go to
// the bar; the repeats run on a timer of the window, so the process clock
// drives them.
#pragma once

#include "platform/system/scroll_bar_parts.h"
#include "platform/system/window_types.h"

namespace pfsys {
// The default handling of a left press on the frame: HitTest HTVSCROLL or
// HTHSCROLL starts the bar's action; answers whether one started.
bool TrackScrollBar(HWND h, WPARAM HitTest, TPoint Screen);
// The arrow a held press shows pushed: the pressed one while the pointer is
// on it, else None.
ScrollBarPart PushedScrollBarArrow(HWND h, int Bar);
} // namespace pfsys
