// A position that follows the edits of its text source until it is
// destroyed: the cursor kept across a block command, the point a dragged
// block goes to. The source must outlive it.
#pragma once

#include "textsource/text_coords.h"

class TCustomMemoSource;

class TTrackedPosition {
public:
    TTrackedPosition(TCustomMemoSource& Source, TTextPos P);
    TTrackedPosition(const TTrackedPosition&) = delete;
    TTrackedPosition& operator=(const TTrackedPosition&) = delete;
    ~TTrackedPosition();

    TTextPos Pos;

private:
    TCustomMemoSource& Source;
};
