/*
 * Checks that ordinary RTF gives the expected runs: font names from the font table, half-point
 * sizes turned into points, styles, colour and highlight indexes, and special characters. It also
 * checks how text comes through escapes, Unicode units and skipped destinations. Most tests build
 * a document and compare the runs from ReadRuns, or their joined text, with a table of cases. The
 * last test checks CanImport against the first bytes of a stream.
 */
#include "rtf_runs.h"

#include "editor/rtf_importer.h"
#include "platform/classes/string_stream.h"

#include <gtest/gtest.h>

namespace {

const TFontStyles Plain;
const TFontStyles Bold{fsBold};

// Builds expected run attributes. A Back of -1 is what runs without a highlight carry; for
// example, \\highlight0 and an out-of-range \\highlight5 both expect it.
TRunAttrs Attrs(std::string Font, int Size, TFontStyles Style = {}, TColor Color = clBlack, TColor Back = -1)
{
    return TRunAttrs{std::move(Font), Size, Style, Color, Back};
}

// \\fs20 is twenty half-points, so size 10. The colour table starts with an empty entry, so \\cf1
// is red. \\par gives its own "\\r\\n" run in the look that is current there.
TEST(RtfReader, TheExampleDocumentGivesItsRuns)
{
    const auto runs = ReadRuns("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                               "\\f0\\fs20 A{\\b B}\\cf1 C\\par}");
    const std::vector<TRun> expected = {
        {"A", Attrs("Arial", 10)},
        {"B", Attrs("Arial", 10, Bold)},
        {"C", Attrs("Arial", 10, Plain, clRed)},
        {"\r\n", Attrs("Arial", 10, Plain, clRed)},
    };
    EXPECT_EQ(runs, expected);
}

// With no \\f and no \\fs, text gets the first font, Arial, at size 12. Entry 1 of this colour
// table is green (0x008000) and entry 2 is blue. An unknown \\f7 or \\cf9 keeps the previous font
// or colour, and \\cf0 gives black. \\tab and \\cell become tabs, \\line and \\row become
// "\\r\\n", and \\lquote, \\rquote and \\endash become single bytes.
TEST(RtfReader, KnownWordsChangeTheRuns)
{
    const std::string head = "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                             "{\\colortbl;\\red0\\green128\\blue0;\\red0\\green0\\blue255;}";
    struct TCase {
        const char* Body;
        std::vector<TRun> Expected;
    };
    const TCase cases[] = {
        {"\\b0 x", {{"x", Attrs("Arial", 12)}}},
        {"\\b x", {{"x", Attrs("Arial", 12, Bold)}}},
        {"\\b1 x", {{"x", Attrs("Arial", 12, Bold)}}},
        {"\\b\\i\\ul\\strike x\\ulnone y\\plain z",
         {{"x", Attrs("Arial", 12, TFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut})},
          {"y", Attrs("Arial", 12, TFontStyles{fsBold, fsItalic, fsStrikeOut})},
          {"z", Attrs("Arial", 12)}}},
        {"\\f1 x\\f7 y\\pnf0 z",
         {{"x", Attrs("Symbol", 12)}, {"y", Attrs("Symbol", 12)}, {"z", Attrs("Arial", 12)}}},
        {"\\fs30 x\\fs-\\b0 y\\fs z\\fs1 w\\fs-5 v",
         {{"x", Attrs("Arial", 15)},
          {"y", Attrs("Arial", 72)},
          {"z", Attrs("Arial", 12)},
          {"w", Attrs("Arial", 1)},
          {"-5 v", Attrs("Arial", 12)}}},
        {"\\cf2 x\\cf9 y\\cf0 z",
         {{"x", Attrs("Arial", 12, Plain, clBlue)}, {"y", Attrs("Arial", 12, Plain, clBlue)},
          {"z", Attrs("Arial", 12)}}},
        {"\\highlight1 x\\highlight0 y\\highlight5 z",
         {{"x", Attrs("Arial", 12, Plain, clBlack, 0x008000)}, {"y", Attrs("Arial", 12)}, {"z", Attrs("Arial", 12)}}},
        {"a\\tab b\\cell c\\line d\\row e\\lquote\\rquote\\endash",
         {{"a", Attrs("Arial", 12)}, {"\t", Attrs("Arial", 12)}, {"b", Attrs("Arial", 12)},
          {"\t", Attrs("Arial", 12)}, {"c", Attrs("Arial", 12)}, {"\r\n", Attrs("Arial", 12)},
          {"d", Attrs("Arial", 12)}, {"\r\n", Attrs("Arial", 12)}, {"e", Attrs("Arial", 12)},
          {"'", Attrs("Arial", 12)}, {"'", Attrs("Arial", 12)}, {"-", Attrs("Arial", 12)}}},
        {"{\\b x}y", {{"x", Attrs("Arial", 12, Bold)}, {"y", Attrs("Arial", 12)}}},
        // A group's first word is read from the look-ahead, in any case.
        {"{\\B x}{\\I\\fs20 y}", {{"x", Attrs("Arial", 12, Bold)}, {"y", Attrs("Arial", 10, TFontStyles{fsItalic})}}},
    };
    // Each body is closed with one "}", which ends the group that head opens.
    for (const TCase& c : cases)
        EXPECT_EQ(ReadRuns(head + c.Body + "}"), c.Expected) << c.Body;
}

