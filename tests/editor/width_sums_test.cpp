// Summing widths by blocks must stop where summing one character at a time
// stops, at every limit: by blocks of 64, 16 and 4 and one by one, with
// byte tables or without.
#include "editor/width_sums.h"

#include "editor/width_blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

struct TSumStop {
    std::size_t At;
    Int64 Width;
    bool operator==(const TSumStop&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TSumStop& Stop)
{
    return Out << "stop at " << Stop.At << ", width " << Stop.Width;
}

// One character at a time: the first that would pass Limit, from a start
// width of Start.
TSumStop StopOneByOne(const std::array<Integer, 256>& Widths, const std::string& Text, Int64 Start, Int64 Limit)
{
    Int64 width = Start;
    std::size_t k = 0;
    for (; k < Text.size() && width + Widths[static_cast<unsigned char>(Text[k])] <= Limit; ++k)
        width += Widths[static_cast<unsigned char>(Text[k])];
    return {k, width};
}

struct TWidthTable {
    const char* Label;
    std::array<Integer, 256> Widths;
    // The same as bytes, where they fit and the processor sums by blocks,
    // as the measuring tables give them.
    const std::uint8_t* Bytes;
};

std::array<Integer, 256> Widths(Integer Spread)
{
    std::array<Integer, 256> widths{};
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = static_cast<Integer>((c * 37 + 11) % std::size_t(Spread));
    return widths;
}

// Text of every byte, in an order that mixes wide and narrow ones.
std::string Text(std::size_t Length)
{
    std::string text;
    for (std::size_t i = 0; i < Length; ++i)
        text += static_cast<char>((i * 101 + 7) % 256);
    return text;
}

} // namespace

TEST(WidthSums, FitStopsWhereOneByOneStops)
{
    std::array<std::uint8_t, 256> bytes{};
    std::vector<TWidthTable> tables{{"widths of a byte (0 to 255)", Widths(256), nullptr},
                                    {"widths past a byte", Widths(700), nullptr}};
    for (std::size_t c = 0; c < bytes.size(); ++c)
        bytes[c] = static_cast<std::uint8_t>(tables[0].Widths[c]);
    if (CanSumWidthBlocks())
        tables[0].Bytes = bytes.data();
    for (const TWidthTable& table : tables) {
        SCOPED_TRACE(table.Label);
        for (const std::size_t length : {0, 1, 3, 4, 15, 16, 17, 63, 64, 65, 200}) {
            const std::string text = Text(length);
            for (const Int64 start : {Int64(0), Int64(1000)}) {
                // Every limit where the stop moves: at each character's
                // end, one below it and one above.
                std::vector<Int64> limits{start - 1, std::numeric_limits<Int64>::max()};
                for (std::size_t k = 0; k <= length; ++k) {
                    const Int64 end = StopOneByOne(table.Widths, text.substr(0, k), start, limits[1]).Width;
                    limits.insert(limits.end(), {end - 1, end, end + 1});
                }
                for (const Int64 limit : limits) {
                    Int64 width = start;
                    const char* stop = FitWidths(table.Widths.data(), table.Bytes, text.data(),
                                                 text.data() + text.size(), limit, width);
                    const TSumStop fitted{static_cast<std::size_t>(stop - text.data()), width};
                    ASSERT_EQ(fitted, StopOneByOne(table.Widths, text, start, limit))
                        << "length " << length << ", start " << start << ", limit " << limit;
                }
            }
        }
    }
}

TEST(WidthSums, SumIsTheOneByOneSumOfEveryStretch)
{
    const std::array<Integer, 256> widths = Widths(700);
    const std::string text = Text(40);
    for (std::size_t first = 0; first <= text.size(); ++first) {
        for (std::size_t last = first; last <= text.size(); ++last) {
            const std::string stretch = text.substr(first, last - first);
            EXPECT_EQ(SumWidths(widths.data(), text.data() + first, text.data() + last),
                      StopOneByOne(widths, stretch, 0, std::numeric_limits<Int64>::max()).Width)
                << first << " to " << last;
        }
    }
}
