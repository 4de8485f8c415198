// The state of one paint pass: the runs of the row being drawn, the clip
// the pass covers, and the off-screen canvas while a background picture is
// painted.
#pragma once

#include "editor/dc_memo.h"

struct TMemoPaintRoom {
    TRunLayout PaintLayout;
    TRect PaintClip;
    // Not owned; set only for the length of a pass.
    TCanvas* PaintCanvas = nullptr;
};
