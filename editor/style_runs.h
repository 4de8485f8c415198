// Where a run of equal style bytes ends, for the routines that cut a line's
// colours into runs (measuring, RTF writing).
#pragma once

#include "platform/classes/types.h"

#include <bit>
#include <cstddef>
#include <emmintrin.h>
#include <string_view>

// The first index from From on, before End, whose style byte is not Style
// (End when there is none), comparing sixteen bytes at a time.
inline std::size_t SameStyleEnd(std::string_view Colors, std::size_t From, std::size_t End, Byte Style)
{
    const __m128i style = _mm_set1_epi8(static_cast<char>(Style));
    std::size_t k = From;
    for (; k + 16 <= End; k += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Colors.data() + k));
        const auto differ = static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, style)) & 0xFFFF);
        if (differ != 0)
            return k + static_cast<std::size_t>(std::countr_zero(differ));
    }
    while (k < End && static_cast<Byte>(Colors[k]) == Style)
        ++k;
    return k;
}

// The places in a line's colours where the style byte differs from the one
// before it, in order, found sixteen bytes at a time: a writer cutting a
// line into runs takes them one after the other without a loop per run.
class TStyleChanges {
public:
    explicit TStyleChanges(std::string_view Colors) : Colors(Colors) {}

    // The next such place; the colours' size when none is left.
    std::size_t Next()
    {
        while (Changes == 0) {
            if (Window >= Colors.size())
                return Colors.size();
            Changes = ChangesFrom(Window);
            Window += 16;
        }
        const std::size_t at = Window - 16 + static_cast<std::size_t>(std::countr_zero(Changes));
        Changes &= Changes - 1;
        return at;
    }

private:
    // One bit for each place of From..From+15 inside the colours whose byte
    // differs from the one before it; From is at least 1.
    unsigned ChangesFrom(std::size_t From) const
    {
        const char* bytes = Colors.data();
        const std::size_t size = Colors.size();
        const auto changes = [&](std::size_t At) {
            const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + At));
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + At - 1));
            return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(now, before))) & 0xFFFF;
        };
        if (From + 16 <= size)
            return changes(From);
        // The last window: the sixteen places before the end, those before
        // From dropped, when the colours are that long.
        if (size >= 17)
            return changes(size - 16) >> (From - (size - 16));
        unsigned mask = 0;
        for (std::size_t k = From; k < size; ++k)
            mask |= unsigned(bytes[k] != bytes[k - 1]) << (k - From);
        return mask;
    }

    std::string_view Colors;
    // Where the next window starts, and the changes left in the last one.
    std::size_t Window = 1;
    unsigned Changes = 0;
};
