#include "platform/system/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool StatOf(std::string_view Name, struct stat& St)
{
    return !Name.empty() && ::stat(NativePath(Name).c_str(), &St) == 0;
}

bool WriteAll(int Fd, std::string_view Bytes)
{
    while (!Bytes.empty()) {
        const ssize_t N = ::write(Fd, Bytes.data(), Bytes.size());
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0)
            return false;
        Bytes.remove_prefix(static_cast<size_t>(N));
    }
    return true;
}

std::string FolderOf(const std::string& Path)
{
    const auto Slash = Path.rfind('/');
    if (Slash == std::string::npos)
        return ".";
    return Slash == 0 ? "/" : Path.substr(0, Slash);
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

bool ReadFileBytes(std::string_view Name, std::string& Bytes)
{
    Bytes.clear();
    if (!FileExists(Name))
        return false;
    std::FILE* F = std::fopen(NativePath(Name).c_str(), "rb");
    if (!F)
        return false;
    // Sized once: a large file grows no string by steps.
    struct stat St {};
    if (::fstat(::fileno(F), &St) == 0 && S_ISREG(St.st_mode) && St.st_size > 0)
        Bytes.reserve(static_cast<size_t>(St.st_size));
    char Chunk[65536];
    size_t N = 0;
    while ((N = std::fread(Chunk, 1, sizeof Chunk, F)) > 0)
        Bytes.append(Chunk, N);
    const bool Ok = !std::ferror(F);
    std::fclose(F);
    return Ok;
}

bool BeginAtomicWrite(std::string_view Name, unsigned Mode, TAtomicWrite& W)
{
    W = TAtomicWrite();
    if (Name.empty())
        return false;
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
        if (!S_ISREG(Old.st_mode))
            return false;
        W.Mode = Old.st_mode & 07777;
    }
    W.Temp = FolderOf(W.Target) + "/.~save-XXXXXX";
    W.Fd = ::mkstemp(W.Temp.data());
    return W.Fd >= 0;
}

TAtomicResult CommitAtomicWrite(TAtomicWrite& W)
{
    const bool Flushed = ::fchmod(W.Fd, W.Mode) == 0 && ::fsync(W.Fd) == 0;
    const bool Closed = ::close(W.Fd) == 0;
    W.Fd = -1;
    TAtomicResult Result = TAtomicResult::Done;
    if (!Flushed || !Closed)
        Result = TAtomicResult::NotWritten;
    else if (::rename(W.Temp.c_str(), W.Target.c_str()) != 0)
        Result = TAtomicResult::NotRenamed;
    if (Result != TAtomicResult::Done)
        ::unlink(W.Temp.c_str());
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
        AbandonAtomicWrite(W);
        return false;
    }
    return CommitAtomicWrite(W) == TAtomicResult::Done;
}
