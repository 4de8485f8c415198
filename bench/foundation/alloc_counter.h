// Counts the heap allocations of this process, so a benchmark can show that
// a loop allocates nothing per item, and the bytes it holds, so that one can
// bound the memory an operation needs.
#pragma once

#include <cstddef>

std::size_t AllocationCount();
std::size_t BytesInUse();
// Starts a new peak at the bytes in use now.
void ResetPeakBytes();
std::size_t PeakBytes();
