/*
 * Tests the bold-marker text helpers and the hint. Text between the first two tildes is measured
 * and drawn in a bold font. Other helpers split columns on '|' and draw from either edge. TDCHint
 * shows a window at a point, sized to its lines and kept inside the monitor that holds the point.
 * A timer runs the hint pause, the hide pause and hiding once the cursor leaves the hint's area.
 * Time and cursor are driven through the UI driver, and monitors are set through SetMonitorLayout.
 */
#include "foundation/bold_text.h"
#include "foundation/dc_hint.h"

#include "platform/classes/application.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/text_measure.h"
#include "platform/system/dc.h"
#include "platform/system/metrics.h"
#include "platform/system/mouse.h"
#include "tests/support/ui/ui_driver.h"

#include <gtest/gtest.h>

#include <memory>

TEST(BoldMarkers, ParseRows)
{
    struct Row {
        const char* Text;
        int Start;
        int Len;
        const char* Clean;
    };
    // Start is the 1-based position of the bold run in the cleaned text, and Len is its length. An
    // unclosed marker runs to the end, for example "rest ~is bold" gives 6 and 7. No markers gives
    // 0 and 0.
    const Row rows[] = {
        {"one ~two~ three", 5, 3, "one two three"},
        {"~first~ word", 1, 5, "first word"},
        {"rest ~is bold", 6, 7, "rest is bold"},
        {"plain", 0, 0, "plain"},
        {"a~~b", 2, 0, "ab"},
        {"~a~b~c", 1, 1, "ab~c"},  // only the first two markers count
    };
    for (const Row& r : rows) {
        int start = -1, len = -1;
        std::string clean;
        ParseBoldMarkers(r.Text, start, len, clean);
        EXPECT_EQ(start, r.Start) << r.Text;
        EXPECT_EQ(len, r.Len) << r.Text;
        EXPECT_EQ(clean, r.Clean) << r.Text;
    }
}

TEST(BoldMarkers, ColumnsAndMeasuring)
{
    std::size_t pos = 0;
    std::string part;
    // Each call returns the text before the next '|' and moves pos past it. Once the text is used
    // up, part is empty and pos equals the length, 6.
    NextColumnText("ab|cd|", pos, part);
    EXPECT_EQ(part, "ab");
    NextColumnText("ab|cd|", pos, part);
    EXPECT_EQ(part, "cd");
    NextColumnText("ab|cd|", pos, part);
    EXPECT_EQ(part, "");
    EXPECT_EQ(pos, 6u);

    TBitmap bitmap;
    bitmap.SetSize(10, 10);
    TCanvas* canvas = bitmap.GetCanvas();
    TFont font, bold;
    font.SetName("Arial");
    bold.Assign(&font);
    bold.SetStyle(TFontStyles{fsBold});
    // An empty string measures zero wide.
    EXPECT_EQ(TextExtent(canvas, "").cx, 0);
    const TSize plain = MeasureBoldText(canvas, &font, &font, "ab ~cd~ ef");
    const TSize marked = MeasureBoldText(canvas, &font, &bold, "ab ~cd~ ef");
    // With the same font for both parts, removing the markers leaves the plain text width
    // unchanged.
    EXPECT_EQ(plain.cx, MeasureText(&font, "ab cd ef", 0, false).cx);
    canvas->SetFont(&bold);
    const int boldWidth = canvas->TextWidth("cd");
    canvas->SetFont(&font);
    // The marked width is the sum of its three runs, and only the middle one is measured in bold.
    EXPECT_EQ(marked.cx, canvas->TextWidth("ab ") + boldWidth + canvas->TextWidth(" ef"));
    EXPECT_GT(boldWidth, canvas->TextWidth("cd"));
}

namespace {

class HintTest : public testing::Test {
protected:
    void SetUp() override
    {
        // An empty layout resets the monitors, and the cursor starts at (100,100) for every test.
        SetMonitorLayout({});
        SetCursorPos(100, 100);
        hint = std::make_unique<TDCHint>(nullptr);
        // Counts every change of visibility, so each show and each hide can be checked.
        hint->OnVisibleChanged = TNotifyEvent::Bind<&HintTest::Changed>(this);
    }
    void TearDown() override
    {
        hint.reset();
        SetMonitorLayout({});
    }
    void Changed(TObject*) { ++changes; }

    std::unique_ptr<TDCHint> hint;
    int changes = 0;
};

} // namespace

