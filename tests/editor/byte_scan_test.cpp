// Each test on sixteen bytes at once must mark exactly the bytes that the
// same test on one byte at a time holds for, whatever the byte and
// wherever it stands.
#include "editor/byte_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using TBytes = std::array<unsigned char, TBytes16::Size>;

struct TByteTestCase {
    const char* Label;
    std::function<TBytes16(TBytes16)> Vector;
    std::function<bool(unsigned char)> OneByte;
};

// Every byte value at every place, among neighbours that cycle through the
// other values, so no test is passed by a byte's neighbours alone.
std::vector<TBytes> EveryValueAtEveryPlace()
{
    std::vector<TBytes> all;
    for (std::size_t at = 0; at < TBytes16::Size; ++at) {
        for (int value = 0; value < 256; ++value) {
            TBytes bytes;
            for (std::size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<unsigned char>(value + 37 * int(i + 1));
            bytes[at] = static_cast<unsigned char>(value);
            all.push_back(bytes);
        }
    }
    return all;
}

unsigned MaskOneByOne(const TBytes& Bytes, const std::function<bool(unsigned char)>& Test)
{
    unsigned mask = 0;
    for (std::size_t i = 0; i < Bytes.size(); ++i)
        mask |= unsigned(Test(Bytes[i])) << i;
    return mask;
}

} // namespace

TEST(ByteScan, EachTestMarksTheBytesItHoldsFor)
{
    const TByteTestCase cases[] = {
        {"equal to a byte", [](TBytes16 B) { return B.Equal('{'); }, [](unsigned char C) { return C == '{'; }},
        {"equal to a high byte", [](TBytes16 B) { return B.Equal('\xFF'); }, [](unsigned char C) { return C == 0xFF; }},
        {"at most 31", [](TBytes16 B) { return B.AtMost(31); }, [](unsigned char C) { return C <= 31; }},
        {"at most 0", [](TBytes16 B) { return B.AtMost(0); }, [](unsigned char C) { return C == 0; }},
        {"at most 200", [](TBytes16 B) { return B.AtMost(200); }, [](unsigned char C) { return C <= 200; }},
        {"a letter, by lowering and taking 'a' away",
         [](TBytes16 B) { return (B | TBytes16::Splat(0x20)).Minus('a').AtMost(25); },
         [](unsigned char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }},
        {"one of two bytes", [](TBytes16 B) { return B.Equal('*') | B.Equal('_'); },
         [](unsigned char C) { return C == '*' || C == '_'; }},
        {"both of two tests", [](TBytes16 B) { return B.AtMost(100) & B.Equal('a').AtMost(0); },
         [](unsigned char C) { return C <= 100 && C != 'a'; }},
    };
    for (const TByteTestCase& c : cases) {
        for (const TBytes& bytes : EveryValueAtEveryPlace()) {
            ASSERT_EQ(c.Vector(TBytes16::Load(bytes.data())).Mask(), MaskOneByOne(bytes, c.OneByte))
                << c.Label << ", bytes from " << int(bytes[0]);
        }
    }
}

// A load from any alignment, the store, and the two halves as numbers give
// the bytes back in their order.
TEST(ByteScan, BytesComeBackInTheirOrder)
{
    std::array<unsigned char, 3 * TBytes16::Size> area{};
    for (std::size_t i = 0; i < area.size(); ++i)
        area[i] = static_cast<unsigned char>(i * 29 + 3);
    for (std::size_t from = 0; from + TBytes16::Size <= area.size(); ++from) {
        const TBytes16 bytes = TBytes16::Load(area.data() + from);
        TBytes stored{};
        bytes.Store(stored.data());
        EXPECT_TRUE(std::equal(stored.begin(), stored.end(), area.begin() + std::ptrdiff_t(from))) << from;
        std::uint64_t low = 0, high = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            low |= std::uint64_t(area[from + i]) << (8 * i);
            high |= std::uint64_t(area[from + 8 + i]) << (8 * i);
        }
        EXPECT_EQ(bytes.Low64(), low) << from;
        EXPECT_EQ(bytes.High64(), high) << from;
    }
    for (std::size_t first = 0; first < TBytes16::Size; ++first)
        EXPECT_EQ(FirstMarked(TBytes16::AllBytes << first & TBytes16::AllBytes), first);
}

TEST(VectorPaths, OnlyASettingOtherThanNothingOrZeroForcesThePortablePaths)
{
    const struct {
        const char* Setting;
        bool Forces;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}, {"00", true}};
    for (const auto& c : cases)
        EXPECT_EQ(ForcesPortablePaths(c.Setting), c.Forces) << (c.Setting ? c.Setting : "not set");
}

// The process goes the way its environment says: the tests that run twice,
// once with the portable paths forced, do prove both.
TEST(VectorPaths, TheProcessFollowsItsEnvironment)
{
    EXPECT_EQ(VectorPathsOn(), !ForcesPortablePaths(std::getenv("EDITOR_PORTABLE_PATHS")));
}
