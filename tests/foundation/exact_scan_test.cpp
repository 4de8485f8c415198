// The exact scan against comparing the text at every place: texts over a
// small alphabet, whose pairs repeat inside the text and share hashes
// with pairs of the line, at every start (and, backward, every end) in
// lines short enough to be skipped through and long enough to go to
// memmem.
#include "foundation/exact_scan.h"

#include "tests/foundation/every_place_matches.h"
#include "tests/support/generated_netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// "a" and "b" make texts whose pairs repeat; "45" and "ne" share a hash,
// as do " b", "@b" and "\0b"; bytes with the top bit set as well.
constexpr char Alphabet[] = "aabbab45ne @\xE9\xFF";

std::string RandomText(TFixedSequence& R, std::size_t Length)
{
    std::string s;
    for (std::size_t k = 0; k < Length; ++k)
        s += R.Next(40) == 0 ? '\0' : Alphabet[R.Next(sizeof Alphabet - 1)];
    return s;
}

} // namespace

TEST(ExactScan, FindsWhatComparingAtEveryPlaceFinds)
{
    TFixedSequence r(0x9E3779B97F4A7C15ULL);
    for (int round = 0; round < 6000; ++round) {
        const std::size_t length = r.Next(round % 50 == 0 ? 700 : 120);
        std::string line = RandomText(r, length);
        const std::string text = RandomText(r, 1 + r.Next(round % 7 == 0 ? 40 : 9));
        // Planted copies, some cut short by their last byte, make hits and
        // near misses.
        for (int copies = int(r.Next(3)); copies > 0 && line.size() >= text.size(); --copies) {
            const std::size_t at = r.Next(unsigned(line.size() - text.size() + 1));
            line.replace(at, text.size(), text.substr(0, text.size() - (r.Next(3) == 0 ? 1 : 0)));
        }
        const TExactScan scan(text), backward(text, true);
        const TEveryPlaceMatches compared(line, text);
        for (std::size_t from = 0; from <= line.size() + 1; ++from) {
            ASSERT_EQ(scan.Find(line, from), compared.Find(from))
                << "text \"" << text << "\" from " << from << " in \"" << line << "\"";
            ASSERT_EQ(backward.FindLast(line, from), compared.FindLast(from))
                << "text \"" << text << "\" before " << from << " in \"" << line << "\"";
        }
    }
}

TEST(ExactScan, EdgesOfTheLineAndTheText)
{
    const std::string longest(256, 'x');
    const std::string tooLong = std::string(256, 'x') + "y";
    const std::string longLine = std::string(300, 'x') + "y";
    const struct {
        std::string_view Line, Text;
        std::size_t From, Found;
    } rows[] = {
        {"", "a", 0, TExactScan::NotFound},
        {"abc", "", 0, TExactScan::NotFound},
        {"abc", "abcd", 0, TExactScan::NotFound},
        {"abc", "abc", 0, 0},
        {"abc", "abc", 1, TExactScan::NotFound},
        {"abc", "ABC", 0, TExactScan::NotFound},
        {"abc", "c", 2, 2},
        {"abc", "c", 3, TExactScan::NotFound},
        {"xxxxxxxxxabc", "abc", 0, 9},           // at the last place
        {"net_45 net_99999", "net_99999", 0, 7}, // "45" shares the hash of "ne"
        {" j ab", "ab", 0, 3},                   // " j" shares the hash of "ab"
        {"aaab", "aab", 0, 1},
        {"abababc", "ababc", 0, 2},
        {std::string_view("a\0b\0c", 5), std::string_view("b\0c", 3), 0, 2},
        {longest, longest, 0, 0},
        {tooLong, tooLong, 0, 0},
        {longLine, "xy", 0, 299},
        {longLine, "xy", 299, 299},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TExactScan(row.Text).Find(row.Line, row.From), row.Found)
            << "\"" << row.Text << "\" in \"" << row.Line << "\" from " << row.From;
}

TEST(ExactScan, EdgesOfTheLineAndTheTextBackward)
{
    const std::string longest(256, 'x');
    const std::string tooLong = "y" + std::string(256, 'x');
    const std::string longLine = "y" + std::string(300, 'x');
    const struct {
        std::string_view Line, Text;
        std::size_t Before, Found;
    } rows[] = {
        {"", "a", 1, TExactScan::NotFound},
        {"abc", "", 3, TExactScan::NotFound},
        {"abc", "abcd", 3, TExactScan::NotFound},
        {"abc", "abc", 0, TExactScan::NotFound},
        {"abc", "abc", 1, 0},
        {"abc", "abc", 99, 0},                   // an end past the line
        {"abcab", "ab", 4, 3},                   // a match may end after Before
        {"abcab", "ab", 3, 0},
        {"abc", "a", 1, 0},
        {"abc", "a", 0, TExactScan::NotFound},
        {"abcxxxxxxxxx", "abc", 12, 0},          // at the first place
        {"net_99999 net_45", "net_99999", 16, 0}, // "45" shares the hash of "ne"
        {"ab j ", "ab", 5, 0},                   // " j" shares the hash of "ab"
        {"baaa", "baa", 4, 0},
        {"abababc", "ababc", 7, 2},
        {std::string_view("a\0b\0c", 5), std::string_view("a\0", 2), 5, 0},
        {longest, longest, 1, 0},
        {tooLong, tooLong, 1, 0},
        {longLine, "yx", 301, 0},
        {longLine, "xx", 301, 299},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TExactScan(row.Text, true).FindLast(row.Line, row.Before), row.Found)
            << "\"" << row.Text << "\" in \"" << row.Line << "\" before " << row.Before;
}
