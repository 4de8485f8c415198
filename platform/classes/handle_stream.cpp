/*
 * Streams over a file descriptor through the POSIX calls. Read and Write loop in TransferAll until
 * every byte has moved. Seek maps the origin onto lseek. SetSize truncates or extends the file,
 * then moves to the new end.
 */
#include "platform/classes/handle_stream.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/system/last_error.h"

#include <cerrno>
#include <unistd.h>

namespace {

// Repeats a partial or interrupted transfer until Count bytes moved, the
// end or an error, which becomes the thread's last error.
template <class Transfer, class Pointer>
Integer TransferAll(Transfer transfer, int Handle, Pointer Buffer, Integer Count)
{
    Integer done = 0;
    while (done < Count) {
        const ssize_t n = transfer(Handle, Buffer + done, static_cast<size_t>(Count - done));
        // An interrupted call is retried. Any other failure records errno as the last error and
        // stops, so the answer is the count moved before it.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            SetLastErrorFromErrno(errno);
        if (n <= 0)
            break;
        done += static_cast<Integer>(n);
    }
    return done;
}

} // namespace

Integer THandleStream::Read(void* Buffer, Integer Count)
{
    return TransferAll(::read, Handle, static_cast<char*>(Buffer), Count);
}

Integer THandleStream::Write(const void* Buffer, Integer Count)
{
    return TransferAll(::write, Handle, static_cast<const char*>(Buffer), Count);
}

Int64 THandleStream::Seek(Int64 Offset, TSeekOrigin Origin)
{
    static constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    return ::lseek(Handle, Offset, whence[static_cast<int>(Origin)]);
}

void THandleStream::SetSize(Int64 NewSize)
{
    // A negative size is refused before ftruncate is called.
    if (NewSize < 0 || ::ftruncate(Handle, NewSize) != 0)
        throw EStreamError(Consts::SSetSizeError);
    Seek(NewSize, soBeginning);
}
