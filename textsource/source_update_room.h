// The bookkeeping of a text source's outermost update: its depth and change
// code, what changed so far, the state it began with (compared when it ends
// to tell the views what moved) and, for a safe update, the selection and
// cursor it puts back.
#pragma once

#include "platform/classes/types.h"
#include "textsource/memo_types.h"
#include "textsource/text_coords.h"

#include <algorithm>

struct TSourceUpdateRoom {
    Integer UpdateCount = 0;
    Integer ChangeCode = 0;
    TMemoStates UpdateState;
    Integer FirstChangedLine = MaxInt;
    Integer LastChangedLine = -MaxInt;

    // As the update began.
    Integer OldLineCount = 0;
    bool OldModified = false;
    TSelectionType OldSelectionType = stNone;
    TTextPos OldTopLeft, OldBottomRight, OldCursor;

    // What a safe update restores when it ends.
    bool SafeUpdate = false;
    TSelectionType SavedSelectionType = stNone;
    TTextPos SavedTopLeft, SavedBottomRight, SavedCursor;

    void MarkChanged(Integer First, Integer Last)
    {
        FirstChangedLine = std::min(First, FirstChangedLine);
        LastChangedLine = std::max(Last, LastChangedLine);
    }
};
