#include "platform/system/files.h"

#include "platform/system/in_place_write.h"
#include "platform/system/last_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool StatOf(std::string_view Name, struct stat& St)
{
    return !Name.empty() && ::stat(NativePath(Name).c_str(), &St) == 0;
}

std::string FolderOf(const std::string& Path)
{
    const auto Slash = Path.rfind('/');
    if (Slash == std::string::npos)
        return ".";
    return Slash == 0 ? "/" : Path.substr(0, Slash);
}

// False with the thread's last error set from errno (or from Errno).
bool Failed(int Errno = errno)
{
    SetLastErrorFromErrno(Errno);
    return false;
}

// False with the thread's last error saying the file is not a regular one.
bool FailedType(const struct stat& St)
{
    if (S_ISDIR(St.st_mode))
        return Failed(EISDIR);
    SetLastError(ERROR_BAD_FILE_TYPE);
    return false;
}

// False with the thread's last error from Errno, where a refusal of the
// user's rights is named after what refused (Refuser).
bool FailedBy(int Errno, DWORD Refuser)
{
    if (Errno != EACCES && Errno != EPERM)
        return Failed(Errno);
    SetLastError(Refuser);
    return false;
}

// 0 when the user may change the file, else why not. A file its owner made
// read-only for everyone (no write bit at all) is refused to the superuser
// too, whom permission bits do not bind: the mark is the owner's word that
// the file is not to change, and a save does not overrule it.
int WriteRefusal(const std::string& Path, const struct stat& St)
{
    if (::faccessat(AT_FDCWD, Path.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    return (St.st_mode & 0222) == 0 ? EACCES : 0;
}

// The replaced file's owner and group go to the new one where the user may
// give them (the superuser any; an owner a group of their own); otherwise the new
// file stays the user's, as any file the user makes.
bool KeepOwner(const TAtomicWrite& W)
{
    return ::fchown(W.Fd, W.Uid, W.Gid) == 0 || errno == EPERM;
}

} // namespace

std::string NativePath(std::string_view Name)
{
    std::string Path(Name);
    std::replace(Path.begin(), Path.end(), '\\', '/');
    return Path;
}

bool FileExists(std::string_view Name)
{
    struct stat St {};
    return StatOf(Name, St) && !S_ISDIR(St.st_mode);
}

bool DirectoryExists(std::string_view Name)
{
    struct stat St {};
    return StatOf(Name, St) && S_ISDIR(St.st_mode);
}

bool CreateDir(std::string_view Name)
{
    return !Name.empty() && ::mkdir(NativePath(Name).c_str(), 0777) == 0;
}

bool ForceDirectories(std::string_view Name)
{
    std::string Path = NativePath(Name);
    while (Path.size() > 1 && Path.back() == '/')
        Path.pop_back();
    if (Path.empty())
        return Failed(ENOENT);
    if (DirectoryExists(Path))
        return true;
    const std::string Parent = FolderOf(Path);
    if (Parent != Path && Parent != "." && !ForceDirectories(Parent))
        return false;
    if (::mkdir(Path.c_str(), 0777) == 0)
        return true;
    // Another process may have made it meanwhile; a file in its place
    // leaves no path.
    return errno == EEXIST ? DirectoryExists(Path) || Failed(ENOTDIR) : Failed();
}

bool DeleteFile(std::string_view Name)
{
    return FileExists(Name) && ::unlink(NativePath(Name).c_str()) == 0;
}

bool RenameFile(std::string_view OldName, std::string_view NewName)
{
    if (OldName.empty() || NewName.empty())
        return false;
    const std::string From = NativePath(OldName);
    const std::string To = NativePath(NewName);
    // rename(2) would silently replace the target, so refuse atomically
    // where the file system can, and check first where it cannot.
    if (::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat St {};
    return ::lstat(To.c_str(), &St) != 0 && ::rename(From.c_str(), To.c_str()) == 0;
}

std::int64_t FileAge(std::string_view Name)
{
    struct stat St {};
    if (!StatOf(Name, St))
        return -1;
    return static_cast<std::int64_t>(St.st_mtim.tv_sec) * 1'000'000'000 + St.st_mtim.tv_nsec;
}

std::int64_t FileSizeOf(std::string_view Name)
{
    struct stat St {};
    return StatOf(Name, St) ? static_cast<std::int64_t>(St.st_size) : -1;
}

int OpenRegularFile(std::string_view Name, int Flags, unsigned Mode)
{
    const std::string Path = NativePath(Name);
    // Without waiting, so that a pipe no one writes to is refused at once;
    // the kind is then checked on what was opened, not on the name.
    const int Fd = ::open(Path.c_str(), Flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(Mode));
    struct stat St {};
    if (Fd < 0) {
        // A socket, or a pipe opened for writing alone, refuses the open.
        const int Error = errno;
        if (::stat(Path.c_str(), &St) == 0 && !S_ISREG(St.st_mode))
            FailedType(St);
        else
            Failed(Error);
        return -1;
    }
    const int Status = ::fcntl(Fd, F_GETFL);
    if (::fstat(Fd, &St) != 0 || Status < 0 || ::fcntl(Fd, F_SETFL, Status & ~O_NONBLOCK) != 0) {
        Failed();
        ::close(Fd);
        return -1;
    }
    if (!S_ISREG(St.st_mode)) {
        FailedType(St);
        ::close(Fd);
        return -1;
    }
    return Fd;
}

bool ReadFileBytes(std::string_view Name, std::string& Bytes)
{
    Bytes.clear();
    const int Fd = OpenRegularFile(Name, O_RDONLY);
    if (Fd < 0)
        return false;
    // Sized once: a large file grows no string by steps.
    struct stat St {};
    if (::fstat(Fd, &St) == 0 && St.st_size > 0)
        Bytes.reserve(static_cast<size_t>(St.st_size));
    char Chunk[65536];
    for (;;) {
        const ssize_t N = ::read(Fd, Chunk, sizeof Chunk);
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0) {
            const int Error = N < 0 ? errno : 0;
            ::close(Fd);
            return Error == 0 || Failed(Error);
        }
        Bytes.append(Chunk, static_cast<size_t>(N));
    }
}

bool BeginAtomicWrite(std::string_view Name, unsigned Mode, TAtomicWrite& W, bool KeepLinks)
{
    W = TAtomicWrite();
    if (Name.empty())
        return Failed(ENOENT);
    W.Target = NativePath(Name);
    // The end of a chain of links; a name that does not resolve (a new
    // file, a dangling link) is written as given.
    if (char* Resolved = ::realpath(W.Target.c_str(), nullptr)) {
        W.Target = Resolved;
        std::free(Resolved);
    }
    W.Mode = Mode;
    struct stat Old {};
    if (::stat(W.Target.c_str(), &Old) == 0) {
        // Nothing is renamed over a pipe or a device, nor written into it.
        if (!S_ISREG(Old.st_mode))
            return FailedType(Old);
        if (const int Refusal = WriteRefusal(W.Target, Old))
            return FailedBy(Refusal, ERROR_FILE_WRITE_DENIED);
        W.Mode = Old.st_mode & 07777;
        W.Replacing = true;
        W.Uid = Old.st_uid;
        W.Gid = Old.st_gid;
        W.InPlace = KeepLinks && Old.st_nlink > 1;
    } else if (errno != ENOENT) {
        return Failed();
    }
    W.Temp = FolderOf(W.Target) + "/.~save-XXXXXX";
    W.Fd = ::mkstemp(W.Temp.data());
    if (W.Fd >= 0)
        return true;
    const int Error = errno;
    W.Temp.clear();
    // A folder that takes no new file from the user still leaves a user's
    // document the user may write to be written in place, from a copy that
    // has no name.
    if ((Error == EACCES || Error == EPERM) && W.Replacing && KeepLinks) {
        W.Fd = ::memfd_create("save", MFD_CLOEXEC);
        W.InPlace = W.Fd >= 0;
        return W.InPlace || Failed();
    }
    // The file is new, so a missing name is its folder.
    return FailedBy(Error == ENOENT ? ENOTDIR : Error, ERROR_FOLDER_WRITE_DENIED);
}

TAtomicResult CommitAtomicWrite(TAtomicWrite& W)
{
    // The owner before the mode: a change of owner clears the set-id bits.
    // A copy without a name never becomes the file, which keeps its own.
    const bool Named = !W.Temp.empty();
    int Error = 0;
    if ((Named && ((W.Replacing && !KeepOwner(W)) || ::fchmod(W.Fd, W.Mode) != 0)) || ::fsync(W.Fd) != 0)
        Error = errno;
    TAtomicResult Result = Error != 0 ? TAtomicResult::NotWritten : TAtomicResult::Done;
    bool Placed = false; // the target's own bytes are the new text
    DWORD Refuser = ERROR_FILE_WRITE_DENIED; // whose refusal a denied access is
    DWORD InPlaceFailure = ERROR_SUCCESS; // why the old file is left
    if (Result == TAtomicResult::Done && W.InPlace) {
        // A failure that left the old bytes (or put them back) leaves the
        // old file; after one that changed them for good, a named copy
        // takes the name below, so that the text is whole under it,
        // although the other names keep the broken bytes.
        bool Touched = false;
        const DWORD Failure = WriteInPlace(W, Touched);
        Placed = Failure == ERROR_SUCCESS;
        if (!Placed && (!Touched || !Named)) {
            Result = TAtomicResult::NotRenamed;
            InPlaceFailure = Failure;
        }
    }
    if (::close(W.Fd) != 0 && Result == TAtomicResult::Done && !Placed) {
        Error = errno;
        Result = TAtomicResult::NotWritten;
    }
    W.Fd = -1;
    if (Result == TAtomicResult::Done && !Placed) {
        Refuser = ERROR_FOLDER_WRITE_DENIED;
        Error = ::rename(W.Temp.c_str(), W.Target.c_str()) == 0 ? 0 : errno;
        if (Error != 0)
            Result = TAtomicResult::NotRenamed;
    }
    if (Named && (Placed || Result != TAtomicResult::Done))
        ::unlink(W.Temp.c_str());
    if (InPlaceFailure != ERROR_SUCCESS)
        SetLastError(InPlaceFailure);
    else if (Result != TAtomicResult::Done)
        FailedBy(Error, Refuser);
    W.Temp.clear();
    return Result;
}

void AbandonAtomicWrite(TAtomicWrite& W)
{
    if (W.Fd >= 0)
        ::close(W.Fd);
    if (!W.Temp.empty())
        ::unlink(W.Temp.c_str());
    W.Fd = -1;
    W.Temp.clear();
}

bool WriteFileAtomically(std::string_view Name, std::string_view Bytes, unsigned Mode)
{
    TAtomicWrite W;
    if (!BeginAtomicWrite(Name, Mode, W))
        return false;
    if (!WriteAll(W.Fd, Bytes)) {
        const int Error = errno ? errno : EIO;
        AbandonAtomicWrite(W);
        return Failed(Error);
    }
    return CommitAtomicWrite(W) == TAtomicResult::Done;
}
