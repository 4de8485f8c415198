// Where vertical moves keep the cursor: the pixel x and LeftColumn of the
// first move of a run of them, until a horizontal or direct move.
#pragma once

#include "editor/dc_memo.h"

struct TMemoNavigateRoom {
    Integer NavigateX = 0;
    Integer NavigateLeftColumn = 0;
    bool NavigateXValid = false;
};
