// Proportional measuring has two ways: width tables by style byte, and the
// run routine, which a colour handler forces. Both must answer alike: row
// breaks, row sizes, line heights and measured widths.
#include "editor/dc_memo.h"

#include "foundation/simple_parser.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/form.h"
#include "tests/editor/windowed_memo.h"
#include "textsource/source_strings.h"
#include "textsource/string_item.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Colours each line from a pattern of style digits given for its text;
// unknown lines are style 0.
class TPatternParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    std::map<std::string, std::string, std::less<>> Patterns;
    Integer ParseLine(std::string_view Text, Integer State, std::string& ColorS) override
    {
        ColorS.assign(Text.size(), '\0');
        if (const auto found = Patterns.find(Text); found != Patterns.end())
            for (std::size_t i = 0; i < ColorS.size() && i < found->second.size(); ++i)
                ColorS[i] = static_cast<char>(found->second[i] - '0');
        return State;
    }
};

// Leaves every style as it is; its presence alone sends measuring through
// the run routine.
struct TKeepStyle {
    Integer Calls = 0;
    void Keep(TObject*, TPoint, Integer&) { ++Calls; }
};

struct TRowLook {
    Integer BreakCol, RowWidth, RowHeight, Extent;
    bool operator==(const TRowLook&) const = default;
};

struct MeasureBothWays : testing::Test {
    void SetUp() override
    {
        form = NewWindowedMemo(memo);
        memo->GetFont()->SetName("Arial");
        TTextStyles* styles = memo->GetTextStyles();
        for (Integer i = 1; i <= 6; ++i)
            styles->GetItem(i)->GetFont()->Assign(memo->GetFont());
        styles->GetItem(1)->GetFont()->SetStyle(TFontStyles{fsBold});
        styles->GetItem(2)->GetFont()->SetSize(20);  // taller
        styles->GetItem(3)->SetUpperCase(true);
        styles->GetItem(4)->GetFont()->Assign(styles->GetItem(1)->GetFont());  // looks like 1
        styles->GetItem(5)->GetFont()->SetName("Courier New");
        styles->GetItem(6)->GetFont()->SetSize(250);  // wider than a byte counts
        memo->SetUseMonoFont(false);
        memo->SetSyntaxParser(&parser);
    }
    void TearDown() override
    {
        memo->SetSyntaxParser(nullptr);
        form.reset();
    }

    // Every row of every line, each line's height and extent, and the
    // width of every prefix of the first line.
    std::vector<TRowLook> Rows()
    {
        memo->GetTextSource()->ReparseAll();
        memo->SetWordWrap(false);
        memo->SetWordWrap(true);
        std::vector<TRowLook> rows;
        const Integer count = memo->GetTextSource()->GetLineCount();
        memo->EnsureWrapped(count - 1);
        for (Integer line = 0; line < count; ++line) {
            for (const TWrapEntry& e : memo->GetWrapList().LineEntries(line))
                rows.push_back({e.BreakCol, e.RowWidth, e.RowHeight, e.RowExtent});
            if (const TWrapEntry* last = memo->GetWrapList().LastRowOf(line))
                rows.push_back({last->BreakCol, last->RowWidth, last->RowHeight, last->RowExtent});
            rows.push_back({-1, 0, memo->GetRowHeight(line), memo->GetLineExtent(line)});
        }
        std::string_view text, colors;
        memo->GetLineText(0, text, colors);
        for (Integer start = 0; start < Integer(text.size()); start += 3)
            for (Integer n = 0; start + n <= Integer(text.size()) + 1; n += 5) {
                TPoint size;
                Integer extent = 0;
                memo->MeasureText(text, colors, size, extent, n, start);
                rows.push_back({start * 1000 + n, size.X, size.Y, extent});
            }
        return rows;
    }
    void Expect(const std::string& Text, const std::string& Pattern, std::initializer_list<int> Widths)
    {
        parser.Patterns[Text] = Pattern;
        memo->GetLines()->SetText(Text + "\r\nplain second line that wraps too");
        for (const int width : Widths) {
            memo->SetBounds(0, 0, width, 300);
            memo->OnGetColorStyle = {};
            const std::vector<TRowLook> fast = Rows();
            memo->OnGetColorStyle = TGetColorStyleEvent::Bind<&TKeepStyle::Keep>(&keep);
            keep.Calls = 0;
            const std::vector<TRowLook> runs = Rows();
            // Text without colours never asks the handler, but its
            // presence still sends measuring through the runs.
            if (memo->GetSyntaxParser()) {
                ASSERT_GT(keep.Calls, 0) << "the run routine was not used";
            }
            EXPECT_EQ(fast, runs) << Text << " at width " << width;
            EXPECT_GT(fast.size(), 3u);
        }
    }

