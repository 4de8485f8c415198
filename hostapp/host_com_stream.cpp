/*
 * Implements a COM IStream over a memory stream. Reads, writes, seeks and size changes go straight
 * to the memory stream, and each of these runs through Guarded with E_FAIL as its fallback result.
 * Counts are cut to what one memory-stream call moves, sizes past MaxInt are refused, and region
 * locking and cloning are refused with STG_E_INVALIDFUNCTION.
 */
#include "hostapp/host_com_stream.h"

#include "platform/classes/boundary.h"

#include <algorithm>

namespace {

// One call moves at most what a class-library stream moves at once.
Integer Chunk(UInt64 Count)
{
    // A count above MaxInt is cut to MaxInt, and Read and Write then report the shortfall.
    return static_cast<Integer>(std::min<UInt64>(Count, MaxInt));
}

} // namespace

THostComStream::THostComStream(const std::string& Bytes)
{
    // Copying in leaves the position at the end, so it is rewound for the first read.
    Data.WriteBuffer(Bytes.data(), static_cast<Integer>(Bytes.size()));
    Data.SetPosition(0);
}

std::string_view THostComStream::GetBytes()
{
    // Points into the memory stream's own buffer, so a write or resize may move or end it.
    return std::string_view(static_cast<const char*>(Data.GetMemory()), static_cast<std::size_t>(Data.GetSize()));
}

HRESULT THostComStream::Read(void* Buffer, Cardinal Count, Cardinal* BytesRead)
{
    return Guarded(E_FAIL, [&] {
        if (!Buffer)
            return E_POINTER;
        // A negative result from the memory stream counts as nothing read.
        const Integer read = std::max(0, Data.Read(Buffer, Chunk(Count)));
        if (BytesRead)
            *BytesRead = static_cast<Cardinal>(read);
        // As IStream requires, fewer bytes than asked, as at the end of the data, is S_FALSE
        // rather than an error.
        return static_cast<Cardinal>(read) < Count ? S_FALSE : S_OK;
    });
}

HRESULT THostComStream::Write(const void* Buffer, Cardinal Count, Cardinal* BytesWritten)
{
    return Guarded(E_FAIL, [&] {
        if (!Buffer)
            return E_POINTER;
        const Integer written = std::max(0, Data.Write(Buffer, Chunk(Count)));
        if (BytesWritten)
            *BytesWritten = static_cast<Cardinal>(written);
        // A short write is reported as a full medium.
        return static_cast<Cardinal>(written) < Count ? STG_E_MEDIUMFULL : S_OK;
    });
}

HRESULT THostComStream::Seek(Int64 Move, Cardinal Origin, UInt64* NewPosition)
{
    return Guarded(E_FAIL, [&] {
        if (Origin > STREAM_SEEK_END)
            return STG_E_INVALIDFUNCTION;
        // The origin picks the base: 0, the current position or the size; an origin past
        // STREAM_SEEK_END was refused above.
        const Int64 base = Origin == STREAM_SEEK_SET ? 0 : Origin == STREAM_SEEK_CUR ? Data.GetPosition() : Data.GetSize();
        // A move landing before 0 is refused; for example, from position 10 a Move of -11 fails
        // while -10 reaches 0.
        if (Move < -base)
            return STG_E_SEEKERROR;
        const Int64 position = Data.Seek(base + Move, soBeginning);
        if (NewPosition)
            *NewPosition = static_cast<UInt64>(position);
        return S_OK;
    });
}

HRESULT THostComStream::SetSize(UInt64 NewSize)
{
    return Guarded(E_FAIL, [&] {
        if (NewSize > static_cast<UInt64>(MaxInt))
            return STG_E_MEDIUMFULL;
        Data.SetSize(static_cast<Int64>(NewSize));
        return S_OK;
    });
}

HRESULT THostComStream::CopyTo(IStream* Target, UInt64 Count, UInt64* BytesRead, UInt64* BytesWritten)
{
    return Guarded(E_FAIL, [&] {
        if (!Target)
            return E_POINTER;
        const Int64 start = Data.GetPosition();
        // Example: size 100, position 40 and Count 1000 give 60 available, so 60 bytes are offered
        // to Target in one write straight from the buffer.
        const Int64 available = std::max<Int64>(0, Data.GetSize() - start);
        const auto moved = static_cast<Cardinal>(std::min<UInt64>(Count, static_cast<UInt64>(available)));
        Cardinal written = 0;
        const HRESULT result =
            Target->Write(static_cast<const char*>(Data.GetMemory()) + start, moved, &written);
        // The position moves past every byte offered, whatever Target reports as written.
        Data.Seek(start + moved, soBeginning);
        if (BytesRead)
            *BytesRead = moved;
        if (BytesWritten)
            *BytesWritten = written;
        return result;
    });
}

HRESULT THostComStream::Stat(STATSTG* Info, Cardinal Flags)
{
    if (!Info)
        return E_POINTER;
    *Info = STATSTG{static_cast<UInt64>(Data.GetSize()), 0};
    return S_OK;
}

HRESULT THostComStream::Clone(IStream** Copy)
{
    // The out pointer is cleared so the caller is not left holding an old value.
    if (Copy)
        *Copy = nullptr;
    return STG_E_INVALIDFUNCTION;
}