TEST_F(HintTest, ShowsAtAPointAndAnEmptyTextCancels)
{
    hint->ShowHintAt(TPoint{90, 110}, "Line ~12~");
    TDCHintWindow* window = hint->GetHintWindow();
    ASSERT_TRUE(hint->GetVisible());
    EXPECT_EQ(changes, 1);
    // Right after an immediate show the state reads 0, and the timer runs while the hint is up.
    EXPECT_EQ(hint->GetState(), 0);
    EXPECT_TRUE(hint->GetTimerEnabled());
    const TSize size = MeasureBoldText(window->GetCanvas(), window->GetFont(), window->GetBoldFont(), "Line ~12~");
    // The hint rectangle is 8 wider than the measured text and exactly its height, while the
    // window is 4 taller than the text.
    EXPECT_EQ(hint->GetHintRect(), (TRect{90, 110, 90 + size.cx + 8, 110 + size.cy}));
    EXPECT_EQ(window->GetLeft(), 90);
    EXPECT_EQ(window->GetTop(), 110);
    EXPECT_EQ(window->GetHeight(), size.cy + 4);

    // Empty text hides the hint, stops the timer and fires the change event a second time.
    hint->ShowHintAt(TPoint{90, 110}, "");
    EXPECT_FALSE(hint->GetVisible());
    EXPECT_FALSE(hint->GetTimerEnabled());
    EXPECT_EQ(changes, 2);
}

TEST_F(HintTest, TwoLinesSizeTheWindowAndACaptionChangeResizesIt)
{
    TDCHintWindow* window = hint->GetHintWindow();
    hint->ShowHintAt(TPoint{50, 110}, "short\r\na ~much~ longer line");
    ASSERT_TRUE(hint->GetVisible());
    const TSize wide = MeasureBoldText(window->GetCanvas(), window->GetFont(), window->GetBoldFont(),
                                       "a ~much~ longer line");
    const int lineHeight = FontLineHeight(window->GetFont());
    // With two lines, the window is the widest line plus 16 wide and the line height times the
    // count plus 4 high.
    EXPECT_EQ(window->GetWidth(), wide.cx + 16);
    EXPECT_EQ(window->GetHeight(), 2 * lineHeight + 4);
    ASSERT_EQ(window->GetLines().size(), 2u);

    hint->CancelHint();
    // Before the second show, the cursor is put back inside the area the hint will cover.
    SetCursorPos(52, 112);
    hint->ShowHintAt(TPoint{50, 110}, "one\r\ntwo\r\nthree");
    EXPECT_EQ(window->GetHeight(), 3 * lineHeight + 4);
    EXPECT_EQ(hint->GetHintRect().Height(), 3 * lineHeight);

    // Changing the caption of a shown hint resizes it to the single new line plus 4 each way.
    hint->SetCaption("x");
    const TSize one = MeasureBoldText(window->GetCanvas(), window->GetFont(), window->GetBoldFont(), "x");
    EXPECT_EQ(window->GetWidth(), one.cx + 4);
    EXPECT_EQ(window->GetHeight(), one.cy + 4);
}

TEST_F(HintTest, TheTimerHidesWhenTheMouseLeavesTheArea)
{
    hint->ShowHintAt(TPoint{90, 110}, "text");
    ASSERT_TRUE(hint->GetVisible());
    // Above the rectangle by less than its height is still inside.
    SetCursorPos(95, 110 - (hint->GetHintRect().Height() - 1));
    UiDriver::AdvanceTime(50);
    EXPECT_TRUE(hint->GetVisible());
    SetCursorPos(10, 10);
    UiDriver::AdvanceTime(50);
    EXPECT_FALSE(hint->GetVisible());
    // Once the timer has hidden the hint, the state reads 1 and the timer stops on the following
    // tick.
    EXPECT_EQ(hint->GetState(), 1);
    UiDriver::AdvanceTime(50);
    EXPECT_FALSE(hint->GetTimerEnabled());
}

TEST_F(HintTest, WithoutAutoHideItStaysAndNotImmediateWaitsForThePause)
{
    hint->SetAutoHide(false);
    hint->SetImmediate(false);
    Application->SetHintPause(200);
    hint->ShowHintAt(TPoint{90, 110}, "text");
    // State 2 is the wait for the 200 ms pause: the hint is still hidden at 150 ms and shown by
    // 250 ms.
    EXPECT_EQ(hint->GetState(), 2);
    UiDriver::AdvanceTime(150);
    EXPECT_FALSE(hint->GetVisible());
    UiDriver::AdvanceTime(100);
    EXPECT_TRUE(hint->GetVisible());
    SetCursorPos(1000, 900);
    UiDriver::AdvanceTime(Application->GetHintHidePause() + 500);
    EXPECT_TRUE(hint->GetVisible());
    // The application object is shared, so its hint pause is reset here rather than leaking 200
    // into later tests.
    Application->SetHintPause(500);
}

TEST_F(HintTest, AutoHideEndsAfterTheHidePause)
{
    hint->ShowHintAt(TPoint{90, 90}, "text");
    ASSERT_TRUE(hint->GetVisible());
    // At exactly the hide pause the hint is still shown, and 100 ms later it is gone.
    UiDriver::AdvanceTime(Application->GetHintHidePause());
    EXPECT_TRUE(hint->GetVisible());
    UiDriver::AdvanceTime(100);
    EXPECT_FALSE(hint->GetVisible());
}

