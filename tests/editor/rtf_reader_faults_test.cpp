// The reader's behaviour where data from other programs used to break it:
// deep nesting, huge or negative numbers, broken escapes, binary blocks,
// negative Unicode units, documents without a font table, and words that
// only resemble the destinations it skips.
#include "rtf_runs.h"

#include "editor/rtf_parser.h"
#include "platform/classes/string_list.h"

#include <gtest/gtest.h>

namespace {

// Builds Count copies of Part in a row; a Count of zero or less gives an empty string. For
// example, Repeat("{", 3) gives "{{{".
std::string Repeat(std::string_view Part, int Count)
{
    std::string result;
    for (int i = 0; i < Count; ++i)
        result += Part;
    return result;
}

// Each sampled word must find its rw index whatever its case: "\\BLUE" finds rwBlue. The table
// must hold exactly rwCount words, and "\\bin" must not be one of them, so it gives -1.
TEST(RtfReaderFaults, TheKnownWordsHaveTheirIndexes)
{
    TDCRtfParser parser(nullptr);
    const std::pair<const char*, Integer> words[] = {
        {"\\b", rwB},           {"\\BLUE", rwBlue},         {"\\colortbl", rwColortbl}, {"\\deflang", rwDeflang},
        {"\\f", rwF},           {"\\fonttbl", rwFonttbl},   {"\\fs", rwFs},             {"\\highlight", rwHighlight},
        {"\\pard", rwPard},     {"\\pnlvlbody", rwPnlvlbody}, {"\\rquote", rwRquote},   {"\\rtf", rwRtf},
        {"\\u", rwU},           {"\\ul", rwUl},             {"\\ulnone", rwUlnone},     {"\\v", rwV},
    };
    for (const auto& [word, index] : words)
        EXPECT_EQ(parser.FindReservedWord(word), index) << word;
    EXPECT_EQ(parser.GetReservedWords()->GetCount(), rwCount);
    EXPECT_EQ(parser.FindReservedWord("\\bin"), -1);
}

// The reader's own lookup and its own dispatch must follow the parser's
// tables when they change after construction.
class TTableProbe {
public:
    // Returns 42, a token no ordinary handler is expected to give. When NextToken answers 42, the
    // probe's handler is the one that ran.
    Integer Token() { return 42; }
};

// FindControlWord must give the same index as FindReservedWord for every spelling: mixed case, a
// near miss such as "\\bx", a bare backslash, and words added after construction. One added word
// is over twenty bytes long, and its prefix one letter short must agree as well.
TEST(RtfReaderFaults, ChangedWordsAndHandlersReachTheFastPaths)
{
    TDCRtfParser parser(nullptr);
    const char* const spellings[] = {"\\b", "\\B", "\\ColorTbl", "\\nosupersub", "\\ULNONE", "\\v", "\\bx", "\\"};
    for (const char* word : spellings)
        EXPECT_EQ(parser.FindControlWord(word), parser.FindReservedWord(word)) << word;
    parser.GetReservedWords()->Add("\\pict");
    parser.GetReservedWords()->Add("\\averyveryverylongword");
    for (const char* word : {"\\PICT", "\\b", "\\v", "\\averyveryverylongWORD", "\\averyveryverylongwor"})
        EXPECT_EQ(parser.FindControlWord(word), parser.FindReservedWord(word)) << word;
    EXPECT_GE(parser.FindControlWord("\\PICT"), 0);
    EXPECT_GE(parser.FindControlWord("\\averyveryverylongword"), 0);

    TTableProbe probe;
    // The first pass shows the default handlers: "x" is text and "{" opens a group. The source is
    // then set again so that, after "x" is rebound, the same first byte goes through the new
    // handler and gives 42.
    parser.SetSource("x{");
    EXPECT_EQ(parser.NextToken(), rtText);
    EXPECT_EQ(parser.NextToken(), rtGroupStart);
    parser.SetDefaultCharHandler(TSysCharSet("x"), TCharHandler::Bind<&TTableProbe::Token>(&probe));
    parser.SetSource("x{");
    EXPECT_EQ(parser.NextToken(), 42);
}

// There are a thousand nested groups around "\\b x". Once they all close, "y" must be back to no
// style but keep the size 10 from \\fs20 (half-points) set outside them. The "{\\i z}" after them
// must still open and close as one group.
TEST(RtfReaderFaults, GroupsDeeperThanTheStyleStackStillMatchTheirBraces)
{
    const std::string rtf = "{\\rtf1\\fs20 " + Repeat("{", 1000) + "\\b x" + Repeat("}", 1000) + "y{\\i z}}w";
    const auto runs = ReadRuns(rtf);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].Text, "x");
    EXPECT_EQ(runs[0].Attrs.Style, TFontStyles{fsBold});
    EXPECT_EQ(runs[0].Attrs.Size, 10);
    EXPECT_EQ(runs[1].Text, "y");
    EXPECT_EQ(runs[1].Attrs.Style, TFontStyles());
    EXPECT_EQ(runs[1].Attrs.Size, 10);
    EXPECT_EQ(runs[2].Attrs.Style, TFontStyles{fsItalic});
    // After the document's own "}" a fresh level takes the defaults.
    EXPECT_EQ(runs[3].Text, "w");
    EXPECT_EQ(runs[3].Attrs.Size, 12);
}

