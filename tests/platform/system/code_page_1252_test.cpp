// Text crossing between the system's Windows-1252 and other programs'
// UTF-8 and Latin-1: what one side lacks becomes "?", never nothing, and the
// code page's five empty bytes make the trip and come back.
#include "platform/system/code_page_1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pfsys::Cp1252FromLatin1;
using pfsys::Cp1252FromUtf8;
using pfsys::Latin1FromCp1252;
using pfsys::ShownUtf8;
using pfsys::Utf8FromCp1252;

// Both strings keep the same order, so each byte lines up with its two-byte UTF-8 form; that is
// why the second string is 10 bytes long to the first's 5.
const std::string EmptyBytes = "\x81\x8D\x8F\x90\x9D";
const std::string EmptyBytesAsUtf8 = "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D";

TEST(CodePage1252, Utf8FromOtherProgramsKeepsAStandInForEachCharacterItCannotHold)
{
    const struct {
        const char* What;
        std::string Utf8;
        std::string Cp1252;
    } rows[] = {
        {"the code page's own", "na\xC3\xAFve caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x84\xA2",
         "na\xEFve caf\xE9 \x80 \x93q\x94 \x99"},
        {"one ? a character", "x\xE2\x80\x9Cq\xE2\x80\x9D \xCE\xB1 \xF0\x9F\x98\x80 end", "x\x93q\x94 ? ? end"},
        {"three bytes, one character", "\xE4\xB8\xAD!", "?!"},
        {"a combining mark is a character", "e\xCC\x81", "e?"},
        {"the empty bytes' controls", EmptyBytesAsUtf8, EmptyBytes},
        {"other controls of 0x80..0x9F", "\xC2\x80\xC2\x9F", "??"},
        {"NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"a lone continuation byte", "a\x80z", "a?z"},
        {"a byte no UTF-8 has", "a\xFF\xFEz", "a??z"},
        {"a start broken off", "a\xE2\x82z", "a?z"},
        {"a start cut at the end", "caf\xC3", "caf?"},
        {"four bytes cut at the end", "x\xF0\x9F\x98", "x?"},
        {"an overlong form", "\xC0\xAF\xE0\x80\xAF", "?????"},
        {"a surrogate", "\xED\xA0\x80", "???"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"the largest character", "\xF4\x8F\xBF\xBF", "?"},
    };
    // Each character the code page lacks becomes one "?", and a sequence cut short also becomes
    // one "?". Overlong, surrogate and out-of-range sequences become one "?" per byte, which is
    // why those rows expect 5, 3 and 4 marks.
    for (const auto& row : rows)
        EXPECT_EQ(Cp1252FromUtf8(row.Utf8), row.Cp1252) << row.What;
}

TEST(CodePage1252, WhatCannotBeHeldIsToldInOrder)
{
    std::u32string missing;
    // The overload also reports every "?" it writes, in order: characters outside the code page as
    // themselves and malformed bytes as U+FFFD. The empty byte is held by the code page, so it
    // adds nothing, leaving 3 entries for the 3 "?" in the output.
    EXPECT_EQ(Cp1252FromUtf8("\xCE\xB1x\xFF\xC2\x81\xF0\x9F\x98\x80", missing), "?x?\x81?");
    EXPECT_EQ(missing, U"\u03B1\uFFFD\U0001F600");
}

// A file name's bytes as a desktop shows them: UTF-8 stays byte for byte,
// characters of four bytes included, and each malformed piece shows as one
// replacement character, as many as Cp1252FromUtf8 writes "?" for them.
TEST(CodePage1252, ShownUtf8KeepsUtf8AndMarksEachPieceThatIsNot)
{
    const std::string R = "\xEF\xBF\xBD"; // U+FFFD
    const struct {
        const char* What;
        std::string Bytes;
        std::string Shown;
    } rows[] = {
        {"ASCII", "counter.vhd", "counter.vhd"},
        {"the code page's own", "caf\xC3\xA9 \xE2\x82\xAC.vhd", "caf\xC3\xA9 \xE2\x82\xAC.vhd"},
        {"outside the code page", "\xCE\xB1\xCE\xB2\xCE\xB3 \xE4\xB8\xAD", "\xCE\xB1\xCE\xB2\xCE\xB3 \xE4\xB8\xAD"},
        {"four bytes", "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"},
        {"a Latin-1 name", "caf\xE9.vhd", "caf" + R + ".vhd"},
        {"a start broken off", "a\xE2\x82z", "a" + R + "z"},
        {"a start cut at the end", "caf\xC3", "caf" + R},
        {"an overlong form", "\xC0\xAF", R + R},
        {"a surrogate", "\xED\xA0\x80", R + R + R},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ShownUtf8(row.Bytes), row.Shown) << row.What;
        EXPECT_EQ(Cp1252FromUtf8(ShownUtf8(row.Bytes)), Cp1252FromUtf8(row.Bytes)) << row.What;
    }
}

TEST(CodePage1252, Utf8ForOtherProgramsCarriesEveryByteAndReadsBackToIt)
{
    // The rows include NUL, which is carried as a byte rather than ending the string.
    const struct {
        std::string Cp1252;
        std::string Utf8;
    } rows[] = {
        {"na\xEFve caf\xE9 \x80", "na\xC3\xAFve caf\xC3\xA9 \xE2\x82\xAC"},
        {"\x93q\x94\x9F\xFF", "\xE2\x80\x9Cq\xE2\x80\x9D\xC5\xB8\xC3\xBF"},
        {EmptyBytes, EmptyBytesAsUtf8},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Utf8FromCp1252(row.Cp1252), row.Utf8);
    std::string every;
    for (int c = 0; c < 256; ++c)
        every += static_cast<char>(c);
    // Every one of the 256 byte values, including 0 and the empty bytes, must come back unchanged
    // after going to UTF-8 and back.
    EXPECT_EQ(Cp1252FromUtf8(Utf8FromCp1252(every)), every);
}

// STRING is Latin-1, the code points up to U+00FF.
TEST(CodePage1252, Latin1BothWaysKeepsAStandInAndTheEmptyBytes)
{
    // Latin-1 lacks the characters the code page puts in 0x80..0x9F, so those become "?". The
    // empty bytes are the exception and pass through as the same values.
    const struct {
        std::string Cp1252;
        std::string Latin1;
    } ours[] = {
        {"caf\xE9 \x80 \x93q\x94", "caf\xE9 ? ?q?"},
        {EmptyBytes, EmptyBytes},
    };
    for (const auto& row : ours)
        EXPECT_EQ(Latin1FromCp1252(row.Cp1252), row.Latin1);
    const struct {
        std::string Latin1;
        std::string Cp1252;
    } theirs[] = {
        {"caf\xE9 \xFF", "caf\xE9 \xFF"},
        {"\x80\x81\x85\x9D\x9F", "?\x81?\x9D?"},
    };
    // In the other direction, Latin-1 controls that the code page cannot hold become "?", while
    // the five empty bytes come back as themselves.
    for (const auto& row : theirs)
        EXPECT_EQ(Cp1252FromLatin1(row.Latin1), row.Cp1252);
    std::string held;
    for (int c = 0; c < 256; ++c)
        if (c < 0x80 || c >= 0xA0 || EmptyBytes.find(static_cast<char>(c)) != std::string::npos)
            held += static_cast<char>(c);
    // held is every byte both sides share: 128 below 0x80, 96 from 0xA0 upward, and the 5 empty
    // bytes, 229 values in all, each of which must round-trip unchanged.
    EXPECT_EQ(Cp1252FromLatin1(Latin1FromCp1252(held)), held);
}

} // namespace
