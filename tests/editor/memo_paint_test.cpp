/*
 * Paints the fixture's memo into a bitmap and checks the run pieces that OnCustomDraw reports and
 * chosen pixels: how runs split and merge, colours for styles, selection, found text, line styles,
 * disabled and read-only states, plus the margin, bookmark, separator, gutter-fold and highlight
 * drawing. Styles are given per character through OnCustomString (StyleSetter), through a
 * TSimpleParser subclass, or by a TDCMemo subclass overriding DoGetStyleAttributes. Tests that
 * call Record then Paint read Pieces. A few tests show the form and check the window's update
 * region or on-screen pixels instead. The found-text test saves the global search options and puts
 * them back.
 */
#include "memo_paint_fixture.h"

#include "foundation/font_manager.h"
#include "foundation/simple_parser.h"
#include "platform/system/draw.h"
#include "platform/system/paint.h"
#include "textsource/search_options.h"

#include <algorithm>

namespace {

// Style bytes for the text handed to painting, set through OnCustomString.
struct StyleSetter {
    // One style byte per character; when empty, the memo's own style string is left as it is.
    std::string Colors;
    std::vector<std::string> Texts;
    void Set(TObject*, std::string& S, std::string& ColorS)
    {
        // Every string handed to painting is kept in order, which lets a test see any marks added
        // to a line.
        Texts.push_back(S);
        if (!Colors.empty())
            ColorS = Colors;
    }
};

// B gets A's font, background colour and upper-case flag, so runs in styles A and B look alike and
// can merge.
void SameLook(TTextStyles* Styles, Integer A, Integer B)
{
    Styles->GetItem(B)->GetFont()->Assign(Styles->GetItem(A)->GetFont());
    Styles->GetItem(B)->SetColor(Styles->GetItem(A)->GetColor());
    Styles->GetItem(B)->SetUpperCase(Styles->GetItem(A)->GetUpperCase());
}

} // namespace

TEST_F(PaintFixture, LongRunsAreCutAt512Characters)
{
    // 8100 pixels wide, so all 1000 characters fit on one row and both pieces get painted.
    Memo->SetBounds(0, 0, 8100, 40);
    Memo->GetLines()->SetText(std::string(1000, 'r'));
    Record();
    Paint();
    const auto before = Runs(TextBefore);
    const auto after = Runs(TextAfter);
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(after.size(), 2u);
    // 1000 characters split into 512 plus 488; the second piece starts at column 512, at 512
    // character widths from the left.
    EXPECT_EQ(after[0].Text.size(), 512u);
    EXPECT_EQ(after[1].Text.size(), 488u);
    EXPECT_EQ(after[1].Column, 512);
    const Integer w = Memo->GetCharWidth();
    EXPECT_EQ(after[0].Rect, (TRect{0, 0, 512 * w, Memo->GetLineHeight()}));
    EXPECT_EQ(after[1].Rect.Left, 512 * w);
    EXPECT_EQ(Pixel(1000 * w + 4, 2), clWhite);  // right of the text: the row end
}

TEST_F(PaintFixture, StylesThatLookAlikeShareARun)
{
    TTextStyles* styles = Memo->GetTextStyles();
    SameLook(styles, 3, 4);
    // Four characters each in styles 3, 4 and 5. Styles 3 and 4 look alike, so "aaaabbbb" is one
    // run.
    StyleSetter setter{std::string(4, char(3)) + std::string(4, char(4)) + std::string(4, char(5))};
    Memo->OnCustomString = TCustomStringEvent::Bind<&StyleSetter::Set>(&setter);
    Memo->GetLines()->SetText("aaaabbbbcccc");
    // A yellow background makes style 5 look different, so "cccc" stays a run of its own.
    styles->GetItem(5)->SetColor(clYellow);
    Record();
    Paint();
    EXPECT_EQ(TextsOf(Runs(TextAfter)), (std::vector<std::string>{"aaaabbbb", "cccc"}));
    // Once style 4's font is red it no longer looks like style 3, and the first run splits in two.
    styles->GetItem(4)->GetFont()->SetColor(clRed);
    Paint();
    EXPECT_EQ(TextsOf(Runs(TextAfter)), (std::vector<std::string>{"aaaa", "bbbb", "cccc"}));
    EXPECT_EQ(Runs(TextAfter)[1].FontColor, clRed);
    EXPECT_EQ(Runs(TextAfter)[2].BackColor, clYellow);
}

