// The calling thread's last error code, which failing system calls set, and
// the system's text for a code.
#pragma once

#include "platform/system/api.h"
#include "platform/system/win_types.h"

#include <string>

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_WRITE_PROTECT = 19;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
constexpr DWORD ERROR_BAD_FILE_TYPE = 222;
constexpr DWORD ERROR_DIRECTORY_NOT_SUPPORTED = 336;
// Codes with this bit carry a C library error number (errno) that has no
// code of its own above.
constexpr DWORD ERROR_FROM_ERRNO = 0x20000000;
// A refused save names what refused it: the file itself, or the folder that
// has to take the new file. Past every errno, so never read as one.
constexpr DWORD ERROR_FILE_WRITE_DENIED = ERROR_FROM_ERRNO | 0x10000;
constexpr DWORD ERROR_FOLDER_WRITE_DENIED = ERROR_FROM_ERRNO | 0x10001;
// A save that writes the file's own bytes is refused before one changes
// when the old ones cannot be kept aside to put back: the user may not read
// the file, or its bytes could not all be copied.
constexpr DWORD ERROR_OLD_TEXT_UNREADABLE = ERROR_FROM_ERRNO | 0x10002;
constexpr DWORD ERROR_OLD_TEXT_NOT_KEPT = ERROR_FROM_ERRNO | 0x10003;

PFSYS_API DWORD GetLastError() noexcept;
PFSYS_API void SetLastError(DWORD Code) noexcept;
// The code for a failed C library call's errno: one of the codes above
// where one fits, else ERROR_FROM_ERRNO | Errno.
PFSYS_API DWORD ErrorCodeOfErrno(int Errno) noexcept;
// SetLastError(ErrorCodeOfErrno(Errno)).
PFSYS_API void SetLastErrorFromErrno(int Errno) noexcept;
// The message for Code without a trailing line break; empty for an unknown
// code.
PFSYS_API std::string FormatSystemMessage(DWORD Code);
