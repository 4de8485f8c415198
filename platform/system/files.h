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
// The folder with every missing folder above it; true when it exists
// afterwards. What the settings writers use for their folders.
PFSYS_API bool ForceDirectories(std::string_view Name);
PFSYS_API bool DeleteFile(std::string_view Name);
// Fails when NewName exists; an existing file is never replaced.
PFSYS_API bool RenameFile(std::string_view OldName, std::string_view NewName);

// Modification time in nanoseconds since the epoch, -1 when the file does not
// exist. Callers detect a change by inequality, never by "later than".
PFSYS_API std::int64_t FileAge(std::string_view Name);
PFSYS_API std::int64_t FileSizeOf(std::string_view Name);

// Opens a regular file with open(2)'s Flags (O_CREAT makes a missing one
// with Mode) and answers its descriptor, or -1 with the thread's last error
// set. A folder, a pipe, a device or a socket is refused: opening it never
// waits (a pipe without a writer would), and what it would read has no end
// or no size.
PFSYS_API int OpenRegularFile(std::string_view Name, int Flags, unsigned Mode = 0666);

// The whole of a regular file; false when it cannot be opened or read, or
// is no regular file (which is refused at once, as OpenRegularFile does).
PFSYS_API bool ReadFileBytes(std::string_view Name, std::string& Bytes);

// The one atomic replacement of a file that the whole system uses: the bytes
// go to a new temporary file (unique, private until committed) in the
// target's folder, which is then renamed over the target, so that a reader
// sees the old file or the new one and a failed write leaves the old file.
// Saving through a symbolic link replaces the file the link ends at and
// leaves the link; an existing file keeps its permissions, and its owner and
// group where the user may give them; a new one gets Mode. With KeepLinks
// (a user's document), a file with more than one hard link is written in
// place once its new text is safe in the temporary file, so that every name
// keeps seeing it; without, it is replaced whole like any other (the
// system's own settings, which readers see old or new). A user's document
// in a folder that takes no new file from the user is written in place
// too, from a copy without a name, when the user may write the file. A
// write in place keeps the old bytes aside first and puts them back should
// it fail half-way. Refused, with nothing written: a target that exists and
// is not a regular file, a file the user may not write (one without any
// write bit counts as such for the superuser too), a new or replaced file
// that the folder does not take, and a write in place whose old bytes
// cannot be kept (a file the user may write but not read, no memory for
// them, a file that shrank while they were copied).
// Every failure sets the thread's last error (last_error.h) to the system's
// reason; a denied access names the file or the folder that denied it.
struct TAtomicWrite {
    int Fd = -1;           // the temporary file, open for writing
    std::string Temp;      // its name; empty for a copy without one
    std::string Target;    // the file it will replace, links followed
    unsigned Mode = 0;     // what the committed file gets
    bool Replacing = false; // the target exists: its owner is kept
    bool InPlace = false;  // the target's own bytes are written
    unsigned Uid = 0, Gid = 0;
};
enum class TAtomicResult { Done, NotWritten, NotRenamed };
// False when no temporary file can be made (W is then left closed).
PFSYS_API bool BeginAtomicWrite(std::string_view Name, unsigned Mode, TAtomicWrite& W, bool KeepLinks = false);
// Sets the owner and mode, flushes to the disk, closes and renames (or
// writes in place); on failure the temporary file is removed and the old
// file stays, but for a write in place that failed half-way and could not
// put the old bytes back: its name then takes the whole new text from the
// temporary file, and only the other names keep the broken bytes.
PFSYS_API TAtomicResult CommitAtomicWrite(TAtomicWrite& W);
// Closes and removes the temporary file; harmless after a commit.
PFSYS_API void AbandonAtomicWrite(TAtomicWrite& W);

// Bytes as the whole new content, through the atomic write above.
PFSYS_API bool WriteFileAtomically(std::string_view Name, std::string_view Bytes, unsigned Mode = 0644);
