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

// The one atomic replacement of a file that the whole system uses: the bytes
// go to a new temporary file (unique, private until committed) in the
// target's folder, which is then renamed over the target, so that a reader
// sees the old file or the new one and a failed write leaves the old file.
// Saving through a symbolic link replaces the file the link ends at and
// leaves the link; an existing file keeps its permissions, a new one gets
// Mode. A target that exists and is not a regular file is refused.
struct TAtomicWrite {
    int Fd = -1;        // the temporary file, open for writing
    std::string Temp;   // its name
    std::string Target; // the file it will replace, links followed
    unsigned Mode = 0;  // what the committed file gets
};
enum class TAtomicResult { Done, NotWritten, NotRenamed };
// False when no temporary file can be made (W is then left closed).
PFSYS_API bool BeginAtomicWrite(std::string_view Name, unsigned Mode, TAtomicWrite& W);
// Sets the mode, flushes to the disk, closes and renames; on failure the
// temporary file is removed and the old file stays.
PFSYS_API TAtomicResult CommitAtomicWrite(TAtomicWrite& W);
// Closes and removes the temporary file; harmless after a commit.
PFSYS_API void AbandonAtomicWrite(TAtomicWrite& W);

// Bytes as the whole new content, through the atomic write above.
PFSYS_API bool WriteFileAtomically(std::string_view Name, std::string_view Bytes, unsigned Mode = 0644);
