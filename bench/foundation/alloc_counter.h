// Counts the heap allocations of this process, so a benchmark can show that
// a loop allocates nothing per item.
#pragma once

#include <cstddef>

std::size_t AllocationCount();
