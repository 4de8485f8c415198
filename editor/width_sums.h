// Summing character widths by table, for measuring a row without cutting
// it into runs: widths are never negative, so a block that stays within a
// limit is summed whole and only the block that passes it is looked at
// closer, and a row costs about its own length once.
#pragma once

#include "platform/classes/types.h"

#include <cstdint>

// FitWidths from sixteen characters on, by blocks.
const char* FitManyWidths(const Integer* Widths, const std::uint8_t* Bytes, const char* First, const char* Last,
                          Int64 Limit, Int64& Width);

// Adds to Width the widths (Widths, by character code) of the characters
// from First on while the sum stays within Limit, and answers the first
// character that would pass it (or Last). Bytes, when not null, are the
// same widths as bytes, for summing by blocks where the processor can
// (width_blocks.h). Runs of one style in coloured code are mostly a few
// characters long: those are summed one by one, without a call.
inline const char* FitWidths(const Integer* Widths, const std::uint8_t* Bytes, const char* First, const char* Last,
                             Int64 Limit, Int64& Width)
{
    if (Last - First >= 16)
        return FitManyWidths(Widths, Bytes, First, Last, Limit, Width);
    Int64 width = Width;
    for (; First < Last; ++First) {
        const Integer w = Widths[static_cast<unsigned char>(*First)];
        if (width + w > Limit)
            break;
        width += w;
    }
    Width = width;
    return First;
}

// The widths of [First, Last) in one table, whatever their sum.
Int64 SumWidths(const Integer* Widths, const char* First, const char* Last);
