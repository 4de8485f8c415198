// Whole lines taken out of a text source in one piece, with what goes back
// with them when the removal is undone: the line records (texts, colour
// strings, states and flags) and the marks that stood on them.
#pragma once

#include "textsource/bookmark_list.h"
#include "textsource/line_store.h"
#include "textsource/string_item.h"

#include <string>
#include <vector>

struct TLineRun {
    TLineStore::TRecords Items;
    TLineStore::TDetached Texts; // where the texts of Items are
    std::vector<TPositionRec> Bookmarks; // those that stood on the lines
    std::vector<Integer> Hidden;         // hidden lines among them and the line after
    // The marks of the line after the run before those of the run merged
    // into it.
    bool HasNextMarks = false;
    Word NextStates = 0;
    Byte NextHighlight = 0;
    TObject* NextObject = nullptr;
};
