// Bracket matching over display lines. Without a syntax parser the colour
// bytes are the default styles, and brackets in strings (1) and comments (2)
// do not count.
#pragma once

#include "textsource/text_coords.h"

#include <string>

// What matching reads: the display form of each line and its colours.
class TBracketText {
public:
    virtual ~TBracketText() = default;
    virtual Integer LineCount() const = 0;
    virtual std::string DisplayLine(Integer Line) const = 0;
    virtual std::string DisplayColors(Integer Line) const = 0;
};

// The bracket character at Pos, or 0 when there is none: past the line's
// end, not a bracket, or (unless IgnoreStyles) in a string or comment.
char BracketAt(const TBracketText& Text, TTextPos Pos, bool IgnoreStyles);

// From the opener at Start, the matching closer further on; from the closer
// at Start, the matching opener further back.
bool FindBracketForward(const TBracketText& Text, TTextPos Start, bool IgnoreStyles, TTextPos& Match);
bool FindBracketBackward(const TBracketText& Text, TTextPos Start, bool IgnoreStyles, TTextPos& Match);
