// The scroll bars and the wheel: which bars the control has, whether they
// hide while everything shows, the horizontal range in columns, whether the
// bars follow the view just now, and the part of a wheel turn not yet
// scrolled. The published properties are read and written through the
// control; the files that set up the bars or take scroll messages include
// this.
#pragma once

#include "editor/dc_memo.h"

struct TMemoScrollRoom {
    TScrollStyle ScrollBars = ssNone;
    bool HideScrollBars = false;
    Integer HorzMaxPos = 512;
    // Scroll bars follow the view, and a reparse re-wraps, only while set;
    // off while a bar that appeared or vanished re-wraps the text.
    bool ScrollUpdate = true;
    Integer WheelAccumulator = 0;
};
