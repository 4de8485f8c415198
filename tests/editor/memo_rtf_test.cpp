// Rich-text mode: the attribute palette, formatting the selection, and the
// clipboard and drag paths that carry "Rich Text Format".
#include "tests/editor/memo_view_fixture.h"
#include "tests/editor/rtf_runs.h"
#include "tests/editor/vhdl_scheme_definition.h"

#include "editor/editor_startup.h"
#include "editor/memo_attributes.h"
#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/clipboard.h"
#include "platform/classes/string_stream.h"
#include "platform/system/clipboard.h"
#include "textsource/clipboard_block.h"
#include "textsource/text_source.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Exercises a memo's rich-text clipboard mode: setting cbRtf installs a TAttributeParser whose
// palette turns each character's attribute byte into a look, the memo's attributes format the
// selection or set the look for typing, WriteRtf and the clipboard carry looks out, and paste and
// drag bring them back. The fixture shows and focuses the memo with Courier New 10, the look the
// own-look tests write in their RTF, and resets the clipboard before and after each test. Colors
// and LookAt read a line's bytes and resolve them through Parser, which is null while no
// TAttributeParser is installed.
struct RichTextFixture : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);
    TCustomMemoSource* Source = Memo->GetTextSource();

    void SetUp() override
    {
        ResetClipboard();
        Show();
        Focus(Memo);
        Memo->GetFont()->SetName("Courier New");
        Memo->GetFont()->SetSize(10);
    }
    void TearDown() override { ResetClipboard(); }

    // dynamic_cast gives null when the memo has no parser or one of another type, as in normal
    // mode.
    TAttributeParser* Parser() const { return dynamic_cast<TAttributeParser*>(Memo->GetSyntaxParser()); }
    std::string Text() const { return Memo->GetLines()->GetText(); }
    std::string Colors(Integer Line) const
    {
        std::string s;
        Source->GetLineAttributes(Line, s);
        return s;
    }
    // The palette entry of a character.
    TMemoAttributes& LookAt(Integer Col, Integer Line) const
    {
        // The byte is read with at, so a column past the line's bytes throws instead of reading
        // out of range.
        return Parser()->EntryOf(Byte(Colors(Line).at(std::size_t(Col))));
    }
    void Select(TTextPos From, TTextPos To, TSelectionType Type = stStream)
    {
        Source->SetSelection(Type, From, To);
    }
    // Colour and style on a stream range, through the current attributes.
    void Format(TTextPos From, TTextPos To, TColor Color, TFontStyles Style = {})
    {
        // The selection is left in place afterwards; tests that paste next clear it themselves.
        Select(From, To);
        TMemoAttributes* a = Memo->GetAttributes();
        a->BeginUpdate();
        a->SetColor(Color);
        a->SetStyle(Style);
        a->EndUpdate();
    }
    static bool HasRtf() { return IsClipboardFormatAvailable(GetRichTextFormat()); }
    // The clipboard is opened and closed again around the read, so later copies and pastes can
    // open it.
    static std::string ClipboardBlock(UINT Format)
    {
        std::string block;
        EXPECT_TRUE(OpenClipboard(0));
        GetClipboardData(Format, block);
        CloseClipboard();
        return block;
    }
    static std::string RtfOnClipboard() { return ClipboardBlock(GetRichTextFormat()); }
};

TEST_F(RichTextFixture, TheFormatIsRegisteredAtStartUp)
{
    // Registering the name again must give back the id startup registered, not a new format.
    EXPECT_NE(GetRichTextFormat(), 0u);
    EXPECT_EQ(GetRichTextFormat(), RegisterClipboardFormat("rich text format"));
}

TEST_F(RichTextFixture, NormalModeCopiesPlainTextAndMakesNoParser)
{
    Memo->GetLines()->SetText("plain text\n");
    Select(At(0, 0), At(5, 0));
    // In normal mode a copy puts no RTF, and neither the copy nor setting cbNormal makes a parser.
    UiDriver::Press("Ctrl+C");
    EXPECT_FALSE(HasRtf());
    EXPECT_EQ(Memo->GetSyntaxParser(), nullptr);
    EXPECT_TRUE(Memo->GetPlainText());
    Memo->SetClipboardType(cbNormal);
    EXPECT_EQ(Memo->GetSyntaxParser(), nullptr);
}

TEST_F(RichTextFixture, RtfModeInstallsTheAttributeParserOnce)
{
    Memo->SetPlainText(false);
    EXPECT_EQ(Memo->GetClipboardType(), cbRtf);
    ASSERT_NE(Parser(), nullptr);
    // The palette starts with entry 0 only, in the memo's own attributes.
    EXPECT_EQ(Parser()->GetCount(), 1);
    EXPECT_TRUE(Parser()->GetItem(0)->SameLook(*Memo->GetAttributes()));
    TAttributeParser* first = Parser();
    Memo->SetPlainText(true);
    Memo->SetClipboardType(cbRtf);
    EXPECT_EQ(Parser(), first) << "switching back keeps the parser";
}

