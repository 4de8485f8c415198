/*
 * Turns the calling thread's last system error into an EOSError that carries the code and the
 * system's text for it.
 */
#include "platform/classes/os_error.h"

#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/system/last_error.h"

std::string SysErrorMessage(DWORD Code)
{
    return FormatSystemMessage(Code);
}

void RaiseLastOSError()
{
    const DWORD code = GetLastError();
    if (code == ERROR_SUCCESS)
        throw EOSError("A call to an OS function failed");
    throw EOSError(Format("System Error.  Code: %d.\r\n%s", {static_cast<int>(code), SysErrorMessage(code)}));
}
