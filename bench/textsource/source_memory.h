// The memory a text source holds beyond its text, measured through the
// allocator, for the memory bars of the text source and the editor.
#pragma once

#include "foundation/simple_parser.h"
#include "textsource/text_source.h"

#include <cstddef>
#include <functional>

// The allocator's bytes in use, mapped blocks included (a loaded text is one).
std::size_t HeapBytesInUse();

struct TColouredMemory {
    double Lines = 0;
    double PerLine = 0;              // bytes beyond the text, per line
    double BeyondColoursPerLine = 0; // and beyond one colour byte a character
};
// A new source with Parser attached, filled by Load with a text of
// TextBytes bytes, then every line's colours asked for.
TColouredMemory ColouredMemory(TSimpleParser& Parser, double TextBytes,
                               const std::function<void(TCustomMemoSource&)>& Load);