TEST_F(RichTextFixture, AControlWithAnotherParserKeepsIt)
{
    TSyntaxParser syntax(nullptr);
    // A parser set by the caller is not replaced by the switch; it is unset before the local goes
    // out of scope.
    Memo->SetSyntaxParser(&syntax);
    Memo->SetClipboardType(cbRtf);
    EXPECT_EQ(Memo->GetSyntaxParser(), &syntax);
    Memo->SetSyntaxParser(nullptr);
}

TEST_F(RichTextFixture, TheCurrentAttributesFormatTheSelection)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("entity counter is\nend;\n");
    Format(At(0, 0), At(6, 0), clRed, {fsBold});
    EXPECT_EQ(LookAt(0, 0).GetColor(), clRed);
    EXPECT_EQ(LookAt(5, 0).GetStyle(), TFontStyles{fsBold});
    // The line has 17 characters, so the 11 after "entity" must keep byte 0.
    EXPECT_EQ(Colors(0).substr(6), std::string(11, '\0')) << "outside the selection nothing changes";
    // Only what changed is merged: the colour of a bold red run changes,
    // its style stays.
    Select(At(3, 0), At(10, 0));
    Memo->GetAttributes()->SetColor(clBlue);
    EXPECT_EQ(LookAt(3, 0).GetColor(), clBlue);
    EXPECT_EQ(LookAt(3, 0).GetStyle(), TFontStyles{fsBold});
    EXPECT_EQ(LookAt(8, 0).GetStyle(), TFontStyles{});
    EXPECT_EQ(LookAt(2, 0).GetColor(), clRed);
    // Turning a style off reaches the text.
    Select(At(0, 0), At(6, 0));
    Memo->GetAttributes()->SetStyle({});
    EXPECT_EQ(LookAt(0, 0).GetStyle(), TFontStyles{});
    EXPECT_EQ(LookAt(0, 0).GetColor(), clRed);
}

TEST_F(RichTextFixture, TheConsistentMaskFollowsTheSelection)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("abcdef\n");
    Format(At(0, 0), At(3, 0), clRed);
    Select(At(0, 0), At(3, 0));
    // Columns 0 to 2 share one look, so every bit is consistent; columns 1 to 4 mix red with the
    // default colour, so the colour bit drops while size stays.
    EXPECT_EQ(Memo->GetAttributes()->ConsistentMask(), AttrBit::All);
    Select(At(1, 0), At(5, 0));
    EXPECT_EQ(Memo->GetAttributes()->ConsistentMask() & AttrBit::Color, 0);
    EXPECT_NE(Memo->GetAttributes()->ConsistentMask() & AttrBit::Size, 0);
}

TEST_F(RichTextFixture, TheConsistentMaskKeepsEachStyleApart)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("abcdefgh\n");
    Format(At(0, 0), At(3, 0), clRed, {fsBold, fsItalic});
    Format(At(3, 0), At(6, 0), clRed, {fsItalic});
    Format(At(6, 0), At(8, 0), clRed, {fsItalic, fsUnderline, fsStrikeOut});
    constexpr Integer styles = AttrBit::Style | AttrBit::Bold | AttrBit::Italic | AttrBit::Underline | AttrBit::StrikeOut;
    struct Row {
        Integer From, To;
        Integer Mixed;  // the style bits that must be cleared
    };
    // Row {0, 6} spans bold italic and italic alone, so Bold and the Style bit are mixed; row {0,
    // 8} adds underline and strike-out at 6 and 7, so all but Italic are.
    const Row rows[] = {
        {0, 3, 0},
        {0, 6, AttrBit::Style | AttrBit::Bold},
        {2, 5, AttrBit::Style | AttrBit::Bold},
        {3, 8, AttrBit::Style | AttrBit::Underline | AttrBit::StrikeOut},
        {0, 8, styles & ~AttrBit::Italic},
    };
    for (const Row& r : rows) {
        Select(At(r.From, 0), At(r.To, 0));
        const Integer mask = Memo->GetAttributes()->ConsistentMask();
        EXPECT_EQ(mask & styles, styles & ~r.Mixed) << r.From << ".." << r.To;
        EXPECT_NE(mask & AttrBit::Size, 0) << r.From << ".." << r.To;
    }
}

TEST_F(RichTextFixture, WithoutASelectionTheLookBecomesTheTypingAttribute)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("ab\n");
    // With the cursor at 2 and no selection, SetColor changes no text but the look of what is
    // typed next.
    Source->SetCursorPos(At(2, 0));
    Memo->GetAttributes()->SetColor(clGreen);
    UiDriver::Type("cd");
    EXPECT_EQ(LookAt(2, 0).GetColor(), clGreen);
    EXPECT_EQ(LookAt(3, 0).GetColor(), clGreen);
    EXPECT_NE(LookAt(1, 0).GetColor(), clGreen);
}