TEST_F(PaintFixture, RunsSplitAtTheSelectionAndTheFoundText)
{
    TSearchOptions saved;
    // The search options are global; the copy is put back on the last line so other tests are not
    // affected.
    saved.Assign(GlobalSearchOptions());
    Memo->GetLines()->SetText("one two three four");
    TCustomMemoSource* source = Memo->GetTextSource();
    // Columns 4 to 7 hold "two", which splits the line into three runs.
    source->SetSelection(stStream, At(4, 0), At(7, 0));
    Memo->SetSelColor(clWhite);
    Memo->SetSelBackColor(clNavy);
    Record();
    Paint();
    const auto selected = Runs(TextAfter);
    EXPECT_EQ(TextsOf(Runs(TextAfter)), (std::vector<std::string>{"one ", " three four"}));
    EXPECT_EQ(TextsOf(Runs(SelectedAfter)), (std::vector<std::string>{"two"}));
    EXPECT_EQ(Runs(SelectedAfter)[0].BackColor, clNavy);
    const Integer w = Memo->GetCharWidth();
    EXPECT_EQ(Pixel(5 * w, 1), clNavy);

    // Clears the selection so that only the found text splits runs in the second paint.
    source->SetSelection(stNone, At(0, 0), At(0, 0));
    GlobalSearchOptions()->SetTextToFind("three");
    GlobalSearchOptions()->SetOrigin(soEntireScope);
    GlobalSearchOptions()->SetDirection(sdForward);
    source->SetCursorPos(At(0, 0));
    ASSERT_TRUE(source->FindNext());
    ASSERT_EQ(source->GetFoundRect(), (TRect{8, 0, 13, 1}));
    Memo->SetMatchColor(clYellow);
    Memo->SetMatchBackColor(clGreen);
    Paint();
    EXPECT_EQ(TextsOf(Runs(FoundAfter)), (std::vector<std::string>{"three"}));
    EXPECT_EQ(Runs(FoundAfter)[0].BackColor, clGreen);
    EXPECT_EQ(Runs(FoundAfter)[0].FontColor, clYellow);
    EXPECT_EQ(Pixel(9 * w, 1), clGreen);
    GlobalSearchOptions()->Assign(&saved);
}

TEST_F(PaintFixture, WithUrlHighlightingAloneOnlyUrlsKeepAStyle)
{
    // Style 7 over "see ", style 12 over the 12 characters of the URL, style 9 over " now".
    StyleSetter setter{std::string(4, char(7)) + std::string(12, char(12)) + std::string(4, char(9))};
    Memo->OnCustomString = TCustomStringEvent::Bind<&StyleSetter::Set>(&setter);
    Memo->GetLines()->SetText("see http://x.com now");
    // Without moColorSyntax and with URL highlighting on, only the URL keeps its style; the red
    // background of style 7 is not painted.
    Memo->SetOptions(Memo->GetOptions() - TMemoOptions{moColorSyntax});
    Memo->SetHighlightUrls(true);
    Memo->GetTextStyles()->GetItem(7)->SetColor(clRed);
    Record();
    Paint();
    const auto runs = Runs(TextAfter);
    EXPECT_EQ(TextsOf(runs), (std::vector<std::string>{"see ", "http://x.com", " now"}));
    EXPECT_EQ(runs[0].BackColor, clWhite);  // style 7 painted as plain text
    EXPECT_EQ(runs[1].FontColor, Memo->GetTextStyles()->GetItem(12)->GetFont()->GetColor());
}

TEST_F(PaintFixture, AHiddenSelectionPaintsInTheNormalColours)
{
    Memo->GetLines()->SetText("hidden selection");
    Memo->GetTextSource()->SetSelection(stStream, At(0, 0), At(7, 0));
    Memo->SetSelBackColor(clNavy);
    // Column 6 is the blank after "hidden", inside the 0..7 selection; two pixels in keeps the
    // point off the cell edge.
    const Integer blank = 6 * Memo->GetCharWidth() + 2;  // inside the selected blank
    Memo->SetHideSelection(true);
    // The memo has not been focused, so HideSelection decides whether the selection colours show.
    ASSERT_FALSE(Memo->Focused());
    Record();
    Paint();
    EXPECT_TRUE(Runs(SelectedAfter).empty());
    EXPECT_EQ(Pixel(blank, 1), clWhite);
    Memo->SetHideSelection(false);
    Paint();
    EXPECT_EQ(TextsOf(Runs(SelectedAfter)), (std::vector<std::string>{"hidden "}));
    EXPECT_EQ(Pixel(blank, 1), clNavy);
}

