/*
 * Keeps one error code per thread and turns C library errno values and codes into text. Failing
 * calls set the code through SetLastError, or through SetLastErrorFromErrno, which goes through
 * ErrorCodeOfErrno. FormatSystemMessage turns a code back into a sentence, falling back on the C
 * library's text for codes that carry an errno.
 */
#include "platform/system/last_error.h"

#include <cerrno>
#include <cstring>

namespace {

// thread_local, so a failure on one thread never overwrites another thread's code; each thread
// starts at ERROR_SUCCESS.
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

DWORD ErrorCodeOfErrno(int Errno) noexcept
{
    switch (Errno) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    // EACCES and EPERM both become ERROR_ACCESS_DENIED, so the two cannot be told apart
    // afterwards.
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EROFS:
        return ERROR_WRITE_PROTECT;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case EISDIR:
        return ERROR_DIRECTORY_NOT_SUPPORTED;
    default:
        // Any other errno keeps its number under the flag bit: errno 40 gives 0x20000028, which
        // FormatSystemMessage can hand back to the C library.
        return ERROR_FROM_ERRNO | static_cast<DWORD>(Errno);
    }
}

void SetLastErrorFromErrno(int Errno) noexcept
{
    SetLastError(ErrorCodeOfErrno(Errno));
}

std::string FormatSystemMessage(DWORD Code)
{
    // Named codes are matched first because the four save-refusal codes also carry
    // ERROR_FROM_ERRNO and would otherwise reach strerror_r.
    switch (Code) {
    case ERROR_SUCCESS:
        return "The operation completed successfully.";
    case ERROR_FILE_NOT_FOUND:
        return "The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND:
        return "The system cannot find the path specified.";
    case ERROR_ACCESS_DENIED:
        return "Access is denied.";
    case ERROR_INVALID_HANDLE:
        return "The handle is invalid.";
    case ERROR_NOT_ENOUGH_MEMORY:
        return "Not enough storage is available to process this command.";
    case ERROR_WRITE_PROTECT:
        return "The media is write protected.";
    case ERROR_INVALID_PARAMETER:
        return "The parameter is incorrect.";
    case ERROR_DISK_FULL:
        return "There is not enough space on the disk.";
    case ERROR_FILENAME_EXCED_RANGE:
        return "The filename or extension is too long.";
    case ERROR_BAD_FILE_TYPE:
        return "The file is a pipe, a device or a socket, not a regular file.";
    case ERROR_DIRECTORY_NOT_SUPPORTED:
        return "An operation is not supported on a directory.";
    case ERROR_FILE_WRITE_DENIED:
        return "Access is denied: the file may not be written.";
    case ERROR_FOLDER_WRITE_DENIED:
        return "Access is denied: the folder may not be written.";
    case ERROR_OLD_TEXT_UNREADABLE:
        return "The file may be written but not read, so its present text cannot be kept to put back should the "
               "write stop half-way; it is left as it was.";
    case ERROR_OLD_TEXT_NOT_KEPT:
        return "The file's present text could not be kept aside to put back should the write stop half-way (no "
               "room for a copy, or the file changed meanwhile); it is left as it was.";
    default:
        break;
    }
    // Codes without the flag that are not listed above answer an empty string.
    if ((Code & ERROR_FROM_ERRNO) == 0)
        return std::string();
    // The C library's own words, as a sentence like the others.
    char buffer[128];
    const char* text = ::strerror_r(static_cast<int>(Code & ~ERROR_FROM_ERRNO), buffer, sizeof buffer);
    // The flag is masked off before the number reaches strerror_r, and a full stop is appended to
    // match the sentences above.
    return std::string(text) + ".";
}
