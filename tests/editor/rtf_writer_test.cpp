/*
 * Byte-level checks of the RTF exporter: each test builds a document through Exported and either
 * compares it whole or searches it for an expected fragment. The expected headers show how the
 * writer lays a document out: a font table that starts with Times New Roman as f0, a colour table
 * only when a colour was used, then a plain group holding the body, with every Begin opening a
 * group that its End closes. Cases cover escaping in ConvertText and WriteText, text crossing the
 * writer's internal blocks, sharing of colour and font table entries, page footnotes, sizes and
 * styles, links and tables.
 */
#include "rtf_runs.h"

#include "editor/rtf_exporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A document of one run of Text, as the control writes it: its font, size
// and colour around the text.
std::string OneRunDocument(std::string_view Text, TColor Color = clBlack)
{
    // The three groups close in the reverse of their opening order, so the document ends in the
    // closing braces of colour, size, font, plain and the document, five in all.
    return Exported([&](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.BeginFontCharset("Courier New", DEFAULT_CHARSET);
        e.BeginFontSize(10);
        e.BeginColor(Color);
        std::string converted;
        e.ConvertText(Text, converted);
        e.WriteText(converted);
        e.EndColor();
        e.EndFontSize();
        e.EndFont();
        e.EndDocument();
    });
}

TEST(RtfWriter, OneRunDocumentIsWrittenByteForByte)
{
    // Courier New joins the table as f1 after the fixed f0 entry, size 10 is written as \fs20, and
    // black, the only colour used, becomes colour entry 0, hence \cf0.
    const std::string expected = "{\\rtf1\\ansi {\\fonttbl\r\n"
                                 "{\\f0\\froman\\fcharset1 \\fnil Times New Roman;}\r\n"
                                 "{\\f1\\froman\\fcharset1 Courier New;}\r\n"
                                 "}\r\n"
                                 "{\\colortbl\r\n"
                                 "\\red0\\green0\\blue0;\r\n"
                                 "}\r\n"
                                 "\r\n"
                                 "{\\plain \r\n"
                                 "{\\f1 {\\fs20 \r\n"
                                 "{\\cf0 Hello}}}}}";
    EXPECT_EQ(OneRunDocument("Hello"), expected);
}

TEST(RtfWriter, TextIsEscapedInOnePass)
{
    struct TCase {
        std::string Text;
        std::string Rtf;
    };
    // These cases show that escaping happens in one pass: the backslash of "\tab" is escaped
    // rather than read as the tab word, and the backslash written for a tab is not escaped again.
    // Carriage return and line feed inside text become hex escapes, not line breaks, while bytes
    // 128 to 254 stay as they are.
    const TCase cases[] = {
        {"{a}", "\\{a\\}"},
        {"a\\b", "a\\\\b"},
        {"a\tb", "a\\tab b"},
        {"\\tab", "\\\\tab"},
        {"\t\\", "\\tab \\\\"},
        {"x\xFFy", "x\\'FFy"},
        {"caf\xE9", "caf\xE9"},
        {std::string("a\0b", 3), "a\\'00b"},
        {"\x07", "\\'07"},
        {"\r\n\x1F", "\\'0D\\'0A\\'1F"},
        {"\x80\xFE", "\x80\xFE"},
    };
    for (const TCase& c : cases) {
        const std::string document = OneRunDocument(c.Text);
        // Only the colour group holding the text is searched for, so the rest of the document is
        // not compared here.
        EXPECT_NE(document.find("{\\cf0 " + c.Rtf + "}"), std::string::npos) << c.Rtf << "\n" << document;
    }
}