TEST_F(RichTextFixture, ThePaletteHandsOutIndexesAndKeeps12ForUrls)
{
    Memo->SetClipboardType(cbRtf);
    TAttributeParser* parser = Parser();
    std::vector<Integer> given;
    // 254 looks with colours 1 to 254 fill the palette: with entry 0 and the URL entry that makes
    // 256 entries.
    for (int i = 1; i < 255; ++i) {
        TMemoAttributes look(nullptr);
        look.SetColor(TColor(i));
        given.push_back(parser->AddAttributes(&look));
    }
    EXPECT_EQ(parser->GetCount(), 256);
    for (std::size_t i = 0; i < given.size(); ++i)
        EXPECT_NE(given[i], TAttributeParser::UrlIndex) << i;
    EXPECT_EQ(given[0], 1);
    EXPECT_EQ(given[10], 11);
    EXPECT_EQ(given[11], 13) << "index 12 is the URL entry";
    TMemoAttributes again(nullptr);
    again.SetColor(TColor(7));
    EXPECT_EQ(parser->AddAttributes(&again), given[6]) << "equal looks share their entry";
}

TEST_F(RichTextFixture, The257thLookGetsZeroOrTheLowestUnusedIndex)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("abc\n");
    TAttributeParser* parser = Parser();
    // Each look is the memo's own with colour i, so Format with TColor(1) below finds entry 1
    // instead of adding a look.
    for (int i = 1; i < 255; ++i) {
        TMemoAttributes look(nullptr);
        look.Load(Memo->GetAttributes());
        look.SetColor(TColor(i));
        parser->AddAttributes(&look);
    }
    Format(At(0, 0), At(1, 0), TColor(1)); // index 1 in use
    ASSERT_EQ(Colors(0)[0], '\1');
    TMemoAttributes extra(nullptr);
    extra.SetColor(TColor(1000));
    ASSERT_TRUE(Source->GetAllowUndo());
    // Full palette, undo allowed, no reset: the new look gets 0. With reset on, 2 is the lowest
    // index no character uses, since 0 is reserved and column 0 holds 1; the next new look takes
    // 3.
    EXPECT_EQ(parser->AddAttributes(&extra), 0);
    parser->SetResetOnOverFlow(true);
    EXPECT_EQ(parser->AddAttributes(&extra), 2);
    EXPECT_EQ(parser->GetItem(2)->GetColor(), TColor(1000));
    TMemoAttributes other(nullptr);
    other.SetColor(TColor(1001));
    EXPECT_EQ(parser->AddAttributes(&other), 3);
}

// Within one update an index handed out is not in the text yet: looking for
// free indexes again would hand it out twice.
TEST_F(RichTextFixture, FreeIndexesAreLookedForOncePerUpdate)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("abc\n");
    TAttributeParser* parser = Parser();
    // With reset on, a full palette hands out entries no character uses; the loop below fills it
    // with such looks.
    parser->SetResetOnOverFlow(true);
    int next = 1;
    const auto add = [&] {
        TMemoAttributes look(nullptr);
        look.SetColor(TColor(next++));
        return parser->AddAttributes(&look);
    };
    while (parser->GetCount() < TAttributeParser::MaxPalette)
        add();
    std::vector<bool> seen(TAttributeParser::MaxPalette);
    {
        // Inside one update no index handed out has reached the text yet; 254 adds, one per index
        // other than 0 and UrlIndex, must all differ.
        TMemoUpdate update(*Source, ApplyAttributesChange);
        for (int i = 0; i < 254; ++i) {
            const Integer index = add();
            ASSERT_GT(index, 0);
            ASSERT_NE(index, TAttributeParser::UrlIndex);
            EXPECT_FALSE(seen[std::size_t(index)]) << index << " handed out twice";
            seen[std::size_t(index)] = true;
        }
        EXPECT_EQ(add(), 0) << "every free index is taken in this update";
        update.Close();
    }
    // Nothing handed out in the update reached "abc", so index 1 is the lowest free one again.
    EXPECT_EQ(add(), 1) << "a new update looks again";
}

TEST_F(RichTextFixture, ALineOfManyRunsPastesWithEachRunsLook)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("");
    std::string data = "{\\rtf1{\\fonttbl{\\f0 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs20 ";
    // Even i gives "{\b word}", odd i "{\cf1 run}": 50000 pairs of 4 + 3 characters make 350000 on
    // one line. Column 4 is the 'r' of the first red run, 349999 the last character of the last
    // one.
    for (int i = 0; i < 100000; ++i)
        data += i % 2 ? "{\\cf1 run}" : "{\\b word}";
    InjectForeignClipboardData(GetRichTextFormat(), data + "}");
    UiDriver::Press("Ctrl+V");
    ASSERT_EQ(Source->GetLineText(0).size(), 350000u);
    EXPECT_EQ(LookAt(0, 0).GetStyle(), TFontStyles{fsBold});
    EXPECT_EQ(ColorToRGB(LookAt(4, 0).GetColor()), ColorToRGB(clRed));
    EXPECT_EQ(LookAt(349999, 0).GetStyle(), TFontStyles{});
    EXPECT_EQ(ColorToRGB(LookAt(349999, 0).GetColor()), ColorToRGB(clRed));
}