TEST_F(PaintFixture, LineStylesInvertTheSelectionOrKeepTheSyntaxColours)
{
    TTextStyles* styles = Memo->GetTextStyles();
    constexpr Integer breakPoint = 20;
    ASSERT_GT(styles->GetCount(), breakPoint);
    styles->GetItem(breakPoint)->SetColor(clRed);
    styles->GetItem(breakPoint)->GetFont()->SetColor(clWhite);
    styles->GetItem(3)->GetFont()->SetColor(clBlue);
    StyleSetter setter{std::string(4, char(3)) + std::string(6, char(0))};
    Memo->OnCustomString = TCustomStringEvent::Bind<&StyleSetter::Set>(&setter);
    Memo->GetLines()->SetText("stop here!\r\nnext");
    TCustomMemoSource* source = Memo->GetTextSource();
    source->SetLineHighlight(0, breakPoint);
    source->SetSelection(stStream, At(5, 0), At(9, 0));
    Record();
    Paint();
    const Integer w = Memo->GetCharWidth(), h = Memo->GetLineHeight();
    struct Expect {
        const char* Name;
        TMemoOptions Extra;
        TColor TextFont, TextBack, SelFont, SelBack;
    };
    // With the line style alone, the text is white on red and the selection is inverted to red on
    // white. moDisableInvertedSel uses the selection colours. moColoredLineStyle keeps style 3's
    // blue font on the red background.
    const Expect rows[] = {
        {"line style", {}, clWhite, clRed, clRed, clWhite},
        {"not inverted", {moDisableInvertedSel}, clWhite, clRed, Memo->GetSelColor(), Memo->GetSelBackColor()},
        {"coloured", {moColoredLineStyle}, clBlue, clRed, clRed, clWhite},
    };
    const TMemoOptions base = Memo->GetOptions();
    for (const Expect& e : rows) {
        Memo->SetOptions(base + e.Extra);
        Paint();
        const auto plain = Runs(TextAfter);
        ASSERT_FALSE(plain.empty()) << e.Name;
        EXPECT_EQ(plain[0].FontColor, e.TextFont) << e.Name;
        EXPECT_EQ(plain[0].BackColor, e.TextBack) << e.Name;
        const auto selected = Runs(SelectedAfter);
        ASSERT_EQ(selected.size(), 1u) << e.Name;
        EXPECT_EQ(selected[0].Text, "here") << e.Name;
        EXPECT_EQ(selected[0].FontColor, e.SelFont) << e.Name;
        EXPECT_EQ(selected[0].BackColor, e.SelBack) << e.Name;
        EXPECT_EQ(Pixel(12 * w, h / 2), clRed) << e.Name;  // the row end takes the line style
        EXPECT_EQ(Pixel(12 * w, h + h / 2), clWhite) << e.Name;
    }
}

TEST_F(PaintFixture, SpecialSymbolsEndEveryLineAndMarkTheEndOfFile)
{
    // Empty Colors only records the strings and leaves the memo's styles alone.
    StyleSetter setter;
    Memo->OnCustomString = TCustomStringEvent::Bind<&StyleSetter::Set>(&setter);
    Memo->GetLines()->SetText("ab\r\ncd");
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moDrawSpecialSymbols});
    Record();
    Paint();
    ASSERT_GE(setter.Texts.size(), 3u);
    // With moDrawSpecialSymbols each line gets a mark byte appended, and one more piece, "_",
    // follows as the end-of-file mark.
    EXPECT_EQ(setter.Texts[0], "ab\xB6");
    EXPECT_EQ(setter.Texts[1], "cd\xB6");
    EXPECT_EQ(setter.Texts[2], "_");
    const auto runs = Runs(TextAfter);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[2].Line, 2);
    EXPECT_EQ(runs[2].Rect.Top, 2 * Memo->GetLineHeight());
}

TEST_F(PaintFixture, CustomDrawnPiecesAreLeftToTheHandler)
{
    Memo->GetLines()->SetText("drawn elsewhere");
    Record();
    // With every piece handled, the memo reports each run before drawing but does not draw it or
    // report it after drawing.
    HandleAll = true;
    Paint();
    EXPECT_EQ(Runs(TextBefore).size(), 1u);
    EXPECT_TRUE(Runs(TextAfter).empty());
    EXPECT_EQ(Pixel(2, 2), clFuchsia);           // nothing painted under the run
    // The pieces with state 9 are the row ends; the first starts right after the 15 characters of
    // "drawn elsewhere" and, being handled, leaves the rest of the row fuchsia.
    const auto rowEnds = Runs(8 + 1);
    ASSERT_FALSE(rowEnds.empty());
    EXPECT_EQ(rowEnds[0].Rect.Left, 15 * Memo->GetCharWidth());
    EXPECT_EQ(Pixel(Memo->GetClientWidth() - 2, 2), clFuchsia);
}

