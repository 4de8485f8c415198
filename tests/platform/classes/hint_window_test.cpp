/*
 * Tests the hint window: laying out hint text into runs, where text between tildes is bold and
 * line ends start new lines, and what is painted. It also checks that the window is shown topmost
 * without taking activation or focus, that it is moved onto the screen, its colours and border,
 * and the size CalcHintRect gives. Width measures text in the hint's own font, and PaintedTexts
 * turns the draw log of one WM_PAINT into "text weight" strings.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/bitmap.h"
#include "platform/classes/hint_window.h"
#include "platform/classes/screen.h"
#include "platform/classes/text_measure.h"
#include "platform/system/bitmaps.h"
#include "platform/system/dc.h"
#include "platform/system/focus.h"
#include "platform/system/sys_colors.h"
#include "platform/system/window.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_styles.h"

#include <cstdio>

namespace {

struct HintWindow : FormFixture {
    std::unique_ptr<THintWindow> Hint = std::make_unique<THintWindow>(nullptr);

    int Width(const std::string& Text, bool Bold)
    {
        TFont font;
        // A copy is used so that making it bold leaves the hint's own font alone.
        font.Assign(Hint->GetFont());
        if (Bold)
            font.SetStyle(TFontStyles{fsBold});
        return MeasureText(&font, Text, 0, false).cx;
    }

    // "text weight" for each text the window paints.
    std::vector<std::string> PaintedTexts()
    {
        TBitmap bitmap;
        bitmap.SetSize(Hint->GetWidth(), Hint->GetHeight());
        const HDC dc = bitmap.GetCanvas()->GetHandle();
        StartDrawLog(dc);
        Hint->Perform(WM_PAINT, dc, 0);
        std::vector<std::string> texts;
        for (const std::string& line : GetDrawLog(dc)) {
            if (!line.starts_with("text "))
                continue;
            // The text is whatever lies between the first two double quotes of the log line.
            const auto open = line.find('"'), close = line.find('"', open + 1);
            // The weight is the three characters after the last '/' that comes before " color=".
            const auto weight = line.substr(line.rfind('/', line.find(" color=")) + 1, 3);
            texts.push_back(line.substr(open + 1, close - open - 1) + " " + weight);
        }
        return texts;
    }
};

TEST_F(HintWindow, TildesMarkBoldRunsAndLinesBreakAtLineEnds)
{
    const int line = FontLineHeight(Hint->GetFont());
    struct Row {
        std::string Text;
        std::vector<THintRun> Runs;
    };
    // Each run's X is the width of the runs before it on its line. An unclosed tilde makes the
    // rest bold, "&&" is kept as it stands, and both "\r\n" and "\n" end a line, moving Y down one
    // line height.
    const Row rows[] = {
        {"~Line~ 12", {{"Line", true, 0, 0}, {" 12", false, Width("Line", true), 0}}},
        {"a && b", {{"a && b", false, 0, 0}}},
        {"call(~x~, y)", {{"call(", false, 0, 0}, {"x", true, Width("call(", false), 0}, {", y)", false, Width("call(", false) + Width("x", true), 0}}},
        {"open ~to the end", {{"open ", false, 0, 0}, {"to the end", true, Width("open ", false), 0}}},
        {"one\r\n~two~\nthree", {{"one", false, 0, 0}, {"two", true, 0, line}, {"three", false, 0, 2 * line}}},
    };
    for (const Row& row : rows) {
        TSize size;
        const std::vector<THintRun> runs = LayoutHintText(Hint->GetFont(), row.Text, size);
        ASSERT_EQ(runs.size(), row.Runs.size()) << row.Text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].Text, row.Runs[i].Text) << row.Text;
            EXPECT_EQ(runs[i].Bold, row.Runs[i].Bold) << row.Text;
            EXPECT_EQ(runs[i].X, row.Runs[i].X) << row.Text;
            EXPECT_EQ(runs[i].Y, row.Runs[i].Y) << row.Text;
        }
    }
    TSize size;
    LayoutHintText(Hint->GetFont(), "ab\r\n~abcdef~", size);
    // The bold "abcdef" is wider than "ab", so it sets the width.
    EXPECT_EQ(size.cx, Width("abcdef", true)) << "the widest line";
    EXPECT_GE(size.cy, 2 * line);
}

TEST_F(HintWindow, PaintsTheRunsWithoutTildesOrAccelerators)
{
    Hint->ActivateHint(TRect{10, 10, 200, 40}, "~Line~ 12 & more");
    // Bold is painted at weight 700 and normal text at 400. The single '&' is painted as it
    // stands.
    EXPECT_EQ(PaintedTexts(), (std::vector<std::string>{"Line 700", " 12 & more 400"}));
}

TEST_F(HintWindow, ShownTopmostAndHiddenWithoutTouchingTheActivationOrFocus)
{
    // Focus is put in the fixture's edit first, so the checks can see that showing and hiding the
    // hint leave both activation and focus where they were.
    Edit->SetFocus();
    const HWND active = GetActiveWindow();
    Hint->ActivateHint(TRect{50, 60, 150, 80}, "tip");
    UiDriver::Pump();
    const HWND h = Hint->GetHandle();
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_TRUE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_EQ(Hint->GetBoundsRect(), (TRect{50, 60, 150, 84})) << "4 pixels taller than asked";
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_TRUE(Edit->Focused());
    Hint->SetVisible(false);
    UiDriver::Pump();
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_TRUE(Edit->Focused());
}

TEST_F(HintWindow, KeptOnTheScreen)
{
    const int w = Screen->GetWidth(), h = Screen->GetHeight();
    const struct {
        TRect Asked;
        TPoint Placed;
    } rows[] = {
        {{w - 50, h - 10, w + 50, h + 10}, {w - 100, h - 24}},
        {{-30, -5, 70, 15}, {0, 0}},
        {{20, 30, 120, 50}, {20, 30}},
    };
    for (const auto& row : rows) {
        Hint->ActivateHint(row.Asked, "tip");
        EXPECT_EQ((TPoint{Hint->GetLeft(), Hint->GetTop()}), row.Placed);
        EXPECT_EQ(Hint->GetWidth(), 100);
    }
}

TEST_F(HintWindow, HintColourBackgroundAndARaisedBorder)
{
    EXPECT_EQ(Hint->GetColor(), Application->GetHintColor());
    EXPECT_EQ(Hint->GetColor(), clInfoBk);
    Hint->ActivateHint(TRect{40, 40, 140, 60}, "");
    UiDriver::Pump();
    std::vector<std::uint32_t> pixels;
    const HBITMAP shot = CopyWindowBitmap(Hint->GetHandle());
    ASSERT_TRUE(GetBitmapPixels(shot, pixels));
    DeleteObject(shot);
    // The capture is 100 pixels wide and 20 + 4 = 24 high, so (99, 23) is the bottom-right corner.
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * 100 + x]; };
    EXPECT_EQ(at(99, 23), 0x404040u) << "dark shadow at the bottom right";
    const COLORREF light = GetSysColor(COLOR_3DLIGHT);
    // GetSysColor gives 0x00BBGGRR, while the captured pixels are 0x00RRGGBB, so red and blue are
    // swapped before comparing.
    EXPECT_EQ(at(0, 0), (light & 0xFFu) << 16 | (light & 0xFF00u) | (light >> 16 & 0xFFu)) << "light at the top left";
    EXPECT_EQ(at(50, 12), 0xFFFFE1u) << "the info background";
}

TEST_F(HintWindow, CalcHintRectAddsTheMarginAndCapsTheWidth)
{
    const int text = Width("Line", true) + Width(" 12", false);
    // The rect adds 6 pixels to the width of the text and 2 to one line height.
    EXPECT_EQ(Hint->CalcHintRect(1000, "~Line~ 12"), (TRect{0, 0, text + 6, FontLineHeight(Hint->GetFont()) + 2}));
    // The limit of 10 applies to the text, and the 6-pixel margin is added after it: 10 + 6 = 16.
    EXPECT_EQ(Hint->CalcHintRect(10, "~Line~ 12").Right, 16);
}

} // namespace
