#include "platform/system/last_error.h"

namespace {

thread_local DWORD LastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError() noexcept
{
    return LastError;
}

void SetLastError(DWORD Code) noexcept
{
    LastError = Code;
}

std::string FormatSystemMessage(DWORD Code)
{
    switch (Code) {
    case ERROR_SUCCESS:
        return "The operation completed successfully.";
    case ERROR_INVALID_HANDLE:
        return "The handle is invalid.";
    case ERROR_NOT_ENOUGH_MEMORY:
        return "Not enough storage is available to process this command.";
    case ERROR_INVALID_PARAMETER:
        return "The parameter is incorrect.";
    default:
        return std::string();
    }
}
