// Files and folders. Every name may use "\" or "/" as separator; the file
// layer maps "\" to "/" before it touches the file system.
#pragma once

#include "platform/system/api.h"

#include <cstdint>
#include <string>
#include <string_view>

PFSYS_API std::string NativePath(std::string_view Name);

PFSYS_API bool FileExists(std::string_view Name);
PFSYS_API bool DirectoryExists(std::string_view Name);
// One level only: fails when the parent folder does not exist.
PFSYS_API bool CreateDir(std::string_view Name);
PFSYS_API bool DeleteFile(std::string_view Name);
// Fails when NewName exists; an existing file is never replaced.
PFSYS_API bool RenameFile(std::string_view OldName, std::string_view NewName);

// Modification time in nanoseconds since the epoch, -1 when the file does not
// exist. Callers detect a change by inequality, never by "later than".
PFSYS_API std::int64_t FileAge(std::string_view Name);
PFSYS_API std::int64_t FileSizeOf(std::string_view Name);

// The whole file; false when it cannot be opened or read.
PFSYS_API bool ReadFileBytes(std::string_view Name, std::string& Bytes);

// Writes Bytes to a new temporary file in the target's folder and renames it
// over the target, so that a reader sees the old file or the new one and a
// failed write leaves the old file. The new file gets the old file's mode, or
// Mode when there is no old file.
PFSYS_API bool WriteFileAtomically(std::string_view Name, std::string_view Bytes, unsigned Mode = 0644);