TEST_F(PaintFixture, TheCallBeforeARunSeesTheRunsOwnLook)
{
    TTextStyles* styles = Memo->GetTextStyles();
    styles->GetItem(3)->GetFont()->SetColor(clBlue);
    styles->GetItem(3)->GetFont()->SetStyle(TFontStyles{fsBold});
    // Style 3 (blue, bold) over "abcd", style 0 over the rest; selecting columns 8 to 11 makes
    // "ijk" a third run.
    StyleSetter setter{std::string(4, char(3)) + std::string(7, char(0))};
    Memo->OnCustomString = TCustomStringEvent::Bind<&StyleSetter::Set>(&setter);
    Memo->GetLines()->SetText("abcdefghijk");
    Memo->GetTextSource()->SetSelection(stStream, At(8, 0), At(11, 0));
    Memo->SetSelColor(clYellow);
    Memo->SetSelBackColor(clNavy);
    std::vector<bool> bold;
    struct BoldRecorder {
        PaintFixture* Fixture;
        std::vector<bool>* Bold;
        void Drawn(TObject* Sender, TCanvas* Canvas, const TRect& Rect, TDrawStates State, Integer Line,
                   Integer Column, const std::string& Text, bool& Handled)
        {
            // Notes whether the canvas font is bold as the before-draw call for a run arrives,
            // then records the piece through the fixture.
            if (State.Contains(dsBeforeDraw) && State.Contains(dsTextRun))
                Bold->push_back(Canvas->GetFont()->GetStyle().Contains(fsBold));
            Fixture->Drawn(Sender, Canvas, Rect, State, Line, Column, Text, Handled);
        }
    } recorder{this, &bold};
    Memo->OnCustomDraw = TCustomDrawEvent::Bind<&BoldRecorder::Drawn>(&recorder);
    Paint();
    std::vector<TDrawnPiece> before;
    // A containment match, not an exact one, so the selected run's before-draw piece is counted
    // too.
    for (const TDrawnPiece& p : Pieces)
        if ((p.State & TextBefore) == TextBefore)
            before.push_back(p);
    struct Expect {
        const char* Text;
        TColor Font, Back;
        bool Bold;
    };
    // Each before-draw call already sees its run's own colours and bold state: style 3's blue and
    // bold, plain black, then the selection's yellow on navy.
    const Expect rows[] = {
        {"abcd", clBlue, clWhite, true},
        {"efgh", clBlack, clWhite, false},
        {"ijk", clYellow, clNavy, false},
    };
    ASSERT_EQ(before.size(), std::size(rows));
    ASSERT_EQ(bold.size(), std::size(rows));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].Text, rows[i].Text);
        EXPECT_EQ(before[i].FontColor, rows[i].Font) << rows[i].Text;
        EXPECT_EQ(before[i].BackColor, rows[i].Back) << rows[i].Text;
        EXPECT_EQ(bold[i], rows[i].Bold) << rows[i].Text;
    }
}

TEST_F(PaintFixture, RepaintLinesInvalidatesTheBandOfTheLines)
{
    Form->SetBounds(0, 0, 420, 320);
    Form->Show();
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line\r\n";
    Memo->GetLines()->SetText(text);
    const HWND wnd = Memo->GetHandle();
    const Integer h = Memo->GetLineHeight();
    struct Row {
        Integer First, Last;
        bool Force;
        TRect Band;
    };
    const Row rows[] = {
        {5, -MaxInt, false, {0, 5 * h, 400, 300}},
        {2, 3, false, {0, 2 * h, 400, 4 * h}},
        {5, -MaxInt, true, {}},
        {200, 210, false, {}},
    };
    for (const Row& r : rows) {
        // Clears the update region first, so GetUpdateRect sees only what this RepaintLines call
        // invalidated.
        ValidateRect(wnd, nullptr);
        Memo->RepaintLines(r.First, r.Last, r.Force);
        TRect band;
        GetUpdateRect(wnd, band);
        EXPECT_EQ(band, r.Band) << r.First << ".." << r.Last;
    }
}

