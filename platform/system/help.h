// The help service. There is no help viewer on this platform: every request
// is recorded, tests read the record and the stand-in host may show it.
#pragma once

#include "platform/system/api.h"
#include "platform/system/win_types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
constexpr UINT HELP_SETPOPUP_POS = 0x000D;

struct THelpRequest {
    HWND Window = 0;
    std::string File;
    UINT Command = 0;
    std::uintptr_t Data = 0;

    bool operator==(const THelpRequest&) const = default;
};

// Records the request; a missing help file is not an error, so the answer is
// always true.
PFSYS_API bool WinHelp(HWND Window, std::string_view File, UINT Command, std::uintptr_t Data);

PFSYS_API std::vector<THelpRequest> GetHelpRequests();
PFSYS_API void ClearHelpRequests();
