// Where a line breaks into display rows at a fixed row capacity (monospace).
// Pure functions on views: rows are found by offsets into the line, never by
// copying the rest of it, so wrapping a line is linear in its length.
#pragma once

#include "platform/classes/types.h"
#include "textsource/delimiters.h"

#include <string_view>
#include <vector>

// The 1-based index of the first character of the row after the one that
// starts at Col (1-based), or Line's length + 1 when the rest fits. A row
// holds at most Capacity + 1 characters (Capacity below 1 counts as 1). It
// ends after the last delimiter within that reach, which stays on the row;
// a word longer than the row is cut.
Integer FindRowEnd(std::string_view Line, Integer Col, Integer Capacity, const TDelimiterSet& Delimiters);

// The 0-based start column of every row of Line after its first, in order
// (empty when the line fits one row). Breaks is reused: no allocation once
// it has grown to the line's row count.
void ComputeWrapBreaks(std::string_view Line, Integer Capacity, const TDelimiterSet& Delimiters,
                       std::vector<Integer>& Breaks);
