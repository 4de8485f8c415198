// What measuring keeps between calls: the font metrics computed once after
// a reset, the per-style width tables, the run layout a measurement fills,
// and the line views the row and layout readers read into.
#pragma once

#include "editor/dc_memo.h"

#include <string>
#include <vector>

struct TMemoMeasureRoom {
    // 0 while to be computed.
    Integer LineHeightCache = 0;
    Integer CharWidthCache = 0;
    // Every entry the character width; painting advances monospace runs by it.
    std::vector<Integer> WidthArray;
    // The font and every style font are the same fixed-pitch font.
    bool Monospaced = true;
    TStyleWidths StyleWidths;
    TRunLayout MeasureLayout;
    // Upper-cased text of a run being measured.
    std::string MeasureScratch;
    // One line view per reader, so that none overwrites the line another
    // holds: GetLineText's, DisplayView's, and the layout measuring's (which
    // parsing sets off).
    TLineView RowLine;
    TLineView DisplayLine;
    TLineView LayoutLine;
};
