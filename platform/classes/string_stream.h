// A memory stream whose bytes are also readable as one string.
#pragma once

#include "platform/classes/memory_stream.h"

#include <string>

class TStringStream : public TMemoryStream {
    DECLARE_CLASS(TStringStream, TMemoryStream)
public:
    TStringStream() = default;
    // Starts at position 0 over a copy of the text.
    explicit TStringStream(std::string AString);

    const std::string& GetDataString() const { return Bytes(); }
    // The bytes moved out, without a copy; the stream is left empty.
    std::string TakeDataString();
    // Up to Count bytes from the position, fewer at the end.
    std::string ReadString(Integer Count);
    void WriteString(const std::string& AString);
};