TEST_F(PaintFixture, MarginSeparatorsAndBookmarkTriangles)
{
    Memo->GetLines()->SetText("first line\r\nsecond line\r\nthird");
    Memo->SetMarginPos(20);
    Memo->GetMarginPen()->SetColor(clRed);
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moDrawMargin, moDrawLineBookmarks});
    Memo->SetLineBookmarkColor(clBlue);
    TCustomMemoSource* source = Memo->GetTextSource();
    source->SetCursorPos(At(4, 1));
    source->SetBookmark(3);
    Paint();
    const Integer w = Memo->GetCharWidth(), h = Memo->GetLineHeight();
    // The margin at column 20 is red on every row, including the short third line.
    EXPECT_EQ(Pixel(20 * w, h / 2), clRed);
    EXPECT_EQ(Pixel(20 * w, 2 * h + h / 2), clRed);
    // The triangle: base corners on the row's last pixel row, tip above.
    const Integer px = 4 * w, base = h + h - 1, tip = h + h - h / 4 - 1;
    EXPECT_EQ(Pixel(px, base), clBlue);
    EXPECT_EQ(Pixel(px - h / 4, base), clBlue);
    EXPECT_EQ(Pixel(px + h / 4, base), clBlue);
    EXPECT_EQ(Pixel(px, tip), clBlue);
    // Two rows above the tip and one pixel past the base's end are not blue, which bounds the
    // triangle.
    EXPECT_NE(Pixel(px, tip - 2), clBlue);
    EXPECT_NE(Pixel(px + h / 4 + 1, base), clBlue);

    // A separator under every line, over the marks.
    Memo->GetLineSeparator()->GetPen()->SetColor(clGreen);
    // Each separator is drawn on a row's last pixel row (h - 1, 2h - 1), over the triangle base,
    // while the row above is left alone.
    Memo->GetLineSeparator()->SetOptions(TSeparatorOptions{moDrawLineSeparator});
    Paint();
    EXPECT_EQ(Pixel(30 * w, h - 1), clGreen);
    EXPECT_EQ(Pixel(px, 2 * h - 1), clGreen);
    EXPECT_EQ(Pixel(30 * w, h - 2), clWhite);
    EXPECT_EQ(Pixel(px, base - 1), clBlue);
}

TEST_F(PaintFixture, ABackgroundPictureShowsWhereTheMemoColourWouldBe)
{
    Memo->GetLines()->SetText("over a picture");
    // The same colour at both ends gives a flat red gradient, so every pixel of it is red.
    Memo->GetMemoBackground()->SetGradientBeginColor(clRed);
    Memo->GetMemoBackground()->SetGradientEndColor(clRed);
    Memo->GetMemoBackground()->SetBkgndOption(boHorzGradient);
    ASSERT_TRUE(Memo->GetMemoBackground()->HasBackground());
    Record();
    Paint();
    // The picture shows both below the text and beside it on the text row, and the run is still
    // drawn.
    EXPECT_EQ(Pixel(300, 100), clRed);
    EXPECT_EQ(Pixel(300, 2), clRed);
    EXPECT_EQ(Runs(TextAfter).size(), 1u);
    // With boNone the memo colour shows again.
    Memo->GetMemoBackground()->SetBkgndOption(boNone);
    Paint();
    EXPECT_EQ(Pixel(300, 100), clWhite);
}

TEST_F(PaintFixture, BadInputPaintsWithoutCrashing)
{
    Record();
    // Every byte but the line breaks is drawn as a glyph of one run.
    std::string bytes;
    // All 256 byte values except CR and LF, so the text stays one line.
    for (int c = 0; c < 256; ++c)
        if (c != '\r' && c != '\n')
            bytes += char(c);
    Memo->SetBounds(0, 0, 2200, 60);
    Memo->GetLines()->SetText(bytes);
    ASSERT_EQ(Memo->GetLines()->GetCount(), 1);
    Paint();
    ASSERT_EQ(Runs(TextAfter).size(), 1u);
    // Tabs stand expanded to their blanks.
    EXPECT_EQ(Runs(TextAfter)[0].Text, Memo->GetTextSource()->GetDisplayText(0));
    // A 1 MB line, scrolled to its end, in both modes.
    Memo->SetBounds(0, 0, 400, 300);
    Memo->GetLines()->SetText(std::string(1 << 20, 'm'));
    for (bool mono : {true, false}) {
        Memo->SetUseMonoFont(mono);
        // Scrolls to 20 columns before the end of the 1 MB line, so painting starts deep inside
        // it.
        Memo->SetLeftColumn((1 << 20) - 20);
        Paint();
        EXPECT_FALSE(Runs(TextAfter).empty()) << mono;
        Memo->SetWordWrap(true);
        Paint();
        EXPECT_GE(Runs(TextAfter).size(), 1u) << mono;
        Memo->SetWordWrap(false);
    }
    // No lines; clients of 0 x 0 and 1 x 1; a size-1 font; an unknown face.
    Memo->SetUseMonoFont(true);
    Memo->GetLines()->Clear();
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moDrawSpecialSymbols});
    Paint();
    // With no lines, the end-of-file mark from moDrawSpecialSymbols is the only run.
    EXPECT_EQ(Runs(TextAfter).size(), 1u);  // the end-of-file mark
    Memo->GetLines()->SetText("x");
    for (int size : {0, 1}) {
        // 0 x 0 and 1 x 1 clients are painted with no check on the result beyond returning.
        Memo->SetBounds(0, 0, size, size);
        Paint();
    }
    Memo->SetBounds(0, 0, 100, 100);
    Memo->GetFont()->SetSize(1);
    Memo->GetFont()->SetName("No Such Face");
    // An unknown face at size 1 still gives a line height and a character width of at least one
    // pixel.
    EXPECT_GE(Memo->GetLineHeight(), 1);
    EXPECT_GE(Memo->GetCharWidth(), 1);
    Paint();
    EXPECT_FALSE(Runs(TextAfter).empty());
}

