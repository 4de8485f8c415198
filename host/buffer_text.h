// Texts in buffers that cross the host boundary. The caller of a buffer
// always knows its size, and nothing is written or read past it.
#pragma once

#include "platform/classes/types.h"

#include <string>
#include <string_view>

// Copies Text with its terminator into Buffer of BufferSize bytes when it
// fits; otherwise leaves the buffer untouched and answers false (a cut
// answer could name another file or value than the one meant).
bool CopyToBuffer(std::string_view Text, char* Buffer, Integer BufferSize);

// The text in Buffer up to its terminator, never reading past BufferSize
// bytes; empty for a missing buffer.
std::string ReadBuffer(const char* Buffer, Integer BufferSize);


// A text passed across the boundary, which may be nil.
inline std::string TextOf(const char* S)
{
    return S ? S : "";
}
