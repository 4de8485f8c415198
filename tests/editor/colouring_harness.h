// Colours a text three ways and demands the same result: whole, from the
// top in one pass; through a text source that re-colours lazily from its
// stored line states after single-line edits; and with CR LF line ends.
#pragma once

#include "platform/classes/types.h"

#include <string>
#include <vector>

class TSyntaxParser;

namespace colouring {

struct TColouredLine {
    std::string Colors;
    Integer EndState;
    friend bool operator==(const TColouredLine&, const TColouredLine&) = default;
};

std::vector<std::string> SplitLines(const std::string& Text);
std::string JoinLines(const std::vector<std::string>& Lines, const char* Break);

// Every line from the top, each from the previous line's end state.
std::vector<TColouredLine> ColourWhole(TSyntaxParser& Parser, const std::vector<std::string>& Lines);

struct TColouringEdit {
    Integer Line;
    std::string Text; // the line's new text
};

// Loads Text into a text source, reads every line's colours, then applies
// the edits one by one, reading the colours after each; answers the colours
// after every step (the first entry before any edit).
std::vector<std::vector<TColouredLine>> ColourThroughSource(TSyntaxParser& Parser, const std::string& Text,
                                                            const std::vector<TColouringEdit>& Edits);

} // namespace colouring
