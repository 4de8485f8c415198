// Sixteen bytes tested at once, for the scans over text and colours that
// would otherwise stop at every byte: a test answers with 0xFF in each byte
// where it holds, and Mask() turns that into one bit a byte, the first byte
// in bit 0. Each scan keeps a byte-at-a-time path beside its vector one, for
// the end of its data and for when VectorPathsOn() is false; both must
// answer alike.
#pragma once

#include "editor/vector_paths.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>

class TBytes16 {
public:
    static constexpr std::size_t Size = 16;
    // Mask() of a vector that holds in every byte.
    static constexpr unsigned AllBytes = 0xFFFF;

    // Any alignment.
    static TBytes16 Load(const void* At) { return TBytes16(_mm_loadu_si128(static_cast<const __m128i*>(At))); }
    static TBytes16 Splat(char C) { return TBytes16(_mm_set1_epi8(C)); }
    void Store(void* At) const { _mm_storeu_si128(static_cast<__m128i*>(At), V); }

    TBytes16 Equal(TBytes16 Other) const { return TBytes16(_mm_cmpeq_epi8(V, Other.V)); }
    TBytes16 Equal(char C) const { return Equal(Splat(C)); }
    // The bytes from 0 to C, taken as unsigned.
    TBytes16 AtMost(unsigned char C) const
    {
        return TBytes16(_mm_cmpeq_epi8(_mm_min_epu8(V, _mm_set1_epi8(static_cast<char>(C))), V));
    }
    // Each byte less C, wrapping.
    TBytes16 Minus(char C) const { return TBytes16(_mm_sub_epi8(V, _mm_set1_epi8(C))); }
    friend TBytes16 operator|(TBytes16 A, TBytes16 B) { return TBytes16(_mm_or_si128(A.V, B.V)); }
    friend TBytes16 operator&(TBytes16 A, TBytes16 B) { return TBytes16(_mm_and_si128(A.V, B.V)); }

    // Bit i is the top bit of byte i.
    unsigned Mask() const { return static_cast<unsigned>(_mm_movemask_epi8(V)); }
    // Bytes 0 to 7, and 8 to 15, as little-endian numbers.
    std::uint64_t Low64() const { return static_cast<std::uint64_t>(_mm_cvtsi128_si64(V)); }
    std::uint64_t High64() const { return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(V, V))); }

private:
    explicit TBytes16(__m128i Bytes) : V(Bytes) {}

    __m128i V;
};

// The index of the first byte a mask marks; Mask is not 0.
inline std::size_t FirstMarked(unsigned Mask)
{
    return static_cast<std::size_t>(std::countr_zero(Mask));
}