namespace {

// The first four characters of every line in style 3, the rest in style 0.
class TFourThenPlain : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    Integer ParseLine(std::string_view Text, Integer State, std::string& ColorS) override
    {
        // The colour string is sized to the text and zeroed, so characters past the fourth get
        // style 0.
        ColorS.assign(Text.size(), '\0');
        for (std::size_t i = 0; i < std::min<std::size_t>(4, Text.size()); ++i)
            ColorS[i] = char(3);
        // Returns the incoming state, so one line's parse has no effect on the next.
        return State;
    }
};

class TLimeBackMemo : public TDCMemo {
public:
    using TDCMemo::TDCMemo;
    void DoGetStyleAttributes(Integer Style, TFont** Font, TColor* BackColor) override
    {
        // Style 0 gets a lime background before the base call; the test below expects the run to
        // come out lime.
        if (BackColor && Style == 0)
            *BackColor = clLime;
        TDCMemo::DoGetStyleAttributes(Style, Font, BackColor);
    }
};

} // namespace

TEST_F(PaintFixture, DisabledAndReadOnlyColours)
{
    Memo->GetLines()->SetText("grey text");
    Memo->SetDisabledColor(clGray);
    Memo->SetEnabled(false);
    Record();
    Paint();
    ASSERT_EQ(Runs(TextAfter).size(), 1u);
    // A disabled memo draws its text in DisabledColor.
    EXPECT_EQ(Runs(TextAfter)[0].FontColor, clGray);
    Memo->SetEnabled(true);
    Memo->SetReadOnlyColor(clSilver);
    Memo->SetReadOnly(true);
    Paint();
    // Read-only alone does not change the background; moUseReadOnlyColor is also needed.
    EXPECT_EQ(Pixel(300, 2), clWhite);  // only with the option
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moUseReadOnlyColor});
    Paint();
    EXPECT_EQ(Pixel(300, 2), clSilver);
    // The read-only colour covers the area below the text as well as the text row.
    EXPECT_EQ(Pixel(300, 100), clSilver);
}

TEST_F(PaintFixture, ADerivedControlMayChangeAStylesColours)
{
    // The derived memo gets a parent, bounds and a window handle, and Memo is pointed at it so
    // Record and Paint use it.
    auto* memo = NewObject<TLimeBackMemo>(Form.get());
    memo->SetParent(Form.get());
    memo->SetBounds(0, 0, 200, 100);
    memo->HandleNeeded();
    Memo = memo;
    Memo->GetLines()->SetText("lime");
    // Four style-0 bytes, so the whole word takes the overridden background.
    StyleSetter setter{std::string(4, '\0')};
    Memo->OnCustomString = TCustomStringEvent::Bind<&StyleSetter::Set>(&setter);
    Record();
    Paint();
    ASSERT_EQ(Runs(TextAfter).size(), 1u);
    EXPECT_EQ(Runs(TextAfter)[0].BackColor, clLime);
}

TEST_F(PaintFixture, ProportionalRunsShareTheRowsBaseline)
{
    TFourThenPlain parser{nullptr};
    TTextStyles* styles = Memo->GetTextStyles();
    // Style 3, used by "BIG " through the parser, gets a 20-point font, larger than style 0's.
    styles->GetItem(3)->GetFont()->SetSize(20);
    Memo->SetUseMonoFont(false);
    Memo->SetSyntaxParser(&parser);
    Memo->GetLines()->SetText("BIG small\r\nnext");
    Record();
    Paint();
    const auto runs = Runs(TextAfter);
    ASSERT_GE(runs.size(), 2u);
    ASSERT_EQ(runs[0].Text, "BIG ");
    const Integer bigAscent = GetCachedFontMetrics(styles->GetItem(3)->GetFont()->GetHandle())->Ascent;
    const Integer smallAscent = GetCachedFontMetrics(Memo->GetStyleFont(0)->GetHandle())->Ascent;
    ASSERT_GT(bigAscent, smallAscent);
    EXPECT_EQ(runs[0].Rect.Top, 0);
    // The runs line up on a shared baseline: the big run starts at the row top and the small run
    // starts lower by the difference in ascent.
    EXPECT_EQ(runs[0].Rect.Top + bigAscent, runs[1].Rect.Top + smallAscent);
    EXPECT_EQ(Memo->GetLineExtent(0), bigAscent);
    const auto next = std::ranges::find_if(runs, [](const TDrawnPiece& p) { return p.Line == 1; });
    ASSERT_NE(next, runs.end());
    // The next line starts at row 0's height, which is at least the tall run's height.
    EXPECT_EQ(next->Rect.Top, Memo->GetRowHeight(0));
    EXPECT_GE(Memo->GetRowHeight(0), runs[0].Rect.Height());
    // Detaches the local parser before it goes out of scope.
    Memo->SetSyntaxParser(nullptr);
}

