#include "editor/width_blocks.h"

#include "editor/vector_paths.h"

#include <immintrin.h>

bool CanSumWidthBlocks()
{
    static const bool can = VectorPathsOn() && __builtin_cpu_supports("avx512f") &&
                            __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    return can;
}

namespace {

// Masked forms with every lane set stand for the plain ones, which start
// from an undefined register the compiler warns about.
constexpr __mmask8 all = 0xFF;

// The sum of the eight 64-bit lanes, folded in halves.
__attribute__((target("avx512f"))) Int64 SumLanes(__m512i Lanes, __m512i Halves, __m512i Quarters, __m512i Eighths)
{
    Lanes = _mm512_add_epi64(Lanes, _mm512_mask_permutexvar_epi64(Lanes, all, Halves, Lanes));
    Lanes = _mm512_add_epi64(Lanes, _mm512_mask_permutexvar_epi64(Lanes, all, Quarters, Lanes));
    Lanes = _mm512_add_epi64(Lanes, _mm512_mask_permutexvar_epi64(Lanes, all, Eighths, Lanes));
    return _mm_cvtsi128_si64(_mm512_mask_extracti32x4_epi32(_mm_setzero_si128(), 0xF, Lanes, 0));
}

} // namespace

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) const char*
SumWidthBlocks(const std::uint8_t* Widths, const char* First, const char* Last, Int64 Limit, Int64& Width)
{
    // Two permutes look a code up among 128 entries each; its top bit
    // chooses between them.
    const __m512i table0 = _mm512_loadu_si512(Widths);
    const __m512i table1 = _mm512_loadu_si512(Widths + 64);
    const __m512i table2 = _mm512_loadu_si512(Widths + 128);
    const __m512i table3 = _mm512_loadu_si512(Widths + 192);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i halves = _mm512_set_epi64(3, 2, 1, 0, 7, 6, 5, 4);
    const __m512i quarters = _mm512_set_epi64(5, 4, 7, 6, 1, 0, 3, 2);
    const __m512i eighths = _mm512_set_epi64(6, 7, 4, 5, 2, 3, 0, 1);
    Int64 width = Width;
    for (; Last - First >= 64; First += 64) {
        const __m512i codes = _mm512_loadu_si512(First);
        const __m512i low = _mm512_permutex2var_epi8(table0, codes, table1);
        const __m512i high = _mm512_permutex2var_epi8(table2, codes, table3);
        const __m512i widths = _mm512_mask_blend_epi8(_mm512_movepi8_mask(codes), low, high);
        // Eight sums, each of a group of eight widths.
        const __m512i groups = _mm512_sad_epu8(widths, zero);
        const Int64 sum = SumLanes(groups, halves, quarters, eighths);
        if (width + sum > Limit) {
            alignas(64) std::uint64_t each[8];
            _mm512_store_si512(each, groups);
            for (const std::uint64_t group : each) {
                if (width + static_cast<Int64>(group) > Limit)
                    break;
                width += static_cast<Int64>(group);
                First += 8;
            }
            break;
        }
        width += sum;
    }
    Width = width;
    return First;
}