// Skipped destinations (\\*, \\pict, \\stylesheet, \\title, \\author) drop their whole group,
// nested groups included. Raw line-end bytes are not text, and unknown words drop out together
// with their numbers. Text after a stray or final "}" is still read.
TEST(RtfReader, TextComesThroughEscapesAndSkippedGroups)
{
    struct TCase {
        std::string Rtf;
        std::string Text;
    };
    const TCase cases[] = {
        {"{\\rtf1 {\\*\\generator Writer 1.0;}x}", "x"},
        {"{\\rtf1 a{\\pict\\wmetafile8 0102{\\nested}ff}b}", "ab"},
        {"{\\rtf1 {\\stylesheet{\\s1 Normal;}}{\\title T}{\\author A}x}", "x"},
        {"{\\rtf1 caf\\'e9s}", "caf\xE9s"},
        {"{\\rtf1 \\'41\\'42C D}", "ABC D"},
        {"{\\rtf1 \\u233?}", "\xE9"},
        {"{\\rtf1 \\u233?{x}}", "\xE9x"},
        {"{\\rtf1 \\u233{x}}", "\xE9x"},
        {"{\\rtf1 \\u8364\\'80x}", "\x80x"},
        {"{\\rtf1 \\u20013?}", "?"},
        {"{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"{\\rtf1 a\\~b}", "a b"},
        {"{\\rtf1 a}}b}", "ab"},
        {"}}{\\rtf1 a}", "a"},
        {"{\\rtf1 {plain text}}", "plain text"},
        {"{\\rtf1 one\r\ntwo\rthree\n}", "onetwothree"},
        {"{\\rtf1 x\\unknown123 y\\unknown-7 z}", "xyz"},
        {"{\\rtf1 \\par\\par 12 1.5}", "\r\n\r\n12 1.5"},
        // One blank ends a word; a second is text, and so is a blank after a
        // line end.
        {"{\\rtf1 {\\b }x{\\b  y}{\\fs20 }z\\fs20  w}", "x yz w"},
        {"{\\rtf1 {\\b\n x}}", " x"},
        // Only the stand-ins after "\u" are dropped, as many as "\uc" says
        // (one by default, in the group that said it); the blank before
        // them ends the word, and a brace or another word ends them early.
        {"{\\rtf1 \\u233 \\'e9x}", "\xE9x"},
        {"{\\rtf1 \\u8364?100 euros}", "\x80" "100 euros"},
        {"{\\rtf1 \\u233 ?x}", "\xE9x"},
        {"{\\rtf1 \\u233 x y}", "\xE9 y"},
        {"{\\rtf1 \\u233\r\n?x}", "\xE9x"},
        {"{\\rtf1 \\uc2\\u233??x}", "\xE9x"},
        {"{\\rtf1 \\uc2 \\u233\\'e9\\'e9x}", "\xE9x"},
        {"{\\rtf1 \\uc0\\u233 x}", "\xE9x"},
        {"{\\rtf1 \\uc-1\\u233 x}", "\xE9x"},
        {"{\\rtf1 {\\uc2\\u233??}\\u233??}", "\xE9\xE9?"},
        {"{\\rtf1 \\uc3\\u233?}x}", "\xE9x"},
        {"{\\rtf1 \\uc2\\u233?\\b x}", "\xE9x"},
        {"{\\rtf1 \\UC2\\u233??x}", "\xE9x"},
        {"{\\rtf1 \\ucx2\\u233??x}", "\xE9?x"},
        {"{\\rtf1 \\u233?", "\xE9"},
        {"{\\rtf1 \\u233", "\xE9"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(JoinedText(ReadRuns(c.Rtf)), c.Text) << c.Rtf;
}

// "{\\rt" (four bytes) is refused and "{\\rtf" is accepted. The match is case-sensitive and must
// start at byte 0. The stream is placed at its end first, and CanImport must check from the start
// and leave the position at 0.
TEST(RtfReader, CanImportNeedsMoreThanFourBytesStartingTheDocument)
{
    struct TCase {
        std::string Data;
        bool Expected;
    };
    const TCase cases[] = {
        {"", false}, {"{\\rt", false}, {"{\\rtf", true}, {"{\\rtf1 x}", true}, {"{\\rtx1 x}", false},
        {"x{\\rtf1", false}, {"{\\RTF1", false},
    };
    for (const TCase& c : cases) {
        TStringStream stream(c.Data);
        stream.SetPosition(static_cast<Int64>(c.Data.size()));
        TDCRtfImporter importer;
        EXPECT_EQ(importer.CanImport(&stream), c.Expected) << c.Data;
        EXPECT_EQ(stream.GetPosition(), 0) << c.Data;
    }
}

} // namespace