TEST_F(RichTextFixture, CopyAddsRtfThatReadsBackAsTheSameTextAndLooks)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("entity {x} is\n\n  end \\ ;\n");
    Format(At(0, 0), At(6, 0), clRed, {fsBold, fsItalic});
    Format(At(7, 0), At(10, 0), clBlue, {fsUnderline});
    Select(At(0, 0), At(5, 2));
    UiDriver::Press("Ctrl+C");
    const std::string block = RtfOnClipboard();
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(block.back(), '\0') << "one zero byte ends the data";
    EXPECT_NE(block[block.size() - 2], '\0');
    const std::vector<TRun> runs = ReadRuns(block);
    EXPECT_EQ(JoinedText(runs), "entity {x} is\r\n\r\n  end");
    const std::vector<TRunAttrs> attrs = CharAttrs(runs);
    const std::string text = "entity {x} is  end";
    ASSERT_EQ(attrs.size(), text.size());
    for (std::size_t i = 0; i < attrs.size(); ++i) {
        const Integer line = i < 13 ? 0 : 2;
        TMemoAttributes& look = LookAt(Integer(i < 13 ? i : i - 13), line);
        EXPECT_EQ(ColorToRGB(attrs[i].Color), ColorToRGB(look.GetColor())) << i;
        EXPECT_EQ(attrs[i].Style, look.GetStyle()) << i;
        EXPECT_EQ(attrs[i].Font, look.GetName()) << i;
        EXPECT_EQ(attrs[i].Size, look.GetSize()) << i;
        EXPECT_EQ(ColorToRGB(attrs[i].Back), ColorToRGB(look.GetBackColor())) << i;
    }
    // The copy also puts the same text as CF_TEXT.
    EXPECT_EQ(ClipboardTextOf(ClipboardBlock(CF_TEXT)), "entity {x} is\r\n\r\n  end");
}

// A selection starting or ending inside a run, on either side of the eight
// colour bytes the writer compares at once, cuts that run and keeps the
// looks of every character it takes.
TEST_F(RichTextFixture, ASelectionInsideRunsCopiesEachCharactersLook)
{
    Memo->SetClipboardType(cbRtf);
    // 39 characters: "entity" red bold at 0 to 5, columns 7 to 29 blue underlined, "is" green at
    // 31 and 32.
    const std::string line = "entity counter_with_a_long_name is port";
    Memo->GetLines()->SetText(line);
    Format(At(0, 0), At(6, 0), clRed, {fsBold});
    Format(At(7, 0), At(30, 0), clBlue, {fsUnderline});
    Format(At(31, 0), At(33, 0), clGreen);
    // Starts 0, 5, ..., 35 and ends first + 1, first + 8, ... up to 39 cut the runs on both sides;
    // WriteRtf with true writes the selection, as the joined text checks.
    for (Integer first = 0; first < 36; first += 5)
        for (Integer last = first + 1; last <= Integer(line.size()); last += 7) {
            Select(At(first, 0), At(last, 0));
            TStringStream rtf("");
            Memo->WriteRtf(&rtf, true);
            const std::vector<TRun> runs = ReadRuns(rtf.GetDataString());
            const std::string expected = line.substr(std::size_t(first), std::size_t(last - first));
            ASSERT_EQ(JoinedText(runs), expected) << first << ".." << last;
            const std::vector<TRunAttrs> attrs = CharAttrs(runs);
            ASSERT_EQ(attrs.size(), expected.size());
            for (std::size_t i = 0; i < attrs.size(); ++i) {
                TMemoAttributes& look = LookAt(first + Integer(i), 0);
                EXPECT_EQ(ColorToRGB(attrs[i].Color), ColorToRGB(look.GetColor())) << first << ".." << last << " " << i;
                EXPECT_EQ(attrs[i].Style, look.GetStyle()) << first << ".." << last << " " << i;
            }
        }
}

// What an export handler is handed: each run's escaped text, which it may
// change before it is written.
struct TExportRecorder {
    std::vector<std::string> Seen;
    std::string Append;
    void Export(TObject*, std::string& S)
    {
        Seen.push_back(S);
        S += Append;
    }
};

