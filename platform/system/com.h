// The binary basics of COM-style interfaces that the host and the plug-ins
// share: the 16-byte GUID, HRESULT answers, and GUID generation.
#pragma once

#include "platform/system/api.h"

#include <cstdint>

struct GUID {
    std::uint32_t D1 = 0;
    std::uint16_t D2 = 0;
    std::uint16_t D3 = 0;
    std::uint8_t D4[8] = {};

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
static_assert(sizeof(GUID) == 16);

using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

// Fills Guid with 16 bytes from the kernel's random source. S_OK, or E_FAIL
// when the source fails (Guid then unchanged); E_POINTER for nil.
extern "C" PFSYS_API HRESULT CoCreateGuid(GUID* Guid);
