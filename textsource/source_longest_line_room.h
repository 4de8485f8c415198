// The longest line of a text source, kept only while a view asks for it
// (a horizontal scroll bar), and whether a block operation put off finding
// it again until it ends.
#pragma once

#include "platform/classes/types.h"

struct TSourceLongestLineRoom {
    bool NeedMaxLineLength = false;
    Integer MaxLineLength = 0;
    Integer MaxLineIndex = -1;
    bool MaxLinePending = false;
};
