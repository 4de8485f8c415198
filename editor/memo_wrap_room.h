// The word wrap's working state: where each wrapped line breaks, how far
// down the text is wrapped, and the buffers one wrap pass reuses. The
// WordWrap property itself stays on the control.
#pragma once

#include "editor/dc_memo.h"

#include <vector>

struct TMemoWrapRoom {
    // Characters a row holds with the mono font; never below 1.
    Integer WrapColumns = 1;
    TWordWrapList WrapList;
    // Lines from here down are wrapped when a conversion first reaches them.
    Integer WrapHorizon = 0;
    // Set while changed lines are re-wrapped: the view stays where it is.
    bool Rewrapping = false;
    // A scroll bar that comes or goes re-wraps from inside a wrap: once.
    Integer WrapNesting = 0;
    // The line as wrapping reads it; the other readers' views are apart,
    // since reading a line for the wrap may set those off.
    TLineView WrapLine;
    // The lines this view's tables measured while the wrap's own parse read
    // them, from MeasuredFrom up to MeasuredTo: their stored widths are the
    // ones the wrap's walk would sum, in the batch they are wrapped in.
    bool NotingMeasures = false;
    Integer MeasuredFrom = 0;
    Integer MeasuredTo = 0;
    // The rows of the line being wrapped, reused from line to line.
    std::vector<TWrapEntry> EntryScratch;
};
