/*
 * Checks how values are stored in and read from the registry under long names. On the older
 * platform a value is split into a 36-byte header giving its total size and chunk size, plus chunk
 * values with the suffixes __0, __1 and so on; on NT it is stored whole. Reading trusts a header
 * only as far as the chunks actually present bear it out. Pattern makes the test data and ReadBack
 * reads a value through a buffer of fixed size.
 */
#include "tests/foundation/registry_fixture.h"

#include "foundation/long_registry_data.h"

#include <vector>

namespace {

using LongRegistryData = RegistryTest;

// Builds Size bytes where byte i is (i*7 + i/251) & 0xFF. For example, i=1 gives 7 and i=251 gives
// 1758 & 0xFF = 222. The i/251 term keeps the sequence from repeating every 256 bytes, as i*7
// alone would, and the bytes include zeros.
std::string Pattern(std::size_t Size)
{
    std::string Data(Size, '\0');
    for (std::size_t i = 0; i < Size; ++i)
        Data[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return Data;
}

std::string ReadBack(const std::string& Name, Integer BufferSize)
{
    // ReadLongRegistryData writes at most into a zeroed buffer of BufferSize bytes, and its
    // returned count then trims the string. A 10000-byte buffer over a 20000-byte value therefore
    // yields its first 10000 bytes.
    std::string Buffer(static_cast<std::size_t>(BufferSize), '\0');
    Buffer.resize(static_cast<std::size_t>(ReadLongRegistryData(Name, Buffer.data(), BufferSize)));
    return Buffer;
}

TEST_F(LongRegistryData, OnTheOlderPlatformALongValueIsAHeaderAndChunks)
{
    SetWin32Platform(VER_PLATFORM_WIN32_WINDOWS);
    const std::string Data = Pattern(20000);
    // 20000 bytes at 8192 per chunk give chunks of 8192, 8192 and 20000 - 16384 = 3616 bytes, so
    // no __3 value exists.
    WriteLongRegistryData("Long\\Styles", Data.data(), 20000);

    const TRaw Header = Raw("Long", "Styles");
    EXPECT_EQ(Header.Type, REG_BINARY);
    // The header is 15 bytes of marker, a ten-digit total, a space and a ten-digit chunk size, 36
    // bytes in all.
    EXPECT_EQ(Header.Data, "__Long RegKey__0000020000 0000008192");
    const struct {
        const char* Name;
        std::size_t Offset, Size;
    } Chunks[] = {{"Styles__0", 0, 8192}, {"Styles__1", 8192, 8192}, {"Styles__2", 16384, 3616}};
    for (const auto& C : Chunks) {
        const TRaw Chunk = Raw("Long", C.Name);
        EXPECT_EQ(Chunk.Type, REG_BINARY) << C.Name;
        EXPECT_EQ(Chunk.Data, Data.substr(C.Offset, C.Size)) << C.Name;
    }
    EXPECT_FALSE(Raw("Long", "Styles__3").Exists);

    EXPECT_EQ(GetLongRegistryDataSize("Long\\Styles"), 20000);
    EXPECT_EQ(ReadBack("Long\\Styles", 20000), Data);
    EXPECT_EQ(ReadBack("Long\\Styles", 10000), Data.substr(0, 10000));
}

TEST_F(LongRegistryData, OnNTTheValueIsWrittenWhole)
{
    // No platform is set here, so the fixture's default applies and no chunk values appear.
    const std::string Data = Pattern(20000);
    WriteLongRegistryData("Long\\Styles", Data.data(), 20000);
    EXPECT_EQ(Raw("Long", "Styles").Data, Data);
    EXPECT_FALSE(Raw("Long", "Styles__0").Exists);
    EXPECT_EQ(GetLongRegistryDataSize("Long\\Styles"), 20000);
    EXPECT_EQ(ReadBack("Long\\Styles", 20000), Data);
}

TEST_F(LongRegistryData, AShorterValueLeavesOldChunksThatAreIgnored)
{
    SetWin32Platform(VER_PLATFORM_WIN32_WINDOWS);
    const std::string Long = Pattern(20000);
    WriteLongRegistryData("Long\\V", Long.data(), 20000);
    const std::string Short = "short value";
    // The second write stores a new header but leaves chunk __2 from the 20000-byte write in
    // place. The reader follows the new total of 11 and never reaches that chunk.
    WriteLongRegistryData("Long\\V", Short.data(), static_cast<Integer>(Short.size()));

    EXPECT_TRUE(Raw("Long", "V__2").Exists);
    EXPECT_EQ(GetLongRegistryDataSize("Long\\V"), static_cast<Integer>(Short.size()));
    EXPECT_EQ(ReadBack("Long\\V", 20000), Short);

    // An empty value is a header alone.
    WriteLongRegistryData("Long\\Empty", nullptr, 0);
    // Even with no data, the header still records the 8192-byte chunk size.
    EXPECT_EQ(Raw("Long", "Empty").Data, "__Long RegKey__0000000000 0000008192");
    EXPECT_EQ(GetLongRegistryDataSize("Long\\Empty"), 0);
}

TEST_F(LongRegistryData, OnlyAValueOfAtLeastTheHeadersSizeCountsAsAHeader)
{
    SetWin32Platform(VER_PLATFORM_WIN32_WINDOWS);
    // At 32 bytes this is four short of a header, so it reads back as 32 bytes of plain data and
    // the __0 value beside it is ignored.
    const std::string Short = "__Long RegKey__0000000004 000000";   // 32 bytes
    WriteRegistryBinary("Long\\Short", Short.data(), static_cast<Integer>(Short.size()));
    WriteRegistryBinary("Long\\Short__0", "abcd", 4);
    EXPECT_EQ(GetLongRegistryDataSize("Long\\Short"), 32);
    EXPECT_EQ(ReadBack("Long\\Short", 64), Short);

    // On NT even a well-formed header is plain data.
    SetWin32Platform(VER_PLATFORM_WIN32_NT);
    // This is exactly 36 bytes in header form, yet on NT it reads back unchanged as written.
    const std::string Header = "__Long RegKey__0000000004 0000008192";
    WriteRegistryBinary("Long\\Plain", Header.data(), 36);
    WriteRegistryBinary("Long\\Plain__0", "abcd", 4);
    EXPECT_EQ(ReadBack("Long\\Plain", 64), Header);
}

// A header is only a claim about the chunks that follow it: what is read
// never goes beyond the chunks present, and a header that cannot be true
// delivers nothing.
TEST_F(LongRegistryData, AHeaderNeverClaimsMoreThanIsPresent)
{
    SetWin32Platform(VER_PLATFORM_WIN32_WINDOWS);
    const struct {
        const char* Numbers;
        std::vector<std::size_t> Chunks;
        Integer Expected;
    } Rows[] = {
        {"0000000010 0000000004", {4, 4, 2}, 10},
        {"0000000010 0000000004", {4, 2, 4}, 6},          // a short chunk ends the value
        {"0000099999 0000008192", {8192, 100}, 8292},     // total beyond what is there
        {"0000099999 0000008192", {}, 0},                 // no chunks at all
        {"0000000010 0000000004", {4, 4, 4}, 10},         // the total bounds the last one
        {"0000000010 0000000000", {4, 4, 2}, 0},          // chunk size zero
        {"9999999999 0000008192", {8192}, 0},             // total above the cap
        {"00000000x0 0000000004", {4}, 0},                // not a number: 0
        {"0000000008 000000000y", {4, 4}, 0},
    };
    for (const auto& R : Rows) {
        // Each row starts from an empty key so that chunks left by an earlier row cannot be read.
        RegStoreDeleteKey(std::string(ComponentRegistryRoot) + "\\Long");
        const std::string Header = std::string("__Long RegKey__") + R.Numbers;
        // Each Numbers string must be 21 characters so that the header stays at 36 bytes.
        ASSERT_EQ(Header.size(), 36u);
        WriteRegistryBinary("Long\\V", Header.data(), 36);
        std::string All;
        for (std::size_t i = 0; i < R.Chunks.size(); ++i) {
            // Pattern(size+i).substr(i) yields a chunk of the row's size that starts at offset i
            // of the pattern, so the chunks differ from one another.
            const std::string Chunk = Pattern(R.Chunks[i] + i).substr(i);
            All += Chunk;
            WriteRegistryBinary("Long\\V__" + std::to_string(i), Chunk.data(), static_cast<Integer>(Chunk.size()));
        }
        EXPECT_EQ(GetLongRegistryDataSize("Long\\V"), R.Expected) << R.Numbers;
        // A buffer of 1 << 17 = 131072 bytes exceeds every expected size, so only the reader
        // bounds the result. For example, chunks of 4, 2 and 4 under a total of 10 yield 6 bytes,
        // because the 2-byte chunk ends the value.
        EXPECT_EQ(ReadBack("Long\\V", 1 << 17), All.substr(0, static_cast<std::size_t>(R.Expected))) << R.Numbers;
    }
}

} // namespace
