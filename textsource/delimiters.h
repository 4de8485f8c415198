// Word delimiters and the word at a position of a line.
#pragma once

#include "platform/classes/char_set.h"
#include "platform/classes/types.h"

#include <string>
#include <string_view>

enum class TWordSelectionType : Byte { wsWordOnly, wsWordWithSpace, wsUntilNextWord };
using enum TWordSelectionType;

// The characters that separate words: always the control characters and the
// blank, plus the characters of a delimiter text (letter case not folded).
class TDelimiterSet {
public:
    TDelimiterSet() { Assign({}); }

    void Assign(std::string_view Extra);
    bool Contains(unsigned char C) const { return Set.Contains(C); }
    // The character at 1-based Pos of S; positions outside S delimit.
    bool IsDelimiter(std::string_view S, Integer Pos) const;
    const TSysCharSet& Chars() const { return Set; }

private:
    TSysCharSet Set;
};

// 1-based inclusive bounds of a word of a display line; End 0 when there is
// no word at or after the position. A position in a gap gives the word
// before it, or the next one when the gap starts the line.
struct TWordBounds {
    Integer Start = 0;
    Integer End = 0;
};

TWordBounds GetWordBounds(std::string_view Line, Integer CharPos, TWordSelectionType Kind,
                          const TDelimiterSet& Delimiters);
// The word the bounds cover, or empty.
std::string WordOf(std::string_view Line, const TWordBounds& Bounds);