// A handler between ConvertText and WriteText sees byte 255 as it stands;
// the document gets it escaped all the same.
TEST(RtfWriter, ConvertTextLeavesByte255ToWriteText)
{
    struct TCase {
        std::string Text;
        std::string Converted;
    };
    // ConvertText escapes braces, tabs and control bytes such as 01 but leaves 255 as it is; the
    // last case puts 255 after twenty plain bytes.
    const TCase cases[] = {
        {"x\xFFy", "x\xFFy"},
        {"\xFF", "\xFF"},
        {"{\xFF\xFF}\t", "\\{\xFF\xFF\\}\\tab "},
        {std::string(20, 'a') + "\xFF\x01", std::string(20, 'a') + "\xFF\\'01"},
    };
    for (const TCase& c : cases) {
        std::string converted;
        const std::string document = Exported([&](TDCRTFExporter& e) {
            e.BeginDocument("");
            e.ConvertText(c.Text, converted);
            e.WriteText(converted);
            e.EndDocument();
        });
        EXPECT_EQ(converted, c.Converted) << c.Text;
        // After WriteText no raw 255 byte may remain anywhere in the document, and its escape must
        // be present.
        EXPECT_EQ(document.find('\xFF'), std::string::npos) << c.Text;
        EXPECT_NE(document.find("\\'FF"), std::string::npos) << c.Text;
    }
}

// The writer gathers a document in blocks: runs, escapes and group words
// that fall across a block's end, and a run longer than several blocks,
// come out whole and in order.
TEST(RtfWriter, PiecesAcrossTheWritersBlocksComeOutWhole)
{
    std::string body;
    const std::string document = Exported([&](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.BeginFontCharset("Courier New", DEFAULT_CHARSET);
        e.BeginFontSize(10);
        std::string converted;
        // Runs of 1 to 300 bytes with a byte to escape at every place.
        const std::string specials = std::string("{}\\\t\x01\xFF\x1F", 7) + '\0';
        for (int i = 0; i < 3000; ++i) {
            std::string text(size_t(1 + i % 300), char('a' + i % 26));
            // Multiplying by 7 and taking the remainder by the run's length moves the special byte
            // to a different place from run to run.
            text[size_t(i * 7) % text.size()] = specials[size_t(i) % specials.size()];
            e.BeginBold();
            e.ConvertText(text, converted);
            e.WriteText(converted);
            e.EndBold();
            // Each bold group is expected as "{\b ", a line break, the escaped text and a closing
            // brace.
            body += "{\\b \r\n" + EscapedByteByByte(text) + "}";
            // Text already RTF, byte 255 at every place of 1 to 40 bytes.
            std::string raw(size_t(1 + i % 40), 'r');
            raw[size_t(i) % raw.size()] = '\xFF';
            // Raw text goes in as RTF already, so the only expected change is byte 255 turning
            // into \'FF at the same place.
            e.WriteText(raw);
            std::string rawRtf = raw;
            rawRtf.replace(size_t(i) % raw.size(), 1, "\\'FF");
            body += rawRtf;
        }
        // One run of 300000 bytes, with a brace and a 255 far apart, both to be escaped within a
        // single WriteText.
        std::string large(300000, 'L');
        large[65536] = '{';
        large[200001] = '\xFF';
        e.ConvertText(large, converted);
        e.WriteText(converted);
        body += EscapedByteByByte(large);
        e.EndFontSize();
        e.EndFont();
        e.EndDocument();
    });
    // No colour is used, so the head has no colour table; the four closing braces appended after
    // the body end size, font, plain and the document.
    const std::string head = "{\\rtf1\\ansi {\\fonttbl\r\n"
                             "{\\f0\\froman\\fcharset1 \\fnil Times New Roman;}\r\n"
                             "{\\f1\\froman\\fcharset1 Courier New;}\r\n"
                             "}\r\n"
                             "\r\n"
                             "{\\plain \r\n"
                             "{\\f1 {\\fs20 \r\n";
    const std::string expected = head + body + "}}}}";
    // Sizes are asserted first because the three-iterator std::mismatch below reads expected as
    // far as document goes, which needs expected to be at least as long.
    ASSERT_EQ(document.size(), expected.size());
    EXPECT_TRUE(document == expected) << "first difference at byte "
                                      << std::mismatch(document.begin(), document.end(), expected.begin()).first -
                                             document.begin();
}

