// A stream over a growable block of memory.
#pragma once

#include "platform/classes/stream.h"

#include <string>

class TMemoryStream : public TStream {
    DECLARE_CLASS(TMemoryStream, TStream)
public:
    TMemoryStream() = default;

    Integer Read(void* Buffer, Integer Count) override;
    // Virtual so that a stream can note its modification (the registry's).
    Integer Write(const void* Buffer, Integer Count) override;
    using TStream::Seek;
    Int64 Seek(Int64 Offset, TSeekOrigin Origin) override;
    Int64 GetSize() override { return static_cast<Int64>(Data.size()); }
    // New bytes are zero; the position stays unless it lies past the end.
    void SetSize(Int64 NewSize) override;
    // Room for writes up to NewCapacity bytes without moving the block; the
    // size stays.
    Int64 GetCapacity() const { return static_cast<Int64>(Data.capacity()); }
    void SetCapacity(Int64 NewCapacity);

    // Valid until the size changes.
    void* GetMemory() { return Data.data(); }
    const void* GetMemory() const { return Data.data(); }
    void Clear();

    // Replaces the contents with the whole of Stream, read from its start.
    void LoadFromStream(TStream* Stream);
    void SaveToStream(TStream* Stream);
    void LoadFromFile(const std::string& FileName);
    // Written through a temporary file renamed over the target.
    void SaveToFile(const std::string& FileName);

protected:
    std::string& Bytes() { return Data; }
    const std::string& Bytes() const { return Data; }

private:
    std::string Data;
    Int64 Position = 0;
};
