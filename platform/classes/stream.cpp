/*
 * Gives TStream its default methods. The 32-bit and 64-bit Seek route to each other, so a subclass
 * need override only one. RoutingSeek marks a call that came from the 32-bit default; if the
 * 64-bit default then runs, neither form was overridden. Size, exact reads and writes, copies and
 * length checks are built on Read, Write and Seek.
 */
#include "platform/classes/stream.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"

#include <algorithm>
#include <vector>

namespace {

// Clears the routing mark however the seek ends.
class RoutingMark {
public:
    // The earlier value is restored, not false, so the mark stays correct even if the seek throws.
    explicit RoutingMark(bool& Mark) : mark(Mark), saved(Mark) { mark = true; }
    ~RoutingMark() { mark = saved; }
    RoutingMark(const RoutingMark&) = delete;
    RoutingMark& operator=(const RoutingMark&) = delete;

private:
    bool& mark;
    bool saved;
};

} // namespace

Integer TStream::Seek(Integer Offset, Word Origin)
{
    // An origin above soFromEnd is refused here, before it could be cast to TSeekOrigin.
    if (Origin > soFromEnd)
        throw EStreamError(Consts::SUnknownSeekOrigin);
    RoutingMark mark(RoutingSeek);
    const Int64 pos = Seek(Int64(Offset), static_cast<TSeekOrigin>(Origin));
    return static_cast<Integer>(pos);
}

// Reached with the mark set only from the 32-bit default: then neither form
// is overridden, and routing back would never end.
Int64 TStream::Seek(Int64 Offset, TSeekOrigin Origin)
{
    if (RoutingSeek)
        throw EStreamError("Seek not implemented by " + ClassName());
    // An offset outside Integer's range raises, rather than wrapping when it is narrowed for the
    // 32-bit form.
    if (Offset < Int64(-MaxInt) - 1 || Offset > MaxInt)
        throw EStreamError("Seek offset out of range for " + ClassName());
    return Seek(static_cast<Integer>(Offset), static_cast<Word>(Origin));
}

Int64 TStream::GetSize()
{
    // Finds the size by seeking to the end, then moves back to where it was. A stream with a
    // cheaper way overrides GetSize.
    const Int64 pos = Seek(Int64(0), soCurrent);
    const Int64 size = Seek(Int64(0), soEnd);
    Seek(pos, soBeginning);
    return size;
}

Integer TStream::ReadCount(void* Buffer, Integer Count)
{
    return std::max(0, Read(Buffer, Count));
}

void TStream::ReadBuffer(void* Buffer, Integer Count)
{
    // A zero Count never calls Read, so it succeeds even at the end of the stream.
    if (Count != 0 && ReadCount(Buffer, Count) != Count)
        throw EReadError(Consts::SReadError);
}

void TStream::WriteBuffer(const void* Buffer, Integer Count)
{
    if (Count != 0 && Write(Buffer, Count) != Count)
        throw EWriteError(Consts::SWriteError);
}

Int64 TStream::CopyFrom(TStream* Source, Int64 Count)
{
    if (Count == 0) {
        // Count 0 moves Source to its start and copies all of it, whatever its position was.
        Source->SetPosition(0);
        Count = Source->GetSize();
    }
    if (Count < 0)
        return 0;
    constexpr Integer MaxChunk = 0xF000;
    // The buffer holds at most 0xF000 (61440) bytes. A Count of 100000 moves 61440 bytes and then
    // 38560.
    std::vector<char> chunk(static_cast<size_t>(std::min<Int64>(Count, MaxChunk)));
    for (Int64 left = Count; left > 0;) {
        const Integer n = static_cast<Integer>(std::min<Int64>(left, MaxChunk));
        // A short read raises EReadError. Bytes already written stay written.
        Source->ReadBuffer(chunk.data(), n);
        WriteBuffer(chunk.data(), n);
        left -= n;
    }
    return Count;
}

void TStream::CheckRemaining(Int64 Count)
{
    // With size 10 and position 4, Count may be at most 6.
    if (Count < 0 || Count > GetSize() - GetPosition())
        throw EReadError(Consts::SReadError);
}
