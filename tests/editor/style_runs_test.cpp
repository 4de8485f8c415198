#include "editor/style_runs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::size_t> ChangesOneByOne(const std::string& Colors)
{
    std::vector<std::size_t> places;
    for (std::size_t k = 1; k < Colors.size(); ++k)
        if (Colors[k] != Colors[k - 1])
            places.push_back(k);
    return places;
}

std::size_t SameStyleEndOneByOne(const std::string& Colors, std::size_t From, std::size_t End, Byte Style)
{
    std::size_t k = From;
    while (k < End && static_cast<Byte>(Colors[k]) == Style)
        ++k;
    return k;
}

} // namespace

// A run of every length from every start, ended by a byte that differs in
// its high bit or its low one, or by the end given: the run ends where a
// byte-by-byte look ends it, never past End.
TEST(SameStyleEnd, EndsWhereTheFirstOtherByteStands)
{
    for (const Byte style : {Byte(0x01), Byte(0x80), Byte(0xFF)}) {
        for (const char other : {char(style ^ 0x80), char(style ^ 0x01)}) {
            for (std::size_t run = 0; run <= 40; ++run) {
                const std::string colors = std::string(5, other) + std::string(run, char(style)) + other +
                                           std::string(20, char(style));
                for (std::size_t from = 0; from <= 6; ++from) {
                    for (std::size_t end = from; end <= colors.size(); end += 3) {
                        EXPECT_EQ(SameStyleEnd(colors, from, end, style),
                                  SameStyleEndOneByOne(colors, from, end, style))
                            << "style " << int(style) << ", run " << run << ", from " << from << ", end " << end;
                    }
                }
            }
        }
    }
}

// Colours of 0 to 80 bytes with runs of 1 to 20, changes at every place of
// the sixteen-byte windows and of the last, overlapping one, bytes with
// the high bit set: the places come in order, each once, then the size.
TEST(StyleChanges, EveryChangeComesOnceInOrder)
{
    std::mt19937 random(1212);
    for (int round = 0; round < 4000; ++round) {
        const std::size_t size = std::size_t(round % 81);
        const int longest = 1 + round % 20;
        std::string colors;
        while (colors.size() < size)
            colors.append(std::size_t(1 + int(random() % unsigned(longest))), char(0x7C + random() % 8));
        colors.resize(size);
        TStyleChanges changes(colors);
        std::vector<std::size_t> found;
        for (std::size_t at = changes.Next(); at < size; at = changes.Next())
            found.push_back(at);
        EXPECT_EQ(found, ChangesOneByOne(colors)) << "round " << round;
        EXPECT_EQ(changes.Next(), size);
    }
}
