// The substring scan against comparing the upper-cased line and text at
// every place: every text of a
// small alphabet at every start (and, backward, every end) in lines of
// every length up to past eight words, so that candidates fall at each byte of a word, at the last place
// a word can test and in the bytes left after it; long lines take the
// other road and must agree too.
#include "foundation/substring_scan.h"

#include "platform/classes/text_case.h"
#include "tests/foundation/every_place_matches.h"
#include "tests/support/generated_netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Letters in both cases, accented ones whose upper and lower case are
// two bytes apart in Windows-1252 (e, s and y with marks), a byte 0x01
// that follows a zero byte in the word tests, and bytes with no case.
constexpr char Alphabet[] = "aAb\x01\xE9\xC9\x9A\x8A\xFF\x9F\x80 9";

std::string RandomText(TFixedSequence& R, std::size_t Length)
{
    std::string s;
    for (std::size_t k = 0; k < Length; ++k)
        s += Alphabet[R.Next(sizeof Alphabet - 1)];
    return s;
}

} // namespace

TEST(SubstringScan, FindsWhatComparingAtEveryPlaceFinds)
{
    TFixedSequence r(0x2545F4914F6CDD1DULL);
    for (int round = 0; round < 6000; ++round) {
        const std::size_t length = r.Next(round % 100 == 0 ? 600 : 80);
        std::string line = RandomText(r, length);
        // Planted copies, one cut short, make hits and near misses.
        const std::string text = RandomText(r, 1 + r.Next(round % 7 == 0 ? 40 : 10));
        for (int copies = int(r.Next(3)); copies > 0 && line.size() >= text.size(); --copies) {
            const std::size_t at = r.Next(unsigned(line.size() - text.size() + 1));
            const std::string copy = r.Next(2) ? AnsiLowerCase(text) : text;
            line.replace(at, copy.size(), copy.substr(0, copy.size() - (r.Next(3) == 0 ? 1 : 0)));
        }
        const TSubstringScan scan(text);
        const TEveryPlaceMatches compared(AnsiUpperCase(line), AnsiUpperCase(text));
        for (std::size_t from = 0; from <= line.size() + 1; ++from) {
            ASSERT_EQ(scan.Find(line, from), compared.Find(from))
                << "text \"" << text << "\" from " << from << " in \"" << line << "\"";
            ASSERT_EQ(scan.FindLast(line, from), compared.FindLast(from))
                << "text \"" << text << "\" before " << from << " in \"" << line << "\"";
        }
    }
}

// A long line is looked through in parts that grow as the look goes on:
// copies planted at and around the parts' borders, from starts just before
// them, are found where comparing finds them.
TEST(SubstringScan, LongLinesAgreeAcrossThePartsTheyAreReadIn)
{
    TFixedSequence r(0x9E3779B97F4A7C15ULL);
    for (int round = 0; round < 200; ++round) {
        std::string line = RandomText(r, 1000 + r.Next(4000));
        const std::string text = RandomText(r, 1 + r.Next(round % 3 == 0 ? 40 : 4));
        const std::size_t from = r.Next(300);
        // The borders lie 256, 768 and 1792 places after From, less the
        // text's length.
        for (const std::size_t border : {256, 768, 1792})
            for (std::size_t shift = 0; shift < 2; ++shift) {
                const std::size_t at = from + border - r.Next(unsigned(text.size() + 1)) + shift;
                if (at + text.size() <= line.size() && r.Next(2) == 0)
                    line.replace(at, text.size(), r.Next(2) ? AnsiLowerCase(text) : text);
            }
        const TSubstringScan scan(text);
        const TEveryPlaceMatches compared(AnsiUpperCase(line), AnsiUpperCase(text));
        for (std::size_t start = from; start < line.size(); start += 1 + r.Next(200))
            ASSERT_EQ(scan.Find(line, start), compared.Find(start))
                << "text \"" << text << "\" from " << start << " in a line of " << line.size();
    }
}

TEST(SubstringScan, EdgesOfTheLineAndTheText)
{
    const struct {
        std::string_view Line, Text;
        std::size_t From, Found;
    } rows[] = {
        {"", "a", 0, TSubstringScan::NotFound},
        {"abc", "", 0, TSubstringScan::NotFound},
        {"abc", "abcd", 0, TSubstringScan::NotFound},
        {"abc", "ABC", 0, 0},
        {"abc", "abc", 1, TSubstringScan::NotFound},
        {"xxxxxxxxabc", "abc", 0, 8},          // in the bytes after the last word
        {"xxxxxxxabcxxxxxxxxxx", "abc", 0, 7}, // at a word's last byte
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxAbC", "aBc", 3, 30},
        {"\xE9t\xE9", "\xC9T\xC9", 0, 0},
        {"\xE9t\xE8", "\xC9T\xC9", 0, TSubstringScan::NotFound},
        {std::string_view("a\0\x01" "b", 4), std::string_view("\x01" "B", 2), 0, 2},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TSubstringScan(row.Text).Find(row.Line, row.From), row.Found)
            << "\"" << row.Text << "\" in \"" << row.Line << "\" from " << row.From;
}

TEST(SubstringScan, EdgesOfTheLineAndTheTextBackward)
{
    const struct {
        std::string_view Line, Text;
        std::size_t Before, Found;
    } rows[] = {
        {"", "a", 1, TSubstringScan::NotFound},
        {"abc", "", 3, TSubstringScan::NotFound},
        {"abc", "abcd", 3, TSubstringScan::NotFound},
        {"abc", "ABC", 0, TSubstringScan::NotFound},
        {"abc", "ABC", 1, 0},
        {"abcAB", "ab", 4, 3},                   // a match may end after Before
        {"abcxxxxxxxx", "abc", 11, 0},           // in the bytes before the first word
        {"xxxxxxxxxxabcxxxxxxx", "ABC", 20, 10}, // at a word's first byte
        {"AbCxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "aBc", 30, 0},
        {"abc abc abc abc abc", "ABC", 19, 16}, // several in one word, the highest
        {"\xE9t\xE9", "\xC9T\xC9", 3, 0},
        {"\xE9t\xE8", "\xC9T\xC9", 3, TSubstringScan::NotFound},
        {std::string_view("a\0\x01" "b", 4), std::string_view("\x01" "B", 2), 4, 2},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TSubstringScan(row.Text).FindLast(row.Line, row.Before), row.Found)
            << "\"" << row.Text << "\" in \"" << row.Line << "\" before " << row.Before;
}
