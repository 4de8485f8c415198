/*
 * Adapts a COM IStream to the class library's stream type, converting seek origins and COM result
 * codes. Reads and writes report the byte count moved. A refused seek falls back to the current
 * position, and a refused size change throws.
 */
#include "host/istream_adapter.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"

namespace {

Cardinal ComOrigin(TSeekOrigin Origin)
{
    switch (Origin) {
    case soBeginning: return STREAM_SEEK_SET;
    case soCurrent: return STREAM_SEEK_CUR;
    case soEnd: return STREAM_SEEK_END;
    }
    // Reached only for a value outside the three enumerators.
    throw EStreamError(Consts::SUnknownSeekOrigin);
}

bool Failed(HRESULT Result)
{
    // COM marks failure by a negative result, which is its sign bit.
    return Result < 0;
}

} // namespace

TIStreamAdapter::TIStreamAdapter(IStream* AStream)
    : Stream(AStream)
{
    if (!AStream)
        throw EStreamError("No stream was given");
}

Integer TIStreamAdapter::Read(void* Buffer, Integer Count)
{
    // A count of zero or less returns before the cast, which would turn a negative count into a
    // huge unsigned one.
    if (Count <= 0)
        return 0;
    Cardinal moved = 0;
    // The result code is not checked; moved stays 0 if the stream reports nothing.
    Stream->Read(Buffer, static_cast<Cardinal>(Count), &moved);
    return static_cast<Integer>(moved);
}

Integer TIStreamAdapter::Write(const void* Buffer, Integer Count)
{
    if (Count <= 0)
        return 0;
    Cardinal moved = 0;
    Stream->Write(Buffer, static_cast<Cardinal>(Count), &moved);
    return static_cast<Integer>(moved);
}

Int64 TIStreamAdapter::Seek(Int64 Offset, TSeekOrigin Origin)
{
    UInt64 position = 0;
    if (!Failed(Stream->Seek(Offset, ComOrigin(Origin), &position)))
        return static_cast<Int64>(position);
    // A zero move from the current position only reports where the stream now stands.
    if (Failed(Stream->Seek(0, STREAM_SEEK_CUR, &position)))
        return -1;
    return static_cast<Int64>(position);
}

void TIStreamAdapter::SetSize(Int64 NewSize)
{
    // A negative size is rejected before the unsigned cast.
    if (NewSize < 0 || Failed(Stream->SetSize(static_cast<UInt64>(NewSize))))
        throw EStreamError(Consts::SSetSizeError);
}

TIStreamAdapter* CreateIStreamAdapter(IStream* Stream)
{
    return new TIStreamAdapter(Stream);
}
