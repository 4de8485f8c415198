// A place on the screen's grid of display rows: a column within a display
// row, and the row counted from 0 over the whole text. Without word wrap a
// display row is a text line; kept apart from TTextPos so that the two are
// never mixed up silently.
#pragma once

#include "platform/classes/types.h"

struct TDisplayPos {
    Integer Column = 0;
    Integer Row = 0;
    friend constexpr bool operator==(TDisplayPos, TDisplayPos) = default;
};