    std::unique_ptr<TForm> form;
    TDCMemo* memo = nullptr;
    TPatternParser parser{nullptr};
    TKeepStyle keep;
};

// Words of one to forty letters, each letter its own, with now and then a
// character from the upper half of the code page.
std::string WordsOfEveryLength()
{
    std::string text;
    for (int length = 1; length <= 40; ++length) {
        for (int i = 0; i < length; ++i)
            text += static_cast<char>(i % 7 == 6 ? 0xC0 + i : 'a' + (i + length) % 26);
        text += length % 3 == 0 ? "; " : " ";
    }
    return text;
}

// A text to measure both ways at one width, a test of its own: the text is
// wrapped both ways there, with every prefix of it measured.
struct TMeasureCase {
    const char* What;
    std::string Text;
    std::string Pattern;
    int Width = 0;
    friend void PrintTo(const TMeasureCase& c, std::ostream* Out)
    {
        for (const char* p = c.What; *p; ++p)
            *Out << (*p == ' ' ? '_' : *p);
        *Out << "_at_" << c.Width;
    }
};

// Each text at each width.
std::vector<TMeasureCase> MeasureCases()
{
    const std::initializer_list<int> widths{400, 160, 61, 25, 9};
    using Case = TMeasureCase;
    const std::vector<Case> cases{
        {"tabs", "a\tbb\tccc dddd\teeeee ffffff\tg hhh iiii jjjjj kkkkkk", ""},
        {"mixed styles", "entity counter is port ( clk : in std_logic; q : out bit );",
         "111111000000000110000000000000000000000000005555555555500000000000000"},
        {"a style change inside a word", "abcDEFghi jklMNOpqr stuVWXyz abcDEFghi jklMNOpqr",
         "000111000011122200001114400000111000011122200"},
        {"bold against normal", "WWW www WWW www WWW www WWW www WWW www",
         "111000011100001110000111000011100001110000"},
        {"uppercase", "keep this upper and this lower and that upper again",
         "000003333333333300000000000000000000000333333333333"},
        {"a tall font after the break", "short words then BIGWORD and more short words then BIGWORD",
         "00000000000000000222222200000000000000000000000000022222222"},
        {"longer than the window", std::string(300, 'x') + " " + std::string(200, 'm') + " tail", ""},
        // Rows of a long run end at every place within the blocks it is
        // summed by, just before and after word ends.
        {"a long run of words of every length", WordsOfEveryLength(), ""},
        {"a long run after short ones", WordsOfEveryLength(), std::string(7, '1') + "2" + std::string(9, '3') + "40"},
        {"rows of one wide character", "iWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW i",
         "0666666666666666666666666666666666666666666666666666666666666666666666666666666666666600"},
    };
    std::vector<TMeasureCase> atWidths;
    for (const Case& c : cases)
        for (const int width : widths)
            atWidths.push_back({c.What, c.Text, c.Pattern, width});
    return atWidths;
}

struct RowsAndWidths : MeasureBothWays, testing::WithParamInterface<TMeasureCase> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(MeasureBothWays, RowsAndWidths, testing::ValuesIn(MeasureCases()));

TEST_P(RowsAndWidths, Agree)
{
    const TMeasureCase& c = GetParam();
    {
        SCOPED_TRACE(c.What);
        Expect(c.Text, c.Pattern, {c.Width});
    }
}

TEST_F(MeasureBothWays, TextWithoutColoursAgrees)
{
    memo->SetSyntaxParser(nullptr);
    memo->SetHighlightUrls(false);
    Expect("no colours at all here, only the control's own font and its widths", "", {400, 120, 30});
}

