// The heap bytes this process holds, and the most it held since a mark, so
// a benchmark can bound the memory an operation needs.
#pragma once

#include <cstddef>

std::size_t BytesInUse();
// Starts a new peak at the bytes in use now.
void ResetPeakBytes();
std::size_t PeakBytes();
