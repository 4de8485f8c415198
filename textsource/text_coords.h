// Columns of a line. A display column counts each tab as the blanks that
// stretch it to the next tab stop; a character index counts stored bytes.
// They differ exactly on lines with tabs, so confusing them is a quiet bug:
// they are separate types, converted only through the tab stops.
#pragma once

#include "platform/classes/types.h"

#include <compare>

template <class Tag>
struct TColumnOf {
    Integer Value = 0;

    constexpr TColumnOf() = default;
    constexpr explicit TColumnOf(Integer V) : Value(V) {}
    friend constexpr auto operator<=>(TColumnOf, TColumnOf) = default;
};

using TDisplayColumn = TColumnOf<struct DisplayColumnTag>;
using TCharIndex = TColumnOf<struct CharIndexTag>;

// A place in a document: a display column on a line (both from 0).
struct TTextPos {
    TDisplayColumn Column;
    Integer Line = 0;
    friend constexpr bool operator==(TTextPos, TTextPos) = default;
};
