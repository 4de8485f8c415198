// Turning the system's last error into the class library's EOSError.
#pragma once

#include "platform/system/win_types.h"

#include <string>

// The system's text for Code.
std::string SysErrorMessage(DWORD Code);
// EOSError "System Error.  Code: n." and the system's text on the next line,
// for the calling thread's last error; "A call to an OS function failed"
// when no error was recorded.
[[noreturn]] void RaiseLastOSError();
