/*
 * Fits a run of characters under a width limit by blocks of falling size: 64 at a time by byte
 * table when Bytes is given and the processor allows it, then 16, then 4, and finally FitWidths on
 * at most four characters to find the exact stop. SumWidths adds a whole range the same way with
 * no limit.
 */
#include "editor/width_sums.h"

#include "editor/width_blocks.h"

#include <algorithm>
#include <cstddef>

namespace {

// Four sums side by side, so the table reads do not wait on one another.
template <std::size_t Count>
Int64 SumBlock(const Integer* Widths, const char* First)
{
    // Count must be a multiple of 4 so the four accumulators between them cover every character of
    // the block.
    static_assert(Count % 4 == 0);
    Integer a = 0, b = 0, c = 0, d = 0;
    for (std::size_t i = 0; i < Count; i += 4) {
        a += Widths[static_cast<unsigned char>(First[i])];
        b += Widths[static_cast<unsigned char>(First[i + 1])];
        c += Widths[static_cast<unsigned char>(First[i + 2])];
        d += Widths[static_cast<unsigned char>(First[i + 3])];
    }
    // Widening to Int64 before the three final additions keeps those additions from overflowing
    // Integer.
    return Int64(a) + b + c + d;
}

} // namespace

const char* FitManyWidths(const Integer* Widths, const std::uint8_t* Bytes, const char* First, const char* Last,
                          Int64 Limit, Int64& Width)
{
    Int64 width = Width;
    // The vector path is tried only when a byte table exists and at least one whole 64-character
    // block is left.
    if (Bytes && Last - First >= 64 && CanSumWidthBlocks())
        First = SumWidthBlocks(Bytes, First, Last, Limit, width);
    for (; Last - First >= 16; First += 16) {
        const Int64 sum = SumBlock<16>(Widths, First);
        if (width + sum > Limit)
            break;
        width += sum;
    }
    for (; Last - First >= 4; First += 4) {
        const Int64 sum = SumBlock<4>(Widths, First);
        if (width + sum > Limit)
            break;
        width += sum;
    }
    // What is left is the block of four that passes the limit, or the last
    // few characters.
    Width = width;
    // At most four characters are passed on, so the call stays in FitWidths' one-by-one loop
    // instead of coming back here; with 3 characters left, the range ends at First + 3.
    return FitWidths(Widths, Bytes, First, First + std::min<std::ptrdiff_t>(Last - First, 4), Limit, Width);
}

Int64 SumWidths(const Integer* Widths, const char* First, const char* Last)
{
    Int64 width = 0;
    for (; Last - First >= 4; First += 4)
        width += SumBlock<4>(Widths, First);
    for (; First < Last; ++First)
        width += Widths[static_cast<unsigned char>(*First)];
    return width;
}