// A line that fits the wrap's room is one row, with no pixel to spare too,
// and a pixel less room breaks it, both ways alike. The line lies past what
// turning wrap on parses, so the wrap that reaches it parses it too and
// keeps it whole by the width that parse stored.
TEST_F(MeasureBothWays, ALineJustWithinTheRoomIsOneRow)
{
    const std::string text = "entity counter is port ( clk : in bit );";
    parser.Patterns[text] = "1111110000000001100000000000000000000022";
    constexpr Integer Far = 1000;
    std::string all;
    for (Integer i = 0; i < Far; ++i)
        all += "x\r\n";
    memo->GetLines()->SetText(all + text);
    memo->SetBounds(0, 0, 1000, 300);
    std::string_view shown, colors;
    memo->GetLineText(Far, shown, colors);
    TPoint size;
    Integer extent = 0;
    memo->MeasureText(shown, colors, size, extent, MaxInt, 0);
    const auto room = [&] { return memo->GetWrapRight() - memo->GetTextLeft(); };
    ASSERT_GT(room(), size.X);
    for (const Integer target : {size.X, size.X - 1}) {
        memo->SetBounds(0, 0, memo->GetWidth() + target - room(), 300);
        ASSERT_EQ(room(), target);
        memo->OnGetColorStyle = {};
        const std::vector<TRowLook> fast = Rows();
        EXPECT_EQ(memo->GetWrapList().LineEntries(Far).empty(), target == size.X) << "room " << target;
        memo->OnGetColorStyle = TGetColorStyleEvent::Bind<&TKeepStyle::Keep>(&keep);
        EXPECT_EQ(fast, Rows()) << "room " << target;
    }
}

// Painting a row scrolled sideways sums the widths left of the view from the
// tables instead of cutting them into runs: the picture is the one the run
// routine paints, selection and tall and upper-cased styles included. Each
// left column is a test of its own: a picture is read back pixel by pixel.
struct ARowScrolledSideways : MeasureBothWays, testing::WithParamInterface<Integer> {};

INSTANTIATE_TEST_SUITE_P(MeasureBothWays, ARowScrolledSideways, testing::Values(0, 1, 7, 1490, 1511, 3000));

TEST_P(ARowScrolledSideways, PaintsAsTheRunRoutineDoes)
{
    const std::string text = "entity counter is port ( clk : in std_logic; q : out bit ); abcDEFghi WWW www";
    std::string line, pattern;
    for (int i = 0; i < 40; ++i) {
        line += text;
        pattern += "111111000000000110000000000000000000003333333333500000022222200011100044400001";
    }
    parser.Patterns[line] = pattern;
    memo->GetLines()->SetText(line + "\r\nplain" + "\r\n" + line);
    memo->GetTextSource()->ReparseAll();
    memo->GetTextSource()->SetSelection(stStream, TTextPos{TDisplayColumn(1500), 0}, TTextPos{TDisplayColumn(1530), 2});
    const auto paint = [&] {
        TBitmap picture;
        picture.SetSize(memo->GetClientWidth(), memo->GetClientHeight());
        memo->Perform(WM_PAINT, static_cast<NativeUInt>(picture.GetCanvas()->GetHandle()), 0);
        std::vector<TColor> pixels;
        for (int y = 0; y < memo->GetClientHeight(); ++y)
            for (int x = 0; x < memo->GetClientWidth(); ++x)
                pixels.push_back(picture.GetCanvas()->GetPixel(x, y));
        return pixels;
    };
    {
        const Integer left = GetParam();
        memo->SetLeftColumn(left);
        memo->OnGetColorStyle = {};
        const std::vector<TColor> summed = paint();
        memo->OnGetColorStyle = TGetColorStyleEvent::Bind<&TKeepStyle::Keep>(&keep);
        keep.Calls = 0;
        const std::vector<TColor> cut = paint();
        ASSERT_GT(keep.Calls, 0) << "the run routine was not used";
        EXPECT_TRUE(summed == cut) << "left column " << left;
    }
}

// Both ways measure an upper-cased style's accented letters as the code
// page's capitals, whatever the process locale says.
TEST_F(MeasureBothWays, AnUpperCasedStyleMeasuresTheCodePagesCapitals)
{
    const std::string small(8, '\xE9'), capital(8, '\xC9');
    const auto width = [&](const std::string& Text, char Style) {
        TPoint size;
        Integer extent = 0;
        memo->MeasureText(Text, std::string(Text.size(), Style), size, extent, MaxInt, 0);
        return size.X;
    };
    ASSERT_NE(width(small, 0), width(capital, 0));
    EXPECT_EQ(width(small, 3), width(capital, 0));
    memo->OnGetColorStyle = TGetColorStyleEvent::Bind<&TKeepStyle::Keep>(&keep);
    EXPECT_EQ(width(small, 3), width(capital, 0));
    EXPECT_GT(keep.Calls, 0);
}