// The cursor-line highlight follows the cursor on the window itself: the
// row it leaves and the row it reaches are both painted again.
TEST_F(PaintFixture, MovingTheCursorRepaintsTheOldAndNewHighlightRows)
{
    Form->SetBounds(0, 0, 420, 320);
    Form->Show();
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "line\r\n";
    Memo->GetLines()->SetText(text);
    Memo->GetLineHighlight()->GetBrush()->SetColor(clYellow);
    Memo->GetLineHighlight()->GetPen()->SetColor(clYellow);
    Memo->GetLineHighlight()->SetVisible(true);
    Memo->SetFocus();
    ASSERT_TRUE(Memo->Focused());
    TCustomMemoSource* source = Memo->GetTextSource();
    const Integer h = Memo->GetLineHeight();
    // Reads the colour on the window itself, 300 pixels in and halfway down the given row.
    const auto shown = [&](Integer Row) {
        const HDC dc = GetDC(Memo->GetHandle());
        const COLORREF c = GetPixel(dc, 300, Row * h + h / 2);
        ReleaseDC(Memo->GetHandle(), dc);
        return static_cast<TColor>(c);
    };
    source->SetCursorPos(At(0, 2));
    // One full paint first, so the starting highlight on row 2 is on screen.
    Memo->Invalidate();
    Memo->Update();
    ASSERT_EQ(shown(2), clYellow);
    ASSERT_EQ(shown(5), clWhite);
    // The caret moves down several rows, then up one, then far down; after each Update only the
    // old and new rows change.
    for (const Integer line : {5, 4, 12}) {
        const Integer from = source->GetCursor().Line;
        source->SetCursorPos(At(0, line));
        Memo->Update();
        EXPECT_EQ(shown(from), clWhite) << "the row the cursor left, " << from;
        EXPECT_EQ(shown(line), clYellow) << "the row it reached, " << line;
    }
}

// The highlight's pen draws a line at the row's foot, one at its head
// with the double shape, and with a 2-pixel pen a second line beside each
// (a 2-pixel line at y covers y - 1 and y); no line leaves the row.
TEST_F(PaintFixture, TheLineHighlightsPenShapes)
{
    Form->Show();
    Memo->GetLines()->SetText("first\r\nsecond\r\nthird");
    Memo->GetLineHighlight()->GetBrush()->SetColor(clYellow);
    Memo->GetLineHighlight()->GetPen()->SetColor(clRed);
    Memo->GetLineHighlight()->SetVisible(true);
    Memo->SetFocus();
    ASSERT_TRUE(Memo->Focused());
    Memo->GetTextSource()->SetCursorPos(At(0, 1));
    const Integer h = Memo->GetLineHeight();
    struct Row {
        TShapeHighlightType Shape;
        int PenWidth;
        std::vector<Integer> Red;  // pixel rows of the highlighted row, from its top
    };
    // A one-pixel pen draws on the row's last pixel row, plus row 0 with the double shape. A
    // two-pixel pen also draws h - 3 at the foot and row 1 at the head.
    const Row rows[] = {
        {shSingleLine, 1, {h - 1}},
        {shDoubleLine, 1, {0, h - 1}},
        {shSingleLine, 2, {h - 3, h - 2, h - 1}},
        {shDoubleLine, 2, {0, 1, h - 3, h - 2, h - 1}},
    };
    for (const Row& r : rows) {
        Memo->GetLineHighlight()->SetShape(r.Shape);
        Memo->GetLineHighlight()->GetPen()->SetWidth(r.PenWidth);
        Paint();
        for (Integer y = 0; y < h; ++y) {
            const bool red = std::ranges::find(r.Red, y) != r.Red.end();
            EXPECT_EQ(Pixel(300, h + y), red ? clRed : clYellow)
                << "shape " << int(r.Shape) << ", pen " << r.PenWidth << ", pixel row " << y;
        }
        // The pen never reaches past the highlighted row into the rows above or below.
        EXPECT_EQ(Pixel(300, h - 1), clWhite) << "the row above is untouched, pen " << r.PenWidth;
        EXPECT_EQ(Pixel(300, 2 * h), clWhite) << "the row below is untouched";
    }
}

