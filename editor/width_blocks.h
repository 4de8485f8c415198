// Summing character widths 64 at a time, where the processor can look up
// 64 bytes in a 256-entry byte table at once. Measuring a long row is then
// a few instructions per block instead of two memory reads per character.
#pragma once

#include "platform/classes/types.h"

#include <cstdint>

// Whether SumWidthBlocks can run on this processor, and may (VectorPathsOn).
bool CanSumWidthBlocks();

// Adds to Width the widths (Widths, by character code) of whole blocks of
// 64 characters from First on while the sum stays within Limit. In the
// block that would pass it, the groups of eight that stay within are added
// too. Answers where it stopped: the first group that would pass Limit, or
// where fewer than 64 characters are left; the caller goes on from there.
const char* SumWidthBlocks(const std::uint8_t* Widths, const char* First, const char* Last, Int64 Limit,
                           Int64& Width);

