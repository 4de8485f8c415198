// Fixed-width names the class library and the system's code share.
#pragma once

#include <cstdint>
#include <string>

using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using Word = std::uint16_t;
using Byte = std::uint8_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using NativeInt = std::intptr_t;
using NativeUInt = std::uintptr_t;

// Truth values across the host boundary are 32-bit -1 / 0.
using LongBool = std::int32_t;
constexpr LongBool LongTrue = -1;
constexpr LongBool LongFalse = 0;

constexpr Integer MaxInt = 0x7FFFFFFF;