// Colour components are clamped to 0..255. The first table entry (index 0, since the table has no
// leading ';') becomes red 255, green 0, blue 255, which is 0xFF00FF with red in the low byte. A
// huge \\fs saturates to 1638 and \\fs0 rises to 1. The out-of-range indexes \\cf99999999999 and
// \\cf-1 leave the colour as \\cf1 set it.
TEST(RtfReaderFaults, NumbersSaturateAndAreClamped)
{
    const auto runs = ReadRuns("{\\rtf1{\\colortbl\\red999\\green-5\\blue300;\\red99999999999999\\green1\\blue2;}"
                               "\\fs99999999999999999999 a\\fs0 b\\cf0 c\\cf1 d\\cf99999999999 e\\cf-1 f}");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].Attrs.Size, 1638);
    EXPECT_EQ(runs[1].Attrs.Size, 1);
    EXPECT_EQ(runs[2].Attrs.Color, 0xFF00FF);
    EXPECT_EQ(runs[3].Attrs.Color, 0x0201FF);
    EXPECT_EQ(runs[4].Attrs.Color, 0x0201FF);
    EXPECT_EQ(runs[5].Attrs.Color, 0x0201FF);
}

// The font number 2000000000 must still find "Big", and -1 must find "Negative". The unknown
// numbers 7 and 2000000001 leave the font that was in force before them.
TEST(RtfReaderFaults, FontNumbersKeyTheTableWithoutPadding)
{
    const auto runs = ReadRuns("{\\rtf1{\\fonttbl{\\f2000000000 Big;}{\\f-1 Negative;}{\\f3 Three;}}"
                               "a\\f2000000000 b\\f-1 c\\f7 d\\f3 e\\f2000000001 f}");
    const std::vector<std::string> fonts = {"Negative", "Big", "Negative", "Negative", "Three", "Three"};
    ASSERT_EQ(runs.size(), fonts.size());
    for (size_t i = 0; i < fonts.size(); ++i)
        EXPECT_EQ(runs[i].Attrs.Font, fonts[i]) << runs[i].Text;
    // Font words after the table are no table entries.
    EXPECT_EQ(JoinedText(ReadRuns("{\\rtf1 x\\f2000000000 y\\f-1 z}")), "xyz");
}

// These table entries have no braces of their own and end at ';'. A name is put together from
// pieces: \\'e9 adds the byte E9, and escaped braces become literal braces. \\fcharset2 between
// the number and the name adds nothing to the name.
TEST(RtfReaderFaults, NamesInPiecesAndWithoutGroups)
{
    const auto runs = ReadRuns("{\\rtf1{\\fonttbl\\f0 Caf\\'e9 Sans;\\f1\\fcharset2 Odd\\{Name\\};}\\f0 a\\f1 b}");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Attrs.Font, "Caf\xE9 Sans");
    EXPECT_EQ(runs[1].Attrs.Font, "Odd{Name}");
}

