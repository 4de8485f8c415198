// The calling thread's last error code, which failing system calls set, and
// the system's text for a code.
#pragma once

#include "platform/system/api.h"
#include "platform/system/win_types.h"

#include <string>

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;

PFSYS_API DWORD GetLastError() noexcept;
PFSYS_API void SetLastError(DWORD Code) noexcept;
// The message for Code without a trailing line break; empty for an unknown
// code.
PFSYS_API std::string FormatSystemMessage(DWORD Code);
