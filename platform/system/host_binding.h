// Binding the host executable's exported functions by name, as a plug-in does
// when it loads. The host links with -rdynamic so that its exports are found.
#pragma once

#include "platform/system/api.h"

#include <string>

// The address of the main program's (or its global libraries') export Name;
// null when there is none, and the caller then leaves that operation out.
PFSYS_API void* GetHostProcAddress(const std::string& Name);

// Test access: the platform identifier that IsWinNT-style checks read:
// VER_PLATFORM_WIN32_NT (2) unless a test switches to the older platform (1)
// to reach the long-value registry path.
constexpr int VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr int VER_PLATFORM_WIN32_NT = 2;
PFSYS_API int GetWin32Platform();
PFSYS_API void SetWin32Platform(int Platform);