// With moSelectOnlyText a stream selection colours only its characters,
// not the area right of a line's end; a column block still colours it.
TEST_F(PaintFixture, SelectOnlyTextLeavesTheRowEndsOfAStreamSelection)
{
    Memo->GetLines()->SetText("ab\r\ncd\r\nef");
    Memo->SetSelBackColor(clNavy);
    TCustomMemoSource* source = Memo->GetTextSource();
    const Integer w = Memo->GetCharWidth();
    const Integer beyond = 5 * w + 1;  // right of "ab", inside the column block
    struct Row {
        TSelectionType Type;
        bool OnlyText;
        TColor RowEnd;
    };
    const Row rows[] = {
        {stStream, false, clNavy},
        {stStream, true, clWhite},
        {stBlock, true, clNavy},
    };
    for (const Row& r : rows) {
        // Both selection types span from 1,0 to 8,1, so only the type and the option change the
        // row end's colour.
        source->SetSelection(r.Type, At(1, 0), At(8, 1));
        TMemoOptions options = Memo->GetOptions();
        if (r.OnlyText)
            options.Include(moSelectOnlyText);
        else
            options.Exclude(moSelectOnlyText);
        Memo->SetOptions(options);
        Paint();
        EXPECT_EQ(Pixel(w + 1, 0), clNavy) << "the selected character, type " << int(r.Type);
        EXPECT_EQ(Pixel(beyond, 0), r.RowEnd) << "type " << int(r.Type) << ", only text " << r.OnlyText;
    }
}

// The collapse column: a button with a minus on an expanded block's
// header, a plus on a collapsed one's, the memo colour beside other lines,
// and a collapsed block's children take no row.
TEST_F(PaintFixture, CollapseButtonsShowEachBlocksState)
{
    Memo->GetLines()->SetText("open\r\n  inside\r\nshut\r\n  hidden\r\nplain");
    TCustomMemoSource* source = Memo->GetTextSource();
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moHideInvisibleLines});
    source->SetBlockState(0, lbExpanded);
    source->MakeBlockChild(1);
    source->SetBlockState(2, lbCollapsed);
    source->MakeBlockChild(3);
    ASSERT_TRUE(Memo->HasCollapseColumn());
    ASSERT_FALSE(source->IsLineVisible(3));
    Record();
    Paint();
    const Integer h = Memo->GetLineHeight();
    const Integer tl = Memo->GetTextLeft();
    ASSERT_GE(tl, h);
    // Where DrawOutlineButton puts the sign in a cell of size h.
    const Integer inset = h <= 16 ? h / 8 : std::max((h - 16) / 2, h / 8);
    const Integer width = h - 2 * inset;
    const Integer side = width <= 4 ? 1 : width <= 6 ? 3 : 5;
    const Integer left = tl - h + inset + (width - side) / 2;
    const Integer offset = inset + (width - side) / 2;
    // The bar pixel is the sign's vertical centre line at its top. The dash pixel is the left end
    // of its horizontal stroke.
    const auto bar = [&](Integer Row) { return Pixel(left + side / 2, Row * h + offset); };
    const auto dash = [&](Integer Row) { return Pixel(left, Row * h + offset + side / 2); };
    struct Row {
        Integer Row;
        TColor Dash, Bar;
    };
    // An expanded header shows only the dash (a minus), a collapsed one both strokes (a plus).
    // Rows without a header show the memo's white.
    const Row rows[] = {
        {0, clBlack, TColor(ColorToRGB(clBtnFace))},  // expanded: minus, on the button
        {1, clWhite, clWhite},    // a child: no button
        {2, clBlack, clBlack},    // collapsed: plus
        {3, clWhite, clWhite},    // "plain", right after the hidden child
    };
    for (const Row& r : rows) {
        EXPECT_EQ(dash(r.Row), r.Dash) << "row " << r.Row;
        EXPECT_EQ(bar(r.Row), r.Bar) << "row " << r.Row;
    }
    std::vector<Integer> lines;
    for (const TDrawnPiece& p : Runs(TextAfter))
        lines.push_back(p.Line);
    EXPECT_EQ(lines, (std::vector<Integer>{0, 1, 2, 4}));
}

// Upper case is the code page's, whatever the process locale says: accented
// letters and the letters above 0x80 get their capitals too.
TEST_F(PaintFixture, AnUpperCasedStyleDrawsTheCodePagesCapitals)
{
    Memo->GetTextStyles()->GetItem(3)->SetUpperCase(true);
    // Style 3, set to upper case, covers all four bytes of the line.
    StyleSetter setter{std::string(4, char(3))};
    Memo->OnCustomString = TCustomStringEvent::Bind<&StyleSetter::Set>(&setter);
    Memo->GetLines()->SetText("\xE9t\xFF\x9A");
    Record();
    Paint();
    // Each byte, including those above 0x80, comes out as the code page's capital.
    EXPECT_EQ(TextsOf(Runs(TextAfter)), (std::vector<std::string>{"\xC9T\x9F\x8A"}));
}