// The handler sees each run's text escaped and what it leaves is written;
// a handler that changes nothing leaves the same bytes as no handler.
TEST_F(RichTextFixture, AnExportHandlerSeesAndChangesEachRunsEscapedText)
{
    Memo->SetClipboardType(cbRtf);
    const std::string line = std::string("a{b}\\c d") + char(1) + char(255) + " plain text past eight bytes";
    // Past a block of the writer's, so escapes fall across block ends.
    std::string braces, escaped;
    // 40000 "x{" pairs make an 80000-character line whose escaped form, 120000 bytes, is the last
    // run the handler must see.
    for (int i = 0; i < 40000; ++i) {
        braces += "x{";
        escaped += "x\\{";
    }
    Memo->GetLines()->SetText(line + "\nsecond line\n" + braces + "\n");
    // "a{b}" at 0 to 3 goes red bold and "c d" with byte 1 at 5 to 8 blue, leaving the backslash
    // at 4 as a run of its own.
    Format(At(0, 0), At(4, 0), clRed, {fsBold});
    Format(At(5, 0), At(9, 0), clBlue);
    Format(At(0, 1), At(6, 1), clGreen, {fsItalic});
    const auto write = [&] {
        TStringStream rtf("");
        Memo->WriteRtf(&rtf, false);
        return rtf.GetDataString();
    };
    const std::string direct = write();

    TExportRecorder recorder;
    Memo->OnExportString = TExportStringEvent::Bind<&TExportRecorder::Export>(&recorder);
    EXPECT_EQ(write(), direct);
    // Byte 255 reaches the handler as it stands; writing the text escapes it.
    const std::vector<std::string> runs = {"a\\{b\\}", "\\\\", "c d\\'01", "\xFF plain text past eight bytes",
                                           "second", " line", escaped};
    EXPECT_EQ(recorder.Seen, runs);

    recorder.Seen.clear();
    recorder.Append = "\\par ";
    const std::string changed = write();
    Memo->OnExportString = {};
    // Each handler call adds Append's five bytes, so the output grows by five per run seen.
    EXPECT_EQ(changed.size(), direct.size() + recorder.Seen.size() * recorder.Append.size());
    // Byte 255 is written as \'FF after the handler, and the appended \par follows that run's
    // text.
    EXPECT_NE(changed.find("\\'FF plain text past eight bytes\\par "), std::string::npos) << changed;
}

// Runs near a line's end are read from a copy of it, and lines that need no
// escape are copied run by run without a look for one: lines of every
// length to past sixteen, then long ones past the writer's 64 KB blocks,
// with escapes or without, a coloured run near their ends, whole and cut by
// column blocks, are written as a handler that changes nothing has them
// written, each run the long way.
TEST_F(RichTextFixture, RunsNearALinesEndAreWrittenAsTheLongWayWritesThem)
{
    Memo->SetClipboardType(cbRtf);
    // The first byte set needs escapes (braces, backslash, tab, bytes 255 and 1), the second none.
    for (const std::string bytes : {"ab{}\\\t\xFF\x01 cd", "ab cd-ef.gh;"}) {
        // Lengths 0 to 40 cover every short line; 300 lines of 200 to 206 characters push the
        // document past 64 KB.
        std::vector<std::size_t> lengths;
        for (std::size_t n = 0; n <= 40; ++n)
            lengths.push_back(n);
        for (int i = 0; i < 300; ++i)
            lengths.push_back(200 + i % 7);
        std::string text;
        for (const std::size_t n : lengths) {
            // Character i of a line of length n is bytes[(i * 7 + n) % size], so lines of
            // different lengths start at different bytes.
            for (std::size_t i = 0; i < n; ++i)
                text += bytes[(i * 7 + n) % bytes.size()];
            text += "\n";
        }
        Memo->GetLines()->SetText(text);
        for (Integer line = 3; line < Integer(lengths.size()); ++line) {
            const auto n = Integer(lengths[std::size_t(line)]);
            Format(At(n / 3, line), At(n - 1, line), clRed, {fsBold});
        }
        const auto write = [&](bool Selected) {
            TStringStream rtf("");
            Memo->WriteRtf(&rtf, Selected);
            return rtf.GetDataString();
        };
        TExportRecorder recorder;
        // first = -1 writes the whole document with no selection; first = 2, 5, ..., 17 writes a
        // column block from that column to column 250 of the last line.
        for (Integer first = -1; first < 20; first += 3) {
            if (first >= 0)
                Select(At(first, 0), At(250, Integer(lengths.size()) - 1), stBlock);
            const std::string direct = write(first >= 0);
            Memo->OnExportString = TExportStringEvent::Bind<&TExportRecorder::Export>(&recorder);
            const std::string longWay = write(first >= 0);
            Memo->OnExportString = {};
            // The recorder's Append is empty, so the handler's path must write the very bytes the
            // direct path did.
            ASSERT_EQ(direct, longWay) << "from column " << first << " in lines of \"" << bytes << "\"";
            if (first < 0) {
                EXPECT_GT(direct.size(), 64u * 1024u) << "the document fills more than one block";
            }
        }
        EXPECT_FALSE(recorder.Seen.empty());
        // The block selection is dropped before the next byte set replaces the text.
        Source->SetSelectionType(stNone);
    }
}

TEST_F(RichTextFixture, AnEmptySelectionPutsNoRtf)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("abc\n");
    UiDriver::Press("Ctrl+C");
    EXPECT_FALSE(HasRtf());
}