// With fewer than two hex digits, the escape gives no byte. A lone digit is taken along with it
// ("\\'4zb" gives "zb"), while bytes that are not hex stay as text ("zz"). \\'00 keeps a NUL byte,
// and each byte from 01 to FF passes through unchanged.
TEST(RtfReaderFaults, CharacterEscapesNeedTwoHexDigits)
{
    struct TCase {
        std::string Rtf;
        std::string Text;
    };
    const TCase cases[] = {
        {"{\\rtf1 ab\\'4", "ab"},
        {"{\\rtf1 ab\\'", "ab"},
        {"{\\rtf1 a\\'zzb}", "azzb"},
        {"{\\rtf1 a\\'4zb}", "azb"},
        {"{\\rtf1 a\\'4}b}", "ab"},
        {"{\\rtf1 a\\'00b}", std::string("a\0b", 3)},
        {"{\\rtf1 \\'01\\'7f\\'80\\'FF}", "\x01\x7F\x80\xFF"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(JoinedText(ReadRuns(c.Rtf)), c.Text) << c.Rtf;
}

// tenBytes holds braces, a backslash and NULs that would break the document if they were read as
// RTF. They are not, because \\bin10 skips exactly ten bytes. A count past the data's end, or a
// negative one, ends the text at "a". \\bin with no number skips nothing. Inside the skipped
// \\pict group, the three bytes "}}}" are skipped as well, so only the next "}" closes that group.
TEST(RtfReaderFaults, BinaryBlocksAreSkippedWhole)
{
    const std::string tenBytes("{}\\\0{{}}x\0", 10);
    struct TCase {
        std::string Rtf;
        std::string Text;
    };
    const TCase cases[] = {
        {"{\\rtf1 a\\bin10 " + tenBytes + "b}", "ab"},
        {"{\\rtf1 a{\\bin4 }}}}b}c}", "abc"},
        {"{\\rtf1 a\\bin2147483647 " + tenBytes + "b}", "a"},
        {"{\\rtf1 a\\bin99999999999 " + tenBytes + "b}", "a"},
        {"{\\rtf1 a\\bin-5 " + tenBytes + "b}", "a"},
        {"{\\rtf1 a\\bin b}", "ab"},
        {"{\\rtf1 a{\\pict\\bin3 }}}b}c}", "ac"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(JoinedText(ReadRuns(c.Rtf)), c.Text) << c.Rtf;
}

TEST(RtfReaderFaults, UnicodeUnitsWrapAndUnmappableOnesAreQuestionMarks)
{
    struct TCase {
        const char* Rtf;
        const char* Text;
    };
    const TCase cases[] = {
        {"{\\rtf1 \\u-57172?}", "\x80"},
        {"{\\rtf1 \\u-3913?}", "?"},
        {"{\\rtf1 \\u99999?}", "?"},
        {"{\\rtf1 \\u-99999?}", "?"},
        {"{\\rtf1 \\u55357?}", "?"},
        {"{\\rtf1 \\u65?}", "A"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(JoinedText(ReadRuns(c.Rtf)), c.Text) << c.Rtf;
}

// Words that only look like the destinations the reader skips (\\s1, \\t, \\pictx, \\objectx) keep
// their group's text. \\*\\bkmkstart and \\author are skipped whole, even without a font table.
TEST(RtfReaderFaults, DocumentsWithoutFontTableKeepTheirText)
{
    struct TCase {
        const char* Rtf;
        const char* Text;
    };
    const TCase cases[] = {
        {"{\\rtf1 Hello}", "Hello"},
        {"{\\rtf1\\ansi\\deff0 Hello}", "Hello"},
        {"{\\rtf1 {\\s1 x}{\\t y}{\\pictx z}{\\objectx w}}", "xyzw"},
        {"{\\rtf1 {\\*\\bkmkstart x}{\\author y}z}", "z"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(JoinedText(ReadRuns(c.Rtf)), c.Text) << c.Rtf;
}

} // namespace
