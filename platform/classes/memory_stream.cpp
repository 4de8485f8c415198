/*
 * Implements a stream whose bytes live in one std::string, with a position that Seek may put
 * anywhere. Read and Write interpret a negative or past-end position themselves: Read returns
 * nothing there, and Write fills any gap with zeros. Growth goes through SetSize or append, and
 * allocation failures during it are turned into EStreamError by OrStreamError. Whole contents move
 * to and from other streams and files through LoadFromStream and SaveToStream, in Integer-sized
 * pieces.
 */
#include "platform/classes/memory_stream.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/safe_save.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Memory the block cannot get is the stream's error.
template <class Work>
void OrStreamError(Work&& W)
{
    // Only the two allocation errors are translated; any other exception thrown by W passes
    // through unchanged.
    try {
        W();
    } catch (const std::bad_alloc&) {
        throw EStreamError(Consts::SMemoryStreamError);
    } catch (const std::length_error&) {
        throw EStreamError(Consts::SMemoryStreamError);
    }
}

} // namespace

Integer TMemoryStream::Read(void* Buffer, Integer Count)
{
    const Int64 size = GetSize();
    // A negative or past-end position, which Seek allows, reads nothing, as does a non-positive
    // Count.
    if (Position < 0 || Count <= 0 || Position >= size)
        return 0;
    // Clips to what remains. With size 10, Position 7 and Count 5, n is 3 and Position ends at 10.
    const Integer n = static_cast<Integer>(std::min<Int64>(Count, size - Position));
    std::memcpy(Buffer, Data.data() + Position, static_cast<size_t>(n));
    Position += n;
    return n;
}

Integer TMemoryStream::Write(const void* Buffer, Integer Count)
{
    if (Position < 0 || Count <= 0)
        return 0;
    // Past the end, SetSize first zero-fills the gap. With size 4, Position 6 and Count 2, the
    // size grows to 6 with zeros at bytes 4 and 5, then the append brings the size and Position to
    // 8.
    const Int64 end = Position + Count;
    if (Position >= GetSize()) {
        // Appended, not zero-filled and then overwritten: a stream written
        // from its start touches each byte once.
        SetSize(Position);
        OrStreamError([&] { Data.append(static_cast<const char*>(Buffer), static_cast<size_t>(Count)); });
    } else {
        if (end > GetSize())
            SetSize(end);
        // Inside the data, bytes are overwritten in place; the SetSize above only grows the block
        // when the write runs past its end.
        std::memcpy(Data.data() + Position, Buffer, static_cast<size_t>(Count));
    }
    Position = end;
    return Count;
}

Int64 TMemoryStream::Seek(Int64 Offset, TSeekOrigin Origin)
{
    // There is no range check: any resulting Position, negative included, is stored and returned,
    // and Read and Write deal with it.
    switch (Origin) {
    case soBeginning: Position = Offset; break;
    case soCurrent: Position += Offset; break;
    case soEnd: Position = GetSize() + Offset; break;
    }
    return Position;
}

void TMemoryStream::SetSize(Int64 NewSize)
{
    // A negative size is taken as 0, and new bytes are filled with zero.
    OrStreamError([&] { Data.resize(static_cast<size_t>(std::max<Int64>(NewSize, 0)), '\0'); });
    // A shrink pulls Position back to the new end; a position already inside the data is
    // unchanged.
    Position = std::min(Position, GetSize());
}

void TMemoryStream::SetCapacity(Int64 NewCapacity)
{
    // Only ever grows the reservation; a smaller request is ignored.
    if (NewCapacity > GetCapacity())
        OrStreamError([&] { Data.reserve(static_cast<size_t>(NewCapacity)); });
}

void TMemoryStream::Clear()
{
    Data.clear();
    // Asks for the block to be released as well as emptied, so GetCapacity may drop after Clear.
    Data.shrink_to_fit();
    Position = 0;
}

void TMemoryStream::LoadFromStream(TStream* Stream)
{
    // Rewinds the source first, so all of it is copied wherever its position was.
    Stream->SetPosition(0);
    const Int64 count = Stream->GetSize();
    // More than MaxInt bytes cannot go through one Integer-count ReadBuffer, so such a source is
    // refused before anything is resized.
    if (count > MaxInt)
        throw EStreamError(Consts::SMemoryStreamError);
    SetSize(count);
    // Reads straight into the block just sized to count bytes, in one call.
    Stream->ReadBuffer(Data.data(), static_cast<Integer>(count));
}

void TMemoryStream::SaveToStream(TStream* Stream)
{
    // Written in pieces of at most MaxInt bytes because WriteBuffer takes an Integer count; an
    // empty block writes nothing.
    for (size_t done = 0; done < Data.size();) {
        const Integer n = static_cast<Integer>(std::min<size_t>(Data.size() - done, MaxInt));
        Stream->WriteBuffer(Data.data() + done, n);
        done += static_cast<size_t>(n);
    }
}

void TMemoryStream::LoadFromFile(const std::string& FileName)
{
    // fmShareDenyWrite keeps other writers out of the file while it is being read.
    TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&file);
}

void TMemoryStream::SaveToFile(const std::string& FileName)
{
    // SafeSaveFile supplies the target stream, and the callback writes the whole block into it.
    SafeSaveFile(FileName, [this](TStream* Stream) { SaveToStream(Stream); });
}
