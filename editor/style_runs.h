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
