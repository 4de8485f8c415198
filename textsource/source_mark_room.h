// The marks a text source keeps beside its text: bookmarks, the lines a
// collapsed block hides, and the highlight that lasts until the next change.
#pragma once

#include "platform/classes/types.h"
#include "textsource/bookmark_list.h"
#include "textsource/visible_lines.h"

struct TSourceMarkRoom {
    TMemoBookMarkList Bookmarks;
    TVisibleLinesList HiddenLines;
    // The temporary highlight's line plus one (0: none) and the highlight
    // the line had before, which it gets back.
    Integer TempHighlightLine = 0;
    Byte TempHighlightSaved = 0;
};
