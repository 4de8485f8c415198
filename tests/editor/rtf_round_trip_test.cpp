// Documents written run by run and read back must give the same text, and
// every character the same font, size, style, colour and back colour.
#include "rtf_runs.h"

#include <gtest/gtest.h>

namespace {

// Writing may split or merge runs differently, so after the joined text matches, each character's
// attributes are compared instead of the runs themselves. Only the first differing character is
// reported, to keep a failure short.
void ExpectRoundTrip(const std::vector<TRun>& Runs)
{
    const auto back = ReadRuns(WriteRuns(Runs));
    ASSERT_EQ(JoinedText(back), JoinedText(Runs));
    const auto expected = CharAttrs(Runs);
    const auto actual = CharAttrs(back);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        if (!(actual[i] == expected[i])) {
            ADD_FAILURE() << "character " << i << ": "
                          << testing::PrintToString(TRun{"", actual[i]}) << " instead of "
                          << testing::PrintToString(TRun{"", expected[i]});
            return;
        }
}

// A default-constructed look, used as the base that With varies.
const TRunAttrs Code;

// Takes A by value and returns the copy with only its style replaced.
TRunAttrs With(TRunAttrs A, TFontStyles Style)
{
    A.Style = Style;
    return A;
}

TEST(RtfRoundTrip, PlainText)
{
    ExpectRoundTrip({{"entity counter is", Code}});
    ExpectRoundTrip({{" leading and trailing blanks ", Code}});
}

TEST(RtfRoundTrip, FontsSizesAndColours)
{
    ExpectRoundTrip({
        {"signal", TRunAttrs{"Courier New", 10, {}, clBlue, -1}},
        {" clk", TRunAttrs{"Arial", 14, {}, clRed, clYellow}},
        {" : ", TRunAttrs{"Courier New", 10, {}, clBlack, -1}},
        {"std_logic", TRunAttrs{"Times New Roman", 8, {}, 0x123456, 0x654321}},
        {";", TRunAttrs{"Arial", 72, {}, clRed, clRed}},
        {"x", TRunAttrs{"Symbol", 1, {}, clWhite, clBlue}},
    });
}

TEST(RtfRoundTrip, TheFourStyles)
{
    ExpectRoundTrip({
        {"b", With(Code, {fsBold})},
        {"i", With(Code, {fsItalic})},
        {"u", With(Code, {fsUnderline})},
        {"s", With(Code, {fsStrikeOut})},
        {"all", With(Code, {fsBold, fsItalic, fsUnderline, fsStrikeOut})},
        {"none", Code},
    });
}

TEST(RtfRoundTrip, TabsBracesAndBackslashes)
{
    ExpectRoundTrip({{"\tif (a) {\\n}\t\t", Code}, {"{", With(Code, {fsBold})}, {"\\", Code}, {"}", Code}});
    // Each run that starts with a digit, a dot or a minus must stay text after the writer's
    // control words, and not be read as their parameter.
    ExpectRoundTrip({{"\t x", Code}, {"12", Code}, {"1.5e3", With(Code, {fsItalic})}, {"-5", Code}});
}

// Byte 0 is left out. The second document starts at byte 128 (index 127) in bold, followed by
// bytes 1 to 127, so the look changes at the boundary between high and low bytes.
TEST(RtfRoundTrip, EveryByteFromOneTo255)
{
    std::string bytes;
    for (int c = 1; c < 256; ++c)
        bytes += static_cast<char>(c);
    ExpectRoundTrip({{bytes, Code}});
    ExpectRoundTrip({{bytes.substr(127), With(Code, {fsBold})}, {bytes.substr(0, 127), Code}});
}

TEST(RtfRoundTrip, EmptyLines)
{
    ExpectRoundTrip({{"first", Code},
                     {"\r\n", Code},
                     {"\r\n", Code},
                     {"\r\n", Code},
                     {"fourth", With(Code, {fsBold})},
                     {"\r\n", Code}});
}

// The loop stops once the line reaches one mebibyte. Each piece adds braces, a backslash and a tab
// that the writer must escape across the whole line.
TEST(RtfRoundTrip, AOneMegabyteLine)
{
    std::string line;
    while (line.size() < 1024 * 1024)
        line += "signal s_" + std::to_string(line.size()) + " : {std_logic}\\\t";
    ExpectRoundTrip({{line, Code}, {"\r\n", Code}, {line.substr(0, 1000), With(Code, {fsItalic})}});
}

} // namespace
