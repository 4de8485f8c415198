// A stream over an open file descriptor it does not own. Binary: no
// newline translation.
#pragma once

#include "platform/classes/stream.h"

class THandleStream : public TStream {
    DECLARE_CLASS(THandleStream, TStream)
public:
    explicit THandleStream(int AHandle) : Handle(AHandle) {}

    // Answer 0 on an error as at the end.
    Integer Read(void* Buffer, Integer Count) override;
    Integer Write(const void* Buffer, Integer Count) override;
    using TStream::Seek;
    // Answers -1 when the descriptor cannot seek.
    Int64 Seek(Int64 Offset, TSeekOrigin Origin) override;
    // Truncates or extends, then moves to the new end; EStreamError
    // "Error setting stream size" on failure.
    void SetSize(Int64 NewSize) override;

    int GetHandle() const { return Handle; }

protected:
    int Handle;
};
