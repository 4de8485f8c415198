#include "platform/system/in_place_write.h"

#include "platform/system/last_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Copies Size bytes from the start of From to To's offset; 0 or errno.
// Touched turns true once a byte has been written.
int CopyBytes(int From, int To, off_t Size, bool& Touched)
{
    char Chunk[65536];
    for (off_t At = 0; At < Size;) {
        const ssize_t N = ::pread(From, Chunk, sizeof Chunk, At);
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0)
            return N < 0 ? errno : EIO;
        Touched = true;
        if (!WriteAll(To, std::string_view(Chunk, static_cast<size_t>(N))))
            return errno ? errno : EIO;
        At += N;
    }
    return 0;
}

// An unnamed copy of the file's present bytes in Copy; ERROR_SUCCESS, or
// why none could be made: a file the user may write but not read, or one
// whose bytes did not all reach the copy (no memory for them, or the file
// shrank meanwhile).
DWORD KeepOldBytes(const std::string& Path, int& Copy)
{
    Copy = -1;
    const int In = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (In < 0)
        return errno == EACCES || errno == EPERM ? ERROR_OLD_TEXT_UNREADABLE : ERROR_OLD_TEXT_NOT_KEPT;
    Copy = ::memfd_create("old-bytes", MFD_CLOEXEC);
    const off_t Size = ::lseek(In, 0, SEEK_END);
    bool Ignored = false;
    if (Copy >= 0 && (Size < 0 || CopyBytes(In, Copy, Size, Ignored) != 0)) {
        ::close(Copy);
        Copy = -1;
    }
    ::close(In);
    return Copy >= 0 ? ERROR_SUCCESS : ERROR_OLD_TEXT_NOT_KEPT;
}

// The kept bytes back as the file's whole content; true once they are on
// the disk.
bool PutBack(int Old, int Out)
{
    const off_t Size = ::lseek(Old, 0, SEEK_END);
    bool Ignored = false;
    return Size >= 0 && ::lseek(Out, 0, SEEK_SET) == 0 && CopyBytes(Old, Out, Size, Ignored) == 0 &&
           ::ftruncate(Out, Size) == 0 && ::fsync(Out) == 0;
}

// The code for a failed call on the target, a denied access being the
// file's refusal.
DWORD TargetFailure(int Errno)
{
    return Errno == EACCES || Errno == EPERM ? ERROR_FILE_WRITE_DENIED : ErrorCodeOfErrno(Errno);
}

} // namespace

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

DWORD WriteInPlace(const TAtomicWrite& W, bool& Touched)
{
    Touched = false;
    const off_t Size = ::lseek(W.Fd, 0, SEEK_END);
    if (Size < 0)
        return ErrorCodeOfErrno(errno);
    const int Out = ::open(W.Target.c_str(), O_WRONLY | O_CLOEXEC);
    if (Out < 0)
        return TargetFailure(errno);
    // No byte changes unless the old ones can be put back: a write that
    // stopped half-way would leave the start of the new text over the old.
    int Old = -1;
    if (const DWORD NotKept = KeepOldBytes(W.Target, Old)) {
        ::close(Out);
        return NotKept;
    }
    int Error = 0;
    if (Size > 0 && ::fallocate(Out, FALLOC_FL_KEEP_SIZE, 0, Size) != 0 && errno != EOPNOTSUPP)
        Error = errno;
    if (Error == 0)
        Error = CopyBytes(W.Fd, Out, Size, Touched);
    if (Error == 0) {
        Touched = true;
        if (::ftruncate(Out, Size) != 0 || ::fsync(Out) != 0)
            Error = errno;
    }
    if (Error != 0 && Touched && PutBack(Old, Out))
        Touched = false;
    ::close(Old);
    if (::close(Out) != 0 && Error == 0)
        Error = errno;
    return Error == 0 ? ERROR_SUCCESS : TargetFailure(Error);
}
