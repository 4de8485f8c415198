// Data from other programs must never crash, hang or exhaust memory: every
// row is read whole, gives no more text than it has bytes, and while it is
// read no single allocation grows beyond a bound set by its length, never by
// a number it holds.
#include "rtf_runs.h"

#include "editor/rtf_importer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
#define RTF_TRACKS_ALLOCATIONS 1
// The sanitizer runtime's allocation hooks (its interface header is not
// always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*Malloc)(const volatile void*, size_t),
                                                         void (*Free)(const volatile void*));
#endif

namespace {

std::atomic<bool> Tracking{false};
std::atomic<size_t> Largest{0};

#ifdef RTF_TRACKS_ALLOCATIONS
void OnMalloc(const volatile void*, size_t Size)
{
    if (!Tracking.load(std::memory_order_relaxed))
        return;
    size_t seen = Largest.load(std::memory_order_relaxed);
    while (Size > seen && !Largest.compare_exchange_weak(seen, Size)) {
    }
}

void OnFree(const volatile void*) {}

void InstallHooks()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    ASSERT_TRUE(installed);
}
#else
void InstallHooks() {}
#endif

void CountText(size_t* Bytes, TObject*, std::string_view Text, TFont*, TColor)
{
    *Bytes += Text.size();
}

// Reads Data and answers the bytes of text it gave.
size_t ReadChecked(std::string_view Data, const std::string& Label)
{
    InstallHooks();
    size_t bytes = 0;
    TDCRtfImporter importer;
    importer.OnParseText = TParseTextEvent::BindFunction<&CountText>(&bytes);
    Largest = 0;
    Tracking = true;
    importer.Import(Data);
    Tracking = false;
    EXPECT_LE(bytes, Data.size()) << Label;
#ifdef RTF_TRACKS_ALLOCATIONS
    EXPECT_LE(Largest.load(), std::max<size_t>(64 * 1024, 2 * Data.size())) << Label;
#endif
    return bytes;
}

const std::string Example = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                            "\\f0\\fs20 A{\\b B}\\cf1 C\\par}";

TEST(RtfBadInput, HostileDocumentsAreReadSafely)
{
    const std::string tenBytes("{}\\\0{{}}x\0", 10);
    struct TCase {
        std::string Label;
        std::string Data;
    };
    const TCase cases[] = {
        {"a million group starts", "{\\rtf1 " + std::string(1000000, '{') + "x"},
        {"10 MB of group ends", std::string(10 * 1024 * 1024, '}')},
        {"bin of 2^31-1", "{\\rtf1 a\\bin2147483647 " + tenBytes},
        {"bin beyond 32 bits", "{\\rtf1 a\\bin99999999999 " + tenBytes},
        {"negative bin", "{\\rtf1 a\\bin-5 " + tenBytes},
        {"huge size", "{\\rtf1 \\fs99999999999999999999 x}"},
        {"huge font numbers in the table", "{\\rtf1{\\fonttbl{\\f2000000000 A;}{\\f-1 B;}}\\f2000000000 x\\f-1 y}"},
        {"huge font numbers after the table", "{\\rtf1{\\fonttbl{\\f0 A;}}\\f2000000000 x\\f-1 y}"},
        {"colour values out of range", "{\\rtf1{\\colortbl\\red999\\green-5\\blue1;}\\cf0 x}"},
        {"colour beyond the table", "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf99 x\\highlight99 y}"},
        {"escape cut at the end", "{\\rtf1 x\\'4"},
        {"escape without hex digits", "{\\rtf1 x\\'zz}"},
        {"escape of a zero byte", "{\\rtf1 x\\'00y}"},
        {"negative unicode", "{\\rtf1 \\u-3913?}"},
        {"unicode beyond 16 bits", "{\\rtf1 \\u99999}"},
        {"not rtf", "{\\rtx"},
        {"four bytes", "{\\rt"},
        {"empty", ""},
        {"a million colours",
         [] {
             std::string data = "{\\rtf1{\\colortbl;";
             for (int i = 0; i < 1000000; ++i)
                 data += "\\red1\\green2\\blue3;";
             return data + "}\\cf999999 x}";
         }()},
        {"nested skipped groups", "{\\rtf1{\\pict" + std::string(100000, '{') + "}x"},
        {"a backslash at the end", "{\\rtf1 x\\"},
        {"only words", std::string(100000, '\\')},
    };
    for (const TCase& c : cases)
        ReadChecked(c.Data, c.Label);
}

TEST(RtfBadInput, TheExampleCutAtEveryByteGivesAPrefixOfItsText)
{
    const std::string full = JoinedText(ReadRuns(Example));
    ASSERT_EQ(full, "ABC\r\n");
    for (size_t length = 0; length <= Example.size(); ++length) {
        const std::string_view cut = std::string_view(Example).substr(0, length);
        ReadChecked(cut, "cut at " + std::to_string(length));
        const std::string text = JoinedText(ReadRuns(cut));
        EXPECT_EQ(full.substr(0, text.size()), text) << cut;
    }
}

// Rounds First to Last of 10,000 buffers drawn from one fixed seed; split in
// four tests, each well inside the time a test may take.
void ReadRandomBuffers(int First, int Last)
{
    static const char* const Pieces[] = {
        "{",     "}",    "\\",   "\\'",        "\\'4",    "\\'e9", "\\bin",  "\\bin3 ", "\\u",   "\\u-",
        "\\fs",  "\\f",  "\\cf", "\\highlight", "\\red",  "\\green", "\\blue", "\\fonttbl", "\\colortbl",
        "\\pict", "\\*", "\\b0", "\\par", "\\plain", "\\~", "-",  "0",     "9",      "99999999999",
        ";",     " ",    "\r\n", "x",    "\\fcharset", "{\\rtf1 ",
    };
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> pieceCount(0, 60);
    std::uniform_int_distribution<size_t> piece(0, std::size(Pieces));
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < Last; ++round) {
        std::string data = round % 2 ? "{\\rtf1" : "";
        for (int n = pieceCount(random); n > 0; --n) {
            const size_t which = piece(random);
            if (which == std::size(Pieces))
                data += static_cast<char>(byte(random));
            else
                data += Pieces[which];
        }
        if (round < First)
            continue;
        ReadChecked(data, "round " + std::to_string(round));
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(RtfBadInput, RandomBuffersFromAFixedSeedFirstQuarter)
{
    ReadRandomBuffers(0, 2500);
}

TEST(RtfBadInput, RandomBuffersFromAFixedSeedSecondQuarter)
{
    ReadRandomBuffers(2500, 5000);
}

TEST(RtfBadInput, RandomBuffersFromAFixedSeedThirdQuarter)
{
    ReadRandomBuffers(5000, 7500);
}

TEST(RtfBadInput, RandomBuffersFromAFixedSeedLastQuarter)
{
    ReadRandomBuffers(7500, 10000);
}

} // namespace