namespace {

// A pattern parser that counts the fonts asked of it, and that answers a
// tall font for style 1 once Tall is set, behind the control's back.
class TFontCountingParser : public TPatternParser {
public:
    using TPatternParser::TPatternParser;
    Integer FontCalls = 0;
    TFont* Tall = nullptr;
    TFont* GetFont(Integer Style) override
    {
        ++FontCalls;
        return Style == 1 ? Tall : nullptr;
    }
};

// Each line's height and width from From on as its parse stored them, and
// as measured afresh now.
void ExpectStoredLayoutsFresh(TDCMemo& Memo, Integer From)
{
    for (Integer line = From; line < Memo.GetTextSource()->GetLineCount(); ++line) {
        const TStringItem* item = Memo.GetTextSource()->GetLineItem(line);
        std::string_view text, colors;
        Memo.GetLineText(line, text, colors);
        TPoint size;
        Integer extent = 0;
        Memo.MeasureText(text, colors, size, extent, MaxInt, 0);
        EXPECT_EQ(item->LineWidth(), size.X) << "line " << line;
        EXPECT_EQ(item->LineHeight(), size.Y) << "line " << line;
    }
}

} // namespace

// Opening a file measures each line as it is parsed: the styles' fonts are
// looked up once a parse, not once a line; a later parse looks them up
// again.
TEST_F(MeasureBothWays, AParseResolvesTheStylesOnceForAllItsLines)
{
    TFontCountingParser counting(nullptr);
    const std::string text = "entity counter is port ( clk : in std_logic );";
    counting.Patterns[text] = "111111000000000110000000000000000000000000002222";
    memo->SetSyntaxParser(&counting);
    constexpr Integer Lines = 400;
    std::string all;
    for (Integer i = 0; i < Lines; ++i)
        all += text + "\r\n";
    memo->GetLines()->SetText(all);
    TCustomMemoSource* source = memo->GetTextSource();
    source->ReparseAll();
    counting.FontCalls = 0;
    source->ParseRange(0, Lines / 2 - 1, true);
    EXPECT_GT(counting.FontCalls, 0);
    EXPECT_LE(counting.FontCalls, 6) << "styles resolved again line after line";

    // The second half, parsed after style 1's font changed, is taller.
    TFont tall;
    tall.Assign(memo->GetFont());
    tall.SetSize(30);
    counting.Tall = &tall;
    source->ParseRange(Lines / 2, Lines - 1, true);
    EXPECT_LT(source->GetLineItem(0)->LineHeight(), source->GetLineItem(Lines - 1)->LineHeight());
    ExpectStoredLayoutsFresh(*memo, Lines / 2);
    memo->SetSyntaxParser(nullptr);
}

// The widths a parse stored before a style's font changed behind the
// control's back are not the widths a later wrap measures with: a line that
// fitted its room by them, and no longer does, is broken as a fresh parse
// breaks it.
TEST_F(MeasureBothWays, AWrapBreaksALineWhoseStoredWidthIsFromAnotherFont)
{
    TFontCountingParser changing(nullptr);
    const std::string text = "entity counter is port ( clk : in bit );";
    changing.Patterns[text] = "1111110000000001100000000000000000000022";
    memo->SetSyntaxParser(&changing);
    memo->GetLines()->SetText(text);
    memo->SetBounds(0, 0, 1000, 300);
    TCustomMemoSource* source = memo->GetTextSource();
    source->ReparseAll();
    source->ParseRange(0, 0, true);
    const Integer stored = source->GetLineItem(0)->LineWidth();
    memo->SetBounds(0, 0, memo->GetWidth() + stored - (memo->GetWrapRight() - memo->GetTextLeft()), 300);
    ASSERT_EQ(memo->GetWrapRight() - memo->GetTextLeft(), stored);
    TFont tall;
    tall.Assign(memo->GetFont());
    tall.SetSize(30);
    changing.Tall = &tall;
    const auto breaks = [&] {
        std::vector<Integer> cols;
        for (const TWrapEntry& e : memo->GetWrapList().LineEntries(0))
            cols.push_back(e.BreakCol);
        return cols;
    };
    memo->SetWordWrap(true);
    const std::vector<Integer> wrapped = breaks();
    EXPECT_FALSE(wrapped.empty()) << "kept whole by a width measured in the old font";
    source->ReparseAll();
    memo->SetWordWrap(false);
    memo->SetWordWrap(true);
    EXPECT_EQ(wrapped, breaks());
    memo->SetSyntaxParser(nullptr);
}
