// The caret: whether it is hidden, its size and vertical offset as last
// created, and the insert-mode width.
#pragma once

#include "editor/dc_memo.h"

struct TMemoCaretRoom {
    // The caret is not shown, and the cursor keys scroll the view.
    bool HideCaret = false;
    // 0 while to be computed.
    TPoint CaretSize;
    // The ascent of the character under the cursor in proportional mode.
    Integer CaretOffset = 0;
    Integer InsertCaretWidth = 2;
};