TEST_F(RichTextFixture, PasteBringsTextAndLooksInAndUndoesInOneStep)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("first red\nsecond\n");
    // "red" at columns 6 to 8 turns red bold; the copy of "first red" goes in at column 3 of
    // "second".
    Format(At(6, 0), At(9, 0), clRed, {fsBold});
    Select(At(0, 0), At(9, 0));
    UiDriver::Press("Ctrl+C");
    Source->SetSelectionType(stNone);
    Source->SetCursorPos(At(3, 1));
    Source->EmptyUndoBuffer();
    const std::string before = Text(), colorsBefore = Colors(1);
    UiDriver::Press("Ctrl+V");
    EXPECT_EQ(Text(), "first red\r\nsecfirst redond");
    // Pasted "first red" sits at columns 3 to 11, so its "red" is at 9 to 11; 8 is the pasted
    // space, 12 the 'o' of "ond", where the cursor ends.
    EXPECT_EQ(LookAt(9, 1).GetColor(), clRed);
    EXPECT_EQ(LookAt(9, 1).GetStyle(), TFontStyles{fsBold});
    EXPECT_FALSE(LookAt(8, 1).GetColor() == clRed);
    EXPECT_FALSE(LookAt(12, 1).GetColor() == clRed) << "the text after the paste keeps its look";
    EXPECT_EQ(Source->GetCursor(), At(12, 1));
    UiDriver::Press("Ctrl+Z");
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(Colors(1), colorsBefore);
    EXPECT_FALSE(Source->CanUndo());
}

TEST_F(RichTextFixture, APastedUnicodeCharacterLeavesTheTextAfterItsStandIn)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("[]\n");
    Source->SetCursorPos(At(1, 0));
    InjectForeignClipboardData(GetRichTextFormat(), "{\\rtf1 \\u8364?100 euros}");
    Memo->PasteFromClipboard();
    EXPECT_EQ(Text(), "[\x80" "100 euros]");
}

TEST_F(RichTextFixture, RunsInTheControlsOwnLookKeepTheTypingAttribute)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("ab\n");
    Format(At(0, 0), At(2, 0), clRed);
    Source->SetSelectionType(stNone);
    Source->SetCursorPos(At(2, 0));
    // own matches the fixture's font, Courier New 10, with no back colour; other differs in font
    // and size.
    const std::string own = WriteRuns({{"cd", TRunAttrs{"Courier New", 10, {}, clBlack, -1}}});
    const std::string other = WriteRuns({{"ef", TRunAttrs{"Arial", 12, {}, clBlack, -1}}});
    // Only the Arial run needs a new entry; the count below checks that the Courier New run added
    // none.
    const Integer count = Parser()->GetCount();
    for (const std::string& data : {own, other}) {
        InjectForeignClipboardData(GetRichTextFormat(), data);
        UiDriver::Press("Ctrl+V");
    }
    EXPECT_EQ(Text(), "abcdef");
    EXPECT_EQ(Colors(0)[2], Colors(0)[1]) << "own-look text takes the attribute typed text would";
    EXPECT_EQ(Colors(0)[3], Colors(0)[1]);
    EXPECT_EQ(LookAt(4, 0).GetName(), "Arial");
    EXPECT_EQ(LookAt(4, 0).GetSize(), 12);
    EXPECT_EQ(Parser()->GetCount(), count + 1);
}

// Own-look text after a coloured run is not coloured by it: it takes the
// attribute of the insertion point, not that of the character before it.
TEST_F(RichTextFixture, OwnLookTextAfterAColouredRunKeepsTheInsertionPointsAttribute)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("ab\n");
    Source->SetCursorPos(At(2, 0));
    const TRunAttrs own{"Courier New", 10, {}, clBlack, -1};
    InjectForeignClipboardData(GetRichTextFormat(),
                               WriteRuns({{"xy", TRunAttrs{"Courier New", 10, {}, clRed, -1}}, {"zw", own}}));
    UiDriver::Press("Ctrl+V");
    EXPECT_EQ(Text(), "abxyzw");
    // The red run gets an entry of its own; "zw" takes the byte of 'b', never formatted, not the
    // red of "xy".
    EXPECT_EQ(ColorToRGB(LookAt(2, 0).GetColor()), ColorToRGB(clRed));
    EXPECT_EQ(Colors(0)[4], Colors(0)[1]);
    EXPECT_EQ(Colors(0)[5], Colors(0)[1]);
}

