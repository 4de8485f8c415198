// The fixed-width handle and word types of the system library's functions.
// Handles are 32-bit ids, never pointers, so that they survive being stored
// in the low half of a message parameter.
#pragma once

#include <cstdint>

using HWND = std::uint32_t;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