TEST(RtfWriter, WriteTextEscapesOnlyByte255)
{
    const std::string document = Exported([](TDCRTFExporter& e) {
        e.BeginDocument("");
        // WriteText takes its argument as RTF: the braces and the bold word pass through, and only
        // byte 255 is escaped.
        e.WriteText("{\\b x\xFF}");
        e.EndDocument();
    });
    EXPECT_NE(document.find("{\\plain \r\n{\\b x\\'FF}}}"), std::string::npos) << document;
}

TEST(RtfWriter, AColourUsedForTextAndHighlightIsOneEntry)
{
    const std::string document = Exported([](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.BeginColor(clRed);
        e.BeginHighlight(clRed);
        e.WriteText("x");
        e.EndHighlight();
        e.BeginHighlight(clBlue);
        e.WriteText("y");
        e.EndHighlight();
        e.EndColor();
        // A system colour is written as its RGB value.
        e.BeginColor(clWindowText);
        e.EndColor();
        e.EndDocument();
    });
    // Red serves both as a text colour and as a highlight yet is entered once, as index 0; blue
    // becomes 1, and clWindowText is entered as its RGB value at index 2. This table has no empty
    // first entry.
    EXPECT_NE(document.find("{\\colortbl\r\n"
                            "\\red255\\green0\\blue0;\r\n"
                            "\\red0\\green0\\blue255;\r\n"
                            "\\red0\\green0\\blue0;\r\n}\r\n"),
              std::string::npos)
        << document;
    // Each highlight sits in its own group inside the colour group, and the system colour's empty
    // group refers to entry 2.
    EXPECT_NE(document.find("{\\cf0 {\\highlight0 x}{\\highlight1 y}}{\\cf2 }"), std::string::npos) << document;
}

TEST(RtfWriter, NoColourNoColourTable)
{
    const std::string document = Exported([](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.WriteText("plain");
        e.EndDocument();
    });
    // With no font or colour used, the font table still holds f0, and the colour table is left out
    // entirely.
    EXPECT_EQ(document, "{\\rtf1\\ansi {\\fonttbl\r\n"
                        "{\\f0\\froman\\fcharset1 \\fnil Times New Roman;}\r\n"
                        "}\r\n"
                        "\r\n"
                        "{\\plain \r\n"
                        "plain}}");
}

TEST(RtfWriter, FontsAreFoundIgnoringCaseAndNamesAreEscaped)
{
    const std::string document = Exported([](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.BeginFontCharset("Courier New", 0);
        e.EndFont();
        e.BeginFont("COURIER NEW");
        e.EndFont();
        e.BeginFontCharset("Odd{Name}\\", 2);
        e.EndFont();
        e.EndDocument();
    });
    // Courier New is found again when spelled in another case and keeps the charset of its first
    // use, 0; braces and the backslash in a font name are escaped inside the table.
    EXPECT_NE(document.find("{\\f1\\froman\\fcharset0 Courier New;}\r\n"
                            "{\\f2\\froman\\fcharset2 Odd\\{Name\\}\\\\;}\r\n}\r\n"),
              std::string::npos)
        << document;
    // Both Courier New groups refer to f1, and the odd name is f2.
    EXPECT_NE(document.find("{\\f1 }{\\f1 }{\\f2 }"), std::string::npos) << document;
}

