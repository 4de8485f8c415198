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


struct HostileRtfDocuments : testing::TestWithParam<std::size_t> {};

TEST_P(HostileRtfDocuments, AreReadSafely)
{
    const std::vector<THostileCase> cases = HostileDocuments();
    for (std::size_t i = GetParam(); i < cases.size(); i += HostileSlices)
        ReadChecked(cases[i].Data, cases[i].Label);
}

INSTANTIATE_TEST_SUITE_P(RtfBadInput, HostileRtfDocuments, testing::Range<std::size_t>(0, HostileSlices));

TEST(RtfBadInput, TheExampleCutAtEveryByteGivesAPrefixOfItsText)
{
    const std::string full = JoinedText(ReadRuns(HostileExample));
    ASSERT_EQ(full, "ABC\r\n");
    for (size_t length = 0; length <= HostileExample.size(); ++length) {
        const std::string_view cut = std::string_view(HostileExample).substr(0, length);
        ReadChecked(cut, "cut at " + std::to_string(length));
        const std::string text = JoinedText(ReadRuns(cut));
        EXPECT_EQ(full.substr(0, text.size()), text) << cut;
    }
}

// Rounds First to Last of 10,000 buffers drawn from one fixed seed.
void ReadRandomBuffers(int First, int Last)
{
    std::mt19937 random(20261212);
    for (int round = 0; round < Last; ++round) {
        const std::string data = RandomRtfBuffer(random, round);
        if (round < First)
            continue;
        ReadChecked(data, "round " + std::to_string(round));
        if (testing::Test::HasFailure())
            return;
    }
}


struct RandomRtfBuffers : testing::TestWithParam<int> {};

TEST_P(RandomRtfBuffers, FromAFixedSeedAreReadSafely)
{
    ReadRandomBuffers(GetParam(), GetParam() + RandomSlice);
}

INSTANTIATE_TEST_SUITE_P(RtfBadInput, RandomRtfBuffers, testing::Range(0, RandomRounds, RandomSlice));

} // namespace
