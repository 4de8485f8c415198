/*
 * Wraps one host stream handle in the class library's stream. The handle is taken in the
 * constructor and released in the destructor. HostFileHolds checks that a saved file reads back
 * byte for byte.
 */
#include "host/vfs_stream.h"

#include "host/vfs_api.h"
#include "platform/classes/consts.h"
#include "platform/classes/exception.h"

TVFS_Stream::TVFS_Stream(const std::string& FileName, Integer Mode)
    : Handle(VFS_StreamCreate(FileName, Mode))
{
}

TVFS_Stream::~TVFS_Stream()
{
    VFS_StreamDestroy(Handle);
}

Integer TVFS_Stream::Read(void* Buffer, Integer Count)
{
    return VFS_StreamRead(Handle, Buffer, Count);
}

Integer TVFS_Stream::Write(const void* Buffer, Integer Count)
{
    return VFS_StreamWrite(Handle, Buffer, Count);
}

Integer TVFS_Stream::Seek(Integer Offset, Word Origin)
{
    return VFS_StreamSeek(Handle, Offset, Origin);
}

void TVFS_Stream::SetSize(Int64 NewSize)
{
    // The host takes an Integer size, so any value outside 0..MaxInt is refused before the cast
    // could wrap it.
    if (NewSize < 0 || NewSize > MaxInt)
        throw EStreamError(Consts::SSetSizeError);
    VFS_StreamSetSize(Handle, static_cast<Integer>(NewSize));
}

Int64 TVFS_Stream::GetSize()
{
    const Int64 size = inherited::GetSize();
    if (size < 0)
        throw EReadError(Consts::SReadError);
    return size;
}

bool HostFileHolds(const std::string& FileName, std::string_view Bytes)
{
    TVFS_Stream stream(FileName, VFS_ModeRead);
    if (!stream.GetHandle())
        return false;
    // The file is read in chunks of 64 << 10 = 65536 bytes.
    std::string chunk(std::size_t(64) << 10, '\0');
    std::size_t at = 0;
    for (;;) {
        const Integer got = stream.Read(chunk.data(), Integer(chunk.size()));
        // A read of 0 ends the file, and it matches only if every expected byte was seen; a
        // negative read is a failure.
        if (got <= 0)
            return got == 0 && at == Bytes.size();
        const std::size_t n = std::size_t(got);
        // Checking the remaining length first keeps compare in range and rejects a file longer
        // than Bytes.
        if (n > Bytes.size() - at || Bytes.compare(at, n, chunk.data(), n) != 0)
            return false;
        at += n;
    }
}