TEST(RtfWriter, PageMarksComeFromThePageOperationNotFromText)
{
    const std::string withText = Exported([](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.WriteText("next_page");
        e.EndDocument();
    });
    EXPECT_NE(withText.find("{\\plain \r\nnext_page}}"), std::string::npos) << withText;
    // Text that reads like a page mark stays plain text; no \page group is written for it.
    EXPECT_EQ(withText.find("\\page}"), std::string::npos) << withText;

    const std::string page = Exported([](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.BeginPage("intro=Chapter 12 Intro");
        e.WriteText("body");
        e.EndPage();
        e.EndDocument();
    });
    // BeginPage splits its argument at "=": the part before it goes into the # and A footnotes,
    // the part after into the $ footnote, where the digits are dropped and two spaces remain.
    EXPECT_NE(page.find("{\r\n{\\page}"
                        "\\super #{\\footnote {\\super # }intro}"
                        "\\super ${\\footnote {\\super $ }Chapter  Intro}"
                        "\\super A{\\footnote {\\super A }intro}\r\nbody}"),
              std::string::npos)
        << page;
}

TEST(RtfWriter, SizesStylesAndLineBreaks)
{
    const std::string document = Exported([](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.BeginBigger();
        e.EndBigger();
        for (int i = 0; i < 5; ++i)
            e.BeginSmaller();
        for (int i = 0; i < 5; ++i)
            e.EndSmaller();
        e.BeginBold();
        e.BeginItalic();
        e.BeginUnderline();
        e.BeginStrikeOut();
        e.LineBreak();
        e.EndStrikeOut();
        e.EndUnderline();
        e.EndItalic();
        e.EndBold();
        e.BeginSmaller();
        e.EndSmaller();
        e.EndDocument();
    });
    // The body starts after "{\plain " and its line break, ten bytes in all.
    const std::string body = document.substr(document.find("{\\plain \r\n") + 10);
    // Bigger opens \fs30; the five Smaller steps give 18, 12, 6, 1 and 1, so the size goes no
    // lower than 1. The four styles nest around the line break, and each End closes one brace.
    EXPECT_EQ(body, "{\\fs30 \r\n}"
                    "{\\fs18 \r\n{\\fs12 \r\n{\\fs6 \r\n{\\fs1 \r\n{\\fs1 \r\n}}}}}"
                    "{\\b \r\n{\\i \r\n{\\ul \r\n{\\strike \r\n{\\line \r\n}}}}}"
                    "{\\fs18 \r\n}}}");
}

TEST(RtfWriter, LinksAndMacroLinksEscapeTheirTexts)
{
    const std::string document = Exported([](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.BeginLink("a}b", 1);
        e.EndLink();
        e.BeginLink("topic", 2);
        e.EndLink();
        e.WriteMacroLink("run {it}", "c:\\x.exe");
        e.EndDocument();
    });
    // Kind 1 writes a single underline with the escaped target hidden by \v, and kind 2 writes a
    // double underline with ">second" after the target. The macro link escapes the braces in its
    // shown text and the backslash in the file path inside ExecFile.
    EXPECT_NE(document.find("{\\ul \r\n{\\v a\\}b}\r\n}"
                            "{\\uldb \r\n{\\v topic>second}\r\n}"
                            "{\\uldb run \\{it\\}}{\\v *!ExecFile('c:\\\\x.exe')}"),
              std::string::npos)
        << document;
}

TEST(RtfWriter, TablesWriteTheirRowsWhole)
{
    const std::string document = Exported([](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.BeginTable("trgaph108");
        e.BeginRow();
        e.BeginCell(100);
        e.WriteText("a");
        e.EndCell();
        e.BeginCell(0);
        e.WriteText("b");
        e.EndCell();
        e.EndRow();
        e.EndTable();
        e.BeginTable("x");
        e.EndTable();
        e.EndDocument();
    });
    // A row starts with \trowd, the table's argument and one \cellx per cell before any cell text;
    // each cell is marked \intbl and closed by \cell. A width of 100 gives \cellx2835 and 0 gives
    // \cellx9922, and the empty table "x" writes only an empty group.
    EXPECT_NE(document.find("{\\par{\\trowd\\trgaph108\\cellx2835\\cellx9922"
                            "\\pard \\intbl a\\cell\\pard \\intbl b\\cell\\row\\pard}}{}"),
              std::string::npos)
        << document;
}

} // namespace
