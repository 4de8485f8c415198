// The selection of a text source, a stream or a column block between two
// corners, with the kinds of selection the source allows and the state a
// block operation keeps while it runs.
#pragma once

#include "platform/classes/types.h"
#include "textsource/memo_types.h"
#include "textsource/text_coords.h"

struct TSourceBlockRoom {
    // Sets the selection as it is.
    void PlaceSelection(TSelectionType Type, TTextPos ATopLeft, TTextPos ABottomRight)
    {
        SelectionType = Type;
        TopLeft = ATopLeft;
        BottomRight = ABottomRight;
    }
    // A stream or block whose corners enclose nothing.
    bool SelectionIsEmpty() const;
    bool IsAtSelectionCorner(TTextPos P) const;
    // The selected display columns [StartCol, EndCol) of a line.
    void GetSelectionOnLine(Integer Line, Integer& StartCol, Integer& EndCol) const;
    bool IsInSelection(TTextPos P) const;

    TSelectionType SelectionType = stNone;
    TTextPos TopLeft, BottomRight;
    TBlockOption BlockOption = bkBoth;
    // Raised while a search or select-all moves the cursor, which then does
    // not drop the selection.
    Integer SkipClearSelection = 0;
    // Set while a block operation runs, which measures the longest line once
    // at its end instead of after each edit.
    bool InBlockOperation = false;
};
