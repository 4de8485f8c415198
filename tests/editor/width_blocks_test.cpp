// Summing widths by blocks of 64 must stop where summing one character at a
// time stops, at every place in a block and across blocks.
#include "editor/width_blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace {

struct TStop {
    std::ptrdiff_t At;
    Int64 Width;
    bool operator==(const TStop&) const = default;
};

// One character at a time: the first that would pass Limit.
TStop StopOneByOne(const std::array<std::uint8_t, 256>& Widths, const std::string& Text, Int64 Limit)
{
    Int64 width = 0;
    std::size_t k = 0;
    for (; k < Text.size() && width + Widths[static_cast<unsigned char>(Text[k])] <= Limit; ++k)
        width += Widths[static_cast<unsigned char>(Text[k])];
    return {static_cast<std::ptrdiff_t>(k), width};
}

} // namespace

TEST(WidthBlocks, StopWhereOneByOneStops)
{
    if (!CanSumWidthBlocks())
        GTEST_SKIP() << "this processor sums widths one by one";
    std::array<std::uint8_t, 256> widths{};
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = static_cast<std::uint8_t>((c * 37 + 11) % 256);  // 0 and 255 included
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += static_cast<char>((i * 101 + 7) % 256);
    const TStop all = StopOneByOne(widths, text, std::numeric_limits<Int64>::max());
    ASSERT_EQ(all.At, 200);
    for (Int64 limit = -1; limit <= all.Width + 1; ++limit) {
        const TStop expected = StopOneByOne(widths, text, limit);
        Int64 width = 0;
        const char* stop = SumWidthBlocks(widths.data(), text.data(), text.data() + text.size(), limit, width);
        // Whole blocks are summed up to the group of eight holding the
        // first character that passes; a part block at the end is left.
        const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(text.size());
        const std::ptrdiff_t at = expected.At / 64 * 64 + 64 <= size ? expected.At / 8 * 8 : size / 64 * 64;
        ASSERT_EQ(stop - text.data(), at) << "limit " << limit;
        ASSERT_EQ(width, StopOneByOne(widths, text.substr(0, static_cast<std::size_t>(at)), std::numeric_limits<Int64>::max()).Width)
            << "limit " << limit;
    }
}
