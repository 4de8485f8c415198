// Binary values of any length. The older platform limits the size of one
// registry value, so there a long value V is written as a 36-byte header in
// V ("__Long RegKey__" and "%.10d %.10d" of the total and the chunk size)
// and the data in V__0, V__1, ... of 8192 bytes each, the last one shorter.
// On NT the value is written whole. Chunks that a longer earlier value left
// beyond the last one written stay and are ignored.
#pragma once

#include "platform/classes/types.h"

#include <string>

inline constexpr Integer LongRegistryChunkSize = 8192;
// A header announcing more than this is not believed.
inline constexpr Integer MaxLongRegistryData = 64 * 1024 * 1024;

void WriteLongRegistryData(const std::string& Name, const void* Buffer, Integer Size);
// With a long header: the chunks in order into Buffer until min(Size, total)
// bytes are in, or a chunk is missing or shorter than the chunk size; answers
// the bytes read. Without a header: ReadRegistryBinary.
Integer ReadLongRegistryData(const std::string& Name, void* Buffer, Integer Size);
// With a long header: the bytes that reading would deliver, which is never
// more than the chunks present hold (0 for a header with a chunk size below
// 1 or a total above MaxLongRegistryData). Without one: GetRegistryDataSize.
Integer GetLongRegistryDataSize(const std::string& Name);
