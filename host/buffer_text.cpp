/*
 * Moves text into and out of fixed-size byte buffers, checking pointer and size before memory is
 * touched.
 */
#include "host/buffer_text.h"

#include <cstring>

bool CopyToBuffer(std::string_view Text, char* Buffer, Integer BufferSize)
{
    // The >= leaves room for the terminator: a 5-byte text needs BufferSize 6.
    if (!Buffer || BufferSize <= 0 || Text.size() >= static_cast<std::size_t>(BufferSize))
        return false;
    std::memcpy(Buffer, Text.data(), Text.size());
    Buffer[Text.size()] = '\0';
    return true;
}

std::string ReadBuffer(const char* Buffer, Integer BufferSize)
{
    if (!Buffer || BufferSize <= 0)
        return {};
    return std::string(Buffer, strnlen(Buffer, static_cast<std::size_t>(BufferSize)));
}