TEST_F(HintTest, ClampedInsideTheMonitorOfItsPoint)
{
    // Two monitors are set up. The first has a work area 40 pixels shorter than its bounds, and
    // the second's work area equals its bounds.
    SetMonitorLayout({TMonitorLayout{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}},
                      TMonitorLayout{TRect{1920, 0, 3200, 1024}, TRect{1920, 0, 3200, 1024}}});
    hint->SetAutoHide(false);
    hint->ShowHintAt(TPoint{3190, 1015}, "a hint near the corner");
    TDCHintWindow* window = hint->GetHintWindow();
    ASSERT_TRUE(hint->GetVisible());
    // A point near the second monitor's corner pushes the window back so its right and bottom
    // edges meet 3200 and 1024.
    EXPECT_EQ(window->GetLeft() + window->GetWidth(), 3200);
    EXPECT_EQ(window->GetTop() + window->GetHeight(), 1024);

    hint->CancelHint();
    hint->ShowHintAt(TPoint{-40, -5}, "left of everything");
    ASSERT_TRUE(hint->GetVisible());
    // A point left of and above every monitor is clamped to the top-left corner at (0,0).
    EXPECT_EQ(window->GetLeft(), 0);
    EXPECT_EQ(window->GetTop(), 0);
}

namespace {

struct TPaintedText {
    std::string Text;
    int X;
    bool Bold;
};

// The texts drawn on a logged bitmap, with their origin and weight.
std::vector<TPaintedText> Painted(HDC Dc)
{
    // Keeps only "text" entries of the draw log. It reads the x number that follows "text ", the
    // quoted string, and a weight of 700 as bold.
    std::vector<TPaintedText> texts;
    for (const std::string& line : GetDrawLog(Dc)) {
        if (!line.starts_with("text "))
            continue;
        const auto open = line.find('"'), close = line.find('"', open + 1);
        const int x = std::stoi(line.substr(5));
        // The weight is the three characters after the last '/' that comes before " color=".
        const auto weight = line.substr(line.rfind('/', line.find(" color=")) + 1, 3);
        texts.push_back(TPaintedText{line.substr(open + 1, close - open - 1), x, weight == "700"});
    }
    return texts;
}

} // namespace

TEST(BoldMarkers, DrawnLeftToRightOrFromTheRightEdge)
{
    TBitmap bitmap;
    bitmap.SetSize(300, 20);
    TCanvas* canvas = bitmap.GetCanvas();
    TFont font, bold;
    font.SetName("Arial");
    bold.Assign(&font);
    bold.SetStyle(TFontStyles{fsBold});
    canvas->SetFont(&font);
    const int before = canvas->TextWidth("ab ");
    const int after = canvas->TextWidth(" ef");
    canvas->SetFont(&bold);
    const int middle = canvas->TextWidth("cd");
    canvas->SetFont(&font);

    int start = 0, len = 0;
    std::string clean;
    ParseBoldMarkers("ab ~cd~ ef", start, len, clean);
    const HDC dc = canvas->GetHandle();
    StartDrawLog(dc);
    // Mode 0 draws the three runs left to right from the rectangle's left edge at 10.
    DrawBoldText(canvas, &font, &bold, 0, len, start, clean, TRect{10, 0, 290, 20});
    std::vector<TPaintedText> left = Painted(dc);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].Text, "ab ");
    EXPECT_EQ(left[0].X, 10);
    EXPECT_EQ(left[1].Text, "cd");
    EXPECT_TRUE(left[1].Bold);
    EXPECT_EQ(left[1].X, 10 + before);
    EXPECT_EQ(left[2].X, 10 + before + middle);
    EXPECT_FALSE(left[2].Bold);

    TBitmap other;
    other.SetSize(300, 20);
    const HDC dc2 = other.GetCanvas()->GetHandle();
    StartDrawLog(dc2);
    // Mode 1 starts at the right edge, 290, so the runs come out last first and each is placed to
    // the left of the one before.
    DrawBoldText(other.GetCanvas(), &font, &bold, 1, len, start, clean, TRect{10, 0, 290, 20});
    std::vector<TPaintedText> right = Painted(dc2);
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(right[0].Text, " ef");
    EXPECT_EQ(right[0].X, 290 - after);
    EXPECT_EQ(right[1].X, 290 - after - middle);
    EXPECT_EQ(right[2].X, 290 - after - middle - before);
    // After drawing, the canvas font goes back to the plain style.
    EXPECT_EQ(other.GetCanvas()->GetFont()->GetStyle(), TFontStyles{});
}
