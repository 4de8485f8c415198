/*
 * Works on the memory stream's byte buffer, reached through Bytes(), as a std::string for
 * construction, reads and writes.
 */
#include "platform/classes/string_stream.h"

#include <algorithm>

TStringStream::TStringStream(std::string AString)
{
    Bytes() = std::move(AString);
}

std::string TStringStream::TakeDataString()
{
    std::string bytes = std::move(Bytes());
    Clear();
    return bytes;
}

std::string TStringStream::ReadString(Integer Count)
{
    // Sized by what remains, so a wild count allocates nothing extra.
    const Int64 n = std::clamp<Int64>(GetSize() - GetPosition(), 0, std::max(Count, 0));
    std::string result(static_cast<size_t>(n), '\0');
    result.resize(static_cast<size_t>(ReadCount(result.data(), static_cast<Integer>(n))));
    return result;
}

void TStringStream::WriteString(const std::string& AString)
{
    WriteBuffer(AString.data(), static_cast<Integer>(AString.size()));
}