TEST_F(RichTextFixture, ColumnBlocksTravelAsColumnsUntilAnotherProgramTakesTheClipboard)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("abcd\nefgh\nijkl\n");
    // Only 'b' is red; the block covers "bc" and "fg".
    Format(At(1, 0), At(2, 0), clRed);
    Select(At(1, 0), At(2, 1), stBlock);
    UiDriver::Press("Ctrl+C");
    EXPECT_TRUE(GetClipboardColumnBlock()) << "set after the RTF was added";
    Source->SetSelectionType(stNone);
    Source->SetCursorPos(At(0, 1));
    UiDriver::Press("Ctrl+V");
    EXPECT_EQ(Text(), "abcd\r\nbcefgh\r\nfgijkl\r\n");
    EXPECT_EQ(LookAt(0, 1).GetColor(), clRed);

    // Another program adding to what it placed: no column flag holds.
    Memo->GetLines()->SetText("abcd\nefgh\n");
    Select(At(1, 0), At(2, 1), stBlock);
    UiDriver::Press("Ctrl+C");
    const std::string rtf = RtfOnClipboard();
    // Text and RTF are placed by another owner and the column flag is set by hand; the paste must
    // still go in as a stream and clear the flag.
    InjectForeignClipboardText("xx");
    InjectForeignClipboardData(GetRichTextFormat(), rtf);
    SetClipboardColumnBlock(true);
    EXPECT_NE(GetClipboardOwner(), Clipboard().GetOwnerWindow());
    Source->SetSelectionType(stNone);
    Source->SetCursorPos(At(0, 1));
    UiDriver::Press("Ctrl+V");
    EXPECT_EQ(Text(), "abcd\r\nbc\r\nfgefgh");
    EXPECT_FALSE(GetClipboardColumnBlock());
}

TEST_F(RichTextFixture, DraggingMovesAndCopiesTheLooks)
{
    Memo->SetClipboardType(cbRtf);
    for (const bool move : {true, false}) {
        SCOPED_TRACE(move ? "move" : "copy");
        Memo->GetLines()->SetText("red plain\n");
        Format(At(0, 0), At(3, 0), clRed);
        // The cursor at column 9, the end of "red plain", is the drop point; a move also takes
        // "red" from the front.
        Source->SetCursorPos(At(9, 0));
        Select(At(0, 0), At(3, 0));
        ASSERT_TRUE(Memo->DropBlock(move));
        EXPECT_EQ(Text(), move ? " plainred" : "red plainred");
        // After a move "red" lands at 6 to 8, after a copy at 9 to 11; the character before it
        // keeps its own look.
        const Integer at = move ? 6 : 9;
        EXPECT_EQ(LookAt(at, 0).GetColor(), clRed);
        EXPECT_EQ(LookAt(at + 2, 0).GetColor(), clRed);
        EXPECT_NE(LookAt(at - 1, 0).GetColor(), clRed);
    }
}

TEST_F(RichTextFixture, ChangingTheFontMovesTheFirstEntry)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetFont()->SetName("Arial");
    // Font and memo colour changes reach entry 0's name and back colour.
    Memo->SetColor(clYellow);
    EXPECT_EQ(Parser()->GetItem(0)->GetName(), "Arial");
    EXPECT_EQ(Parser()->GetItem(0)->GetBackColor(), clYellow);
    TColor back = clNone;
    // An index past the palette, 300, still reports a back colour, the yellow; the URL entry
    // reports none and has no font.
    EXPECT_TRUE(Parser()->GetBackColor(300, back));
    EXPECT_EQ(back, clYellow);
    EXPECT_FALSE(Parser()->GetBackColor(TAttributeParser::UrlIndex, back));
    EXPECT_EQ(Parser()->GetFont(TAttributeParser::UrlIndex), nullptr);
}

TEST_F(RichTextFixture, MarkingUrlsWhileParsingWritesNoUndoRecord)
{
    Memo->SetClipboardType(cbRtf);
    Memo->SetHighlightUrls(true);
    Memo->GetLines()->SetText("see http://example.com here\n");
    Source->EmptyUndoBuffer();
    Source->ReparseAll();
    std::string colors = Colors(0);
    // Column 4, after "see ", is the first URL character.
    EXPECT_EQ(Byte(colors[4]), TAttributeParser::UrlIndex);
    EXPECT_FALSE(Source->CanUndo());
}

