// One search of the search options' text through a list of lines, as find
// and replace and the program's search panel run it.
#pragma once

#include "foundation/line_search.h"

#include <memory>

class TSearchOptions;
class TStrings;

// What a plain search of Options asks of the line search.
TLineSearchOptions LineSearchFlags(const TSearchOptions& Options);

// Pos is (1-based column, line); forward, a match may start at Pos.X,
// backward it must start before it. On the first search of an entire-scope
// search Pos becomes the scope's start (its end backward). Clears
// FirstSearch. An invalid mask raises its error. Given Prepared, a plain
// search is kept there for the next call, and made anew when the options
// no longer match it.
bool FindInLines(const TSearchLines& Lines, TSearchOptions& Options, TSearchPos& Pos,
                 const TSysCharSet& Delimiters, Integer& FoundLen,
                 std::unique_ptr<TPreparedLineSearch>* Prepared = nullptr);
bool FindInLines(const TStrings& Lines, TSearchOptions& Options, TSearchPos& Pos, const TSysCharSet& Delimiters,
                 Integer& FoundLen);
