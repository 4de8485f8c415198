// The abstract byte stream: the class library's one interface to memory,
// files, strings and the host's streams.
#pragma once

#include "platform/classes/object.h"

// The 64-bit seek's origin. Scoped, so that Seek(0, soBeginning) and
// Seek(0, soFromBeginning) each pick one overload unambiguously.
enum class TSeekOrigin { soBeginning, soCurrent, soEnd };
using enum TSeekOrigin;

// The 32-bit seek's origins.
constexpr Word soFromBeginning = 0;
constexpr Word soFromCurrent = 1;
constexpr Word soFromEnd = 2;

class TStream : public TObject {
    DECLARE_CLASS(TStream, TObject)
public:
    // Answer the number of bytes moved, 0 at the end.
    virtual Integer Read(void* Buffer, Integer Count) = 0;
    virtual Integer Write(const void* Buffer, Integer Count) = 0;

    // The two seeks route to each other, so a stream overrides either one
    // (the host's streams the 32-bit form, the COM-stream adapter the 64-bit
    // form). A stream that overrides neither raises EStreamError. Subclasses
    // that override one add `using TStream::Seek;` to keep the other visible.
    virtual Integer Seek(Integer Offset, Word Origin);
    virtual Int64 Seek(Int64 Offset, TSeekOrigin Origin);

    Int64 GetPosition() { return Seek(Int64(0), soCurrent); }
    void SetPosition(Int64 Pos) { Seek(Pos, soBeginning); }
    virtual Int64 GetSize();
    // Streams that cannot change size ignore it.
    virtual void SetSize(Int64 NewSize) {}

    // Raise EReadError / EWriteError when fewer than Count bytes move.
    void ReadBuffer(void* Buffer, Integer Count);
    void WriteBuffer(const void* Buffer, Integer Count);
    // Copies Count bytes from Source's position; Count 0 copies the whole of
    // Source from its start. Answers the bytes copied.
    Int64 CopyFrom(TStream* Source, Int64 Count);

    // Every length or count read from a stream goes through this before it is
    // used: EReadError unless 0 <= Count <= the bytes that remain.
    void CheckRemaining(Int64 Count);

    // Read with a misbehaving subclass's negative answer taken as 0.
    Integer ReadCount(void* Buffer, Integer Count);

private:
    bool RoutingSeek = false;
};