// A control coloured by the VHDL scheme copies its colours as formatting; a
// rich-text control pasting them shows every character as the source did.
TEST_F(RichTextFixture, SyntaxColoursSurviveCopyAndPaste)
{
    TSyntaxScheme scheme;
    scheme.LoadFromFile((vhdl_scheme::DataFolder() / "System" / "Languages" / "VHDL.syn").string());
    TSyntaxParser syntax(nullptr);
    syntax.SetSyntaxScheme(&scheme);
    Memo->SetSyntaxParser(&syntax);
    Memo->SetClipboardType(cbRtf);
    const std::string code = "-- a comment\nentity counter is\n  port (clk : in std_logic := '0');\nend;";
    Memo->GetLines()->SetText(code);
    Source->SelectAll();
    UiDriver::Press("Ctrl+C");
    ASSERT_TRUE(HasRtf());

    TDCMemo* target = AddMemo(160);
    target->GetFont()->Assign(Memo->GetFont());
    target->SetClipboardType(cbRtf);
    target->GetLines()->SetText("");
    Focus(target);
    UiDriver::Press("Ctrl+V");
    TCustomMemoSource* pasted = target->GetTextSource();
    ASSERT_EQ(target->GetLines()->GetText(), Memo->GetLines()->GetText());
    int coloured = 0;
    for (Integer line = 0; line < Source->GetLineCount(); ++line) {
        std::string from, to;
        Source->GetLineAttributes(line, from);
        pasted->GetLineAttributes(line, to);
        // One memo's bytes are syntax styles and the other's palette indexes, so each byte is
        // resolved through its own memo before font colour, style and back colour are compared.
        for (std::size_t i = 0; i < Source->GetLineText(line).size(); ++i) {
            TFont* a = Memo->GetStyleFont(Byte(from[i]));
            TFont* b = target->GetStyleFont(Byte(to[i]));
            EXPECT_EQ(ColorToRGB(a->GetColor()), ColorToRGB(b->GetColor())) << line << ":" << i;
            EXPECT_EQ(a->GetStyle(), b->GetStyle()) << line << ":" << i;
            EXPECT_EQ(ColorToRGB(Memo->GetStyleBackColor(Byte(from[i]))),
                      ColorToRGB(target->GetStyleBackColor(Byte(to[i]))))
                << line << ":" << i;
            // Counts characters whose colour differs from the memo font's, so the comparison is
            // known to have met coloured text.
            coloured += ColorToRGB(a->GetColor()) != ColorToRGB(Memo->GetFont()->GetColor());
        }
    }
    EXPECT_GT(coloured, 10) << "the scheme coloured the sample";

    // The syntax-coloured control itself pastes plain text.
    Focus(Memo);
    Source->SetSelectionType(stNone);
    Source->SetCursorPos(At(0, 0));
    InjectForeignClipboardText("plain ");
    InjectForeignClipboardData(GetRichTextFormat(), WriteRuns({{"rich ", TRunAttrs{}}}));
    UiDriver::Press("Ctrl+V");
    EXPECT_EQ(Source->GetLineText(0).substr(0, 8), "plain --");
    // The parser is unset before the local scheme and parser go out of scope.
    Memo->SetSyntaxParser(nullptr);
}

// What painting a line hands on: its text and styles with the end marks,
// and the font colour each drawn run took.
struct TEndMarkRecorder {
    std::vector<std::string> Texts, Colors;
    std::vector<std::pair<std::string, TColor>> Runs;
    void Custom(TObject*, std::string& S, std::string& ColorS)
    {
        Texts.push_back(S);
        Colors.push_back(ColorS);
    }
    void Drawn(TObject*, TCanvas* Canvas, const TRect&, TDrawStates State, Integer, Integer, const std::string& Text,
               bool&)
    {
        if (State.Bits() == 2 + 4)  // after drawing a text run
            Runs.emplace_back(Text, Canvas->GetFont()->GetColor());
    }
};

// With special symbols, a line's end mark in rich text keeps the look the
// line ends in; an empty line's mark and the end-of-file mark take style
// 255 as in any coloured text.
TEST_F(RichTextFixture, EndMarksTakeTheLookTheLineEndsIn)
{
    Memo->SetClipboardType(cbRtf);
    Memo->GetLines()->SetText("plain red\n\nlast");
    Format(At(6, 0), At(9, 0), clRed);
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moDrawSpecialSymbols});
    // Column 8 is the 'd' of "red"; its byte is the red entry the line's end mark must repeat.
    const Byte red = Byte(Colors(0).at(8));
    ASSERT_NE(red, 0);
    TEndMarkRecorder seen;
    Memo->OnCustomString = TCustomStringEvent::Bind<&TEndMarkRecorder::Custom>(&seen);
    Memo->OnCustomDraw = TCustomDrawEvent::Bind<&TEndMarkRecorder::Drawn>(&seen);
    TBitmap picture;
    picture.SetSize(Memo->GetClientWidth(), Memo->GetClientHeight());
    // WM_PAINT is sent with the bitmap canvas's handle; the handlers record what each painted line
    // hands on.
    Memo->Perform(WM_PAINT, static_cast<NativeUInt>(picture.GetCanvas()->GetHandle()), 0);
    // Both handlers are unbound before the local recorder goes out of scope.
    Memo->OnCustomString = {};
    Memo->OnCustomDraw = {};

    ASSERT_GE(seen.Texts.size(), 4u);
    EXPECT_EQ(seen.Texts[0], "plain red\xB6");
    // Six plain characters, then "red" and the mark, all four in the red byte.
    EXPECT_EQ(seen.Colors[0], std::string(6, '\0') + std::string(4, char(red)));
    EXPECT_EQ(seen.Texts[1], "\xB6");
    EXPECT_EQ(seen.Colors[1], std::string(1, char(255))) << "an empty line";
    EXPECT_EQ(seen.Colors[2], std::string(5, '\0')) << "a line in the control's own look";
    EXPECT_EQ(seen.Texts[3], "_");
    EXPECT_EQ(seen.Colors[3], std::string(1, char(255))) << "the end of the file";
    // The first line's mark is drawn in the red of the text before it.
    const auto mark = std::ranges::find_if(seen.Runs, [](const auto& r) { return r.first.ends_with("\xB6"); });
    ASSERT_NE(mark, seen.Runs.end());
    EXPECT_EQ(ColorToRGB(mark->second), ColorToRGB(clRed));
}

} // namespace
