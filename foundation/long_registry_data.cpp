/*
 * Stores binary registry values of any length. Off NT, WriteLongRegistryData puts a 36-byte header
 * in the named value and the bytes in numbered chunk values. The readers recognise that header
 * through ReadLongHeader and gather the chunks back through ReadChunks; the size query passes it a
 * sink that discards the bytes. On NT the header is never looked for, so reads go straight to the
 * plain registry functions.
 */
#include "foundation/long_registry_data.h"

#include "foundation/registry_values.h"
#include "platform/classes/format.h"
#include "platform/system/host_binding.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view LongTag = "__Long RegKey__";
// The 15 tag characters, ten digits, a space and ten digits: 15 + 10 + 1 + 10 = 36.
constexpr std::size_t HeaderSize = 36;

struct TLongHeader {
    Int64 Total = 0;
    Int64 Chunk = 0;
};

bool IsWinNT()
{
    return GetWin32Platform() == VER_PLATFORM_WIN32_NT;
}

std::string ChunkName(const std::string& Name, Integer Index)
{
    return Name + "__" + std::to_string(Index);
}

// The whole binary value; false when it is missing.
bool ReadWhole(const std::string& Name, std::string& Data)
{
    const Integer Size = GetRegistryDataSize(Name);
    if (Size < 0)
        return false;
    Data.resize(static_cast<std::size_t>(Size));
    // The second resize keeps only what the read reported, in case it delivered fewer bytes than
    // the size first asked.
    Data.resize(static_cast<std::size_t>(ReadRegistryBinary(Name, Data.data(), Size)));
    return true;
}

// Ten decimal digits; 0 when they are not.
Int64 HeaderNumber(std::string_view Digits)
{
    Int64 Value = 0;
    for (char c : Digits) {
        // Any non-digit makes the whole number 0; as a chunk size that makes ReadChunks read
        // nothing.
        if (c < '0' || c > '9')
            return 0;
        Value = Value * 10 + (c - '0');
    }
    return Value;
}

std::optional<TLongHeader> ReadLongHeader(const std::string& Name)
{
    if (IsWinNT() || GetRegistryDataSize(Name) < static_cast<Integer>(HeaderSize))
        return std::nullopt;
    std::string Data;
    if (!ReadWhole(Name, Data) || !Data.starts_with(LongTag))
        return std::nullopt;
    const std::string_view Text(Data);
    // Characters 15 to 24 hold the total and 26 to 35 the chunk size; the space at 25 is skipped.
    return TLongHeader{HeaderNumber(Text.substr(15, 10)), HeaderNumber(Text.substr(26, 10))};
}

// The header's size is only a claim: what is read is bounded by Limit and by
// the chunks actually present, so no caller sizes memory from the claim.
template <class TSink>
Integer ReadChunks(const std::string& Name, const TLongHeader& Header, Int64 Limit, TSink Sink)
{
    if (Header.Chunk < 1 || Header.Total > MaxLongRegistryData)
        return 0;
    const Int64 Wanted = std::min(Limit, Header.Total);
    Int64 Done = 0;
    std::string Chunk;
    for (Integer Index = 0; Done < Wanted && ReadWhole(ChunkName(Name, Index), Chunk); ++Index) {
        const Int64 Taken = std::min<Int64>(static_cast<Int64>(Chunk.size()), Wanted - Done);
        Sink(Done, std::string_view(Chunk).substr(0, static_cast<std::size_t>(Taken)));
        Done += Taken;
        // A chunk shorter than the chunk size is the last one, as 3616 bytes after two of 8192 for
        // a total of 20000; chunks beyond it are never read.
        if (static_cast<Int64>(Chunk.size()) < Header.Chunk)
            break;
    }
    return static_cast<Integer>(Done);
}

} // namespace

void WriteLongRegistryData(const std::string& Name, const void* Buffer, Integer Size)
{
    Size = std::max<Integer>(Size, 0);
    if (IsWinNT())
        return WriteRegistryBinary(Name, Buffer, Size);
    // A Size of 20000 gives the tag followed by "0000020000 0000008192".
    const std::string Header =
        std::string(LongTag) + Format("%.10d %.10d", {Size, LongRegistryChunkSize});
    WriteRegistryBinary(Name, Header.data(), static_cast<Integer>(Header.size()));
    const char* Bytes = static_cast<const char*>(Buffer);
    // With 20000 bytes the offsets are 0, 8192 and 16384, writing 8192, 8192 and 3616 bytes to
    // chunks 0, 1 and 2; a Size of 0 writes the header alone.
    for (Integer Offset = 0, Index = 0; Offset < Size; Offset += LongRegistryChunkSize, ++Index)
        WriteRegistryBinary(ChunkName(Name, Index), Bytes + Offset, std::min(LongRegistryChunkSize, Size - Offset));
}

Integer ReadLongRegistryData(const std::string& Name, void* Buffer, Integer Size)
{
    const std::optional<TLongHeader> Header = ReadLongHeader(Name);
    if (!Header)
        return ReadRegistryBinary(Name, Buffer, Size);
    char* Bytes = static_cast<char*>(Buffer);
    return ReadChunks(Name, *Header, std::max<Integer>(Size, 0), [Bytes](Int64 At, std::string_view Part) {
        std::memcpy(Bytes + At, Part.data(), Part.size());
    });
}

Integer GetLongRegistryDataSize(const std::string& Name)
{
    const std::optional<TLongHeader> Header = ReadLongHeader(Name);
    if (!Header)
        return GetRegistryDataSize(Name);
    return ReadChunks(Name, *Header, MaxLongRegistryData, [](Int64, std::string_view) {});
}
