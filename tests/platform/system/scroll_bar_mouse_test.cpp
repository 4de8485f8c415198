// The mouse on a window's own scroll bars: presses on the arrows, the track
// and the thumb send the scroll codes, held presses repeat on the process
// clock, and every action ends with SB_ENDSCROLL.
#include "tests/platform/system/window_recorder.h"

#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "platform/system/keyboard.h"
#include "platform/system/mouse.h"
#include "platform/system/scroll_bars.h"
#include "platform/system/timer.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A 217 x 217 window at screen (100, 100) with both bars over 0..100, a
// page of 10: each bar is 200 long, its arrows 17, its thumb 16 and the
// thumb travels 150 pixels over the 91 positions.
struct BarMouse : testing::Test {
    WindowRecorder Rec;
    HWND Main = Rec.Make(0, TRect{100, 100, 317, 317}, WS_VISIBLE);
    std::vector<std::string> Codes; // "v1" for WM_VSCROLL SB_LINEDOWN, "h8" ...

    void SetUp() override
    {
        for (const int bar : {SB_VERT, SB_HORZ}) {
            SCROLLINFO i;
            i.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            i.nMax = 100;
            i.nPage = 10;
            SetScrollInfo(Main, bar, i, true);
        }
        // Scrolls as a window does: each code moves the position.
        Rec.OnMessage = [this](HWND h, UINT m, WPARAM W, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_VSCROLL && m != WM_HSCROLL)
                return std::nullopt;
            const int bar = m == WM_VSCROLL ? SB_VERT : SB_HORZ;
            const int code = LOWORD(W);
            Codes.push_back((bar == SB_VERT ? "v" : "h") + std::to_string(code));
            SCROLLINFO i;
            i.fMask = SIF_POS | SIF_TRACKPOS;
            GetScrollInfo(h, bar, i);
            const int steps[] = {-1, 1, -10, 10};
            if (code <= SB_PAGEDOWN)
                SetScrollPos(h, bar, i.nPos + steps[code], true);
            else if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION)
                SetScrollPos(h, bar, i.nTrackPos, true);
            return 0;
        };
        Rec.Pump();
    }
    void TearDown() override
    {
        if (GetAsyncKeyState(VK_LBUTTON) < 0)
            Button(false, TPoint{0, 0});
    }

    // A screen point on a bar, Along pixels from its start, in the middle
    // of its breadth.
    static TPoint On(int Bar, int Along)
    {
        return Bar == SB_VERT ? TPoint{100 + 200 + 8, 100 + Along} : TPoint{100 + Along, 100 + 200 + 8};
    }
    void Button(bool Down, TPoint At)
    {
        InjectMouseMove(At);
        InjectMouseButton(VK_LBUTTON, Down, At);
        Rec.Pump();
    }
    void MoveTo(TPoint At)
    {
        InjectMouseMove(At);
        Rec.Pump();
    }
    // Moves the clock to each timer due on the way, pumping at each.
    void Advance(std::uint64_t Ms)
    {
        const std::uint64_t target = GetClockMs() + Ms;
        std::uint64_t due = 0;
        while (NextTimerDue(due) && due <= target) {
            SetClockMs(due);
            Rec.Pump();
        }
        SetClockMs(target);
        Rec.Pump();
    }
    int Pos(int Bar) { return GetScrollPos(Main, Bar); }
};

TEST_F(BarMouse, AClickOnAnArrowOrTheTrackSendsALineOrAPageTowardsThePointer)
{
    struct Row {
        int Bar;
        int Start;  // the position before the click
        int Along;  // where the click lands along the bar
        std::vector<std::string> Codes;
        int Pos;
    };
    // Position 50 puts the thumb at 17 + 150 * 50 / 91 = 99 .. 115.
    const Row rows[] = {
        {SB_VERT, 0, 8, {"v0", "v8"}, 0},         // the up arrow at the top: nothing to go to
        {SB_VERT, 50, 8, {"v0", "v8"}, 49},       // the up arrow
        {SB_VERT, 50, 191, {"v1", "v8"}, 51},     // the down arrow
        {SB_VERT, 50, 60, {"v2", "v8"}, 40},      // the track above the thumb
        {SB_VERT, 50, 150, {"v3", "v8"}, 60},     // the track below it
        {SB_VERT, 50, 107, {"v4", "v8"}, 50},     // the thumb, not moved: released where it was
        {SB_HORZ, 50, 8, {"h0", "h8"}, 49},       // left arrow (SB_LINELEFT)
        {SB_HORZ, 50, 191, {"h1", "h8"}, 51},     // right arrow (SB_LINERIGHT)
        {SB_HORZ, 50, 30, {"h2", "h8"}, 40},      // SB_PAGELEFT
        {SB_HORZ, 50, 180, {"h3", "h8"}, 60},     // SB_PAGERIGHT
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.Bar == SB_VERT ? "vertical" : "horizontal") << " at " << r.Along);
        SetScrollPos(Main, r.Bar, r.Start, true);
        Codes.clear();
        Rec.Log.clear();
        Button(true, On(r.Bar, r.Along));
        Button(false, On(r.Bar, r.Along));
        EXPECT_EQ(Codes, r.Codes);
        EXPECT_EQ(Pos(r.Bar), r.Pos);
        ASSERT_EQ(Rec.Of(WM_NCLBUTTONDOWN).size(), 1u);
        EXPECT_EQ(Rec.Of(WM_NCLBUTTONDOWN)[0].W, r.Bar == SB_VERT ? HTVSCROLL : HTHSCROLL);
        EXPECT_TRUE(Rec.Of(WM_LBUTTONUP).empty()) << "the release is the bar's";
        EXPECT_EQ(GetCapture(), HWND(0)) << "the bar lets the mouse go";
    }
}

TEST_F(BarMouse, AHeldArrowRepeatsAfterTheDelayWhileThePointerStaysOnIt)
{
    Button(true, On(SB_VERT, 191));
    EXPECT_EQ(Pos(SB_VERT), 1) << "at once";
    Advance(ScrollRepeatDelay - 1);
    EXPECT_EQ(Pos(SB_VERT), 1) << "not before the delay";
    Advance(1);
    EXPECT_EQ(Pos(SB_VERT), 2);
    Advance(ScrollRepeatInterval * 10);
    EXPECT_EQ(Pos(SB_VERT), 12) << "then every interval";
    // Off the arrow it waits; back on it, it goes on.
    MoveTo(On(SB_VERT, 120));
    Advance(ScrollRepeatInterval * 4);
    EXPECT_EQ(Pos(SB_VERT), 12);
    MoveTo(On(SB_VERT, 195));
    Advance(ScrollRepeatInterval * 2);
    EXPECT_EQ(Pos(SB_VERT), 14);
    Button(false, On(SB_VERT, 195));
    Advance(ScrollRepeatDelay * 2);
    EXPECT_EQ(Pos(SB_VERT), 14) << "nothing after the release";
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), "v8");
    EXPECT_EQ(std::count(Codes.begin(), Codes.end(), "v8"), 1);
    EXPECT_EQ(std::count(Codes.begin(), Codes.end(), "v1"), 14);
}

// The down arrow's top-left corner in the window's frame: light on a raised
// button, shadow on a pushed one.
TEST_F(BarMouse, AHeldArrowShowsPushedWhileThePointerIsOnIt)
{
    const auto corner = [this] {
        Rec.Pump();
        const HDC dc = GetWindowDC(Main);
        const COLORREF c = GetPixel(dc, 200, 183);
        ReleaseDC(Main, dc);
        return c;
    };
    const COLORREF raised = corner();
    Button(true, On(SB_VERT, 191));
    const COLORREF pushed = corner();
    EXPECT_NE(pushed, raised);
    MoveTo(On(SB_VERT, 120));
    EXPECT_EQ(corner(), raised) << "the pointer off it";
    MoveTo(On(SB_VERT, 190));
    EXPECT_EQ(corner(), pushed) << "back on it";
    Button(false, On(SB_VERT, 190));
    EXPECT_EQ(corner(), raised) << "released";
}

TEST_F(BarMouse, AHeldPressOnTheTrackPagesUntilTheThumbReachesThePointer)
{
    // Pages from 0 go to 10, 20 ... 80, whose thumb (148 .. 164) covers the
    // pointer at 160; there they stop.
    Button(true, On(SB_VERT, 160));
    EXPECT_EQ(Pos(SB_VERT), 10);
    Advance(ScrollRepeatDelay + ScrollRepeatInterval * 20);
    EXPECT_EQ(Pos(SB_VERT), 80);
    Button(false, On(SB_VERT, 160));
    EXPECT_EQ(Codes, (std::vector<std::string>{"v3", "v3", "v3", "v3", "v3", "v3", "v3", "v3", "v8"}));
}

TEST_F(BarMouse, DraggingTheThumbTracksThePointerAndEndsAtTheRelease)
{
    // The thumb at 0 is 17 .. 33; held 8 pixels into it.
    Button(true, On(SB_VERT, 25));
    Rec.Log.clear();
    MoveTo(On(SB_VERT, 25 + 75));   // half way: the nearest position to 45.5
    EXPECT_EQ(Pos(SB_VERT), 46);
    SCROLLINFO i;
    i.fMask = SIF_TRACKPOS;
    GetScrollInfo(Main, SB_VERT, i);
    EXPECT_EQ(i.nTrackPos, 46);
    MoveTo(On(SB_VERT, 25 + 75));   // no new position, no message
    MoveTo(TPoint{400, 100 + 25 + 400}); // far beyond the end and beside the bar
    EXPECT_EQ(Pos(SB_VERT), 91);
    MoveTo(On(SB_VERT, 0));
    EXPECT_EQ(Pos(SB_VERT), 0);
    // Released 30 of 150 pixels down (position 18.2) with no move there first.
    InjectMouseButton(VK_LBUTTON, false, On(SB_VERT, 25 + 30));
    Rec.Pump();
    EXPECT_EQ(Codes, (std::vector<std::string>{"v5", "v5", "v5", "v5", "v4", "v8"}));
    EXPECT_EQ(Pos(SB_VERT), 18);
    EXPECT_TRUE(Rec.Of(WM_MOUSEMOVE).empty()) << "the drag's moves are the bar's";
    Advance(ScrollRepeatDelay * 2);
    EXPECT_EQ(Codes.size(), 6u) << "a drag does not repeat";
}

TEST_F(BarMouse, TheHorizontalThumbDragsAlongItsBar)
{
    Button(true, On(SB_HORZ, 20));
    MoveTo(On(SB_HORZ, 20 + 150));
    Button(false, On(SB_HORZ, 20 + 150));
    EXPECT_EQ(Codes, (std::vector<std::string>{"h5", "h4", "h8"}));
    EXPECT_EQ(Pos(SB_HORZ), 91);
    EXPECT_EQ(Pos(SB_VERT), 0);
}

TEST_F(BarMouse, ADisabledBarAndTheCornerIgnoreTheMouse)
{
    SCROLLINFO i;
    i.fMask = SIF_PAGE | SIF_DISABLENOSCROLL;
    i.nPage = 101;
    SetScrollInfo(Main, SB_VERT, i, true);
    ASSERT_TRUE(IsScrollBarVisible(Main, SB_VERT));
    Button(true, On(SB_VERT, 191));
    Button(false, On(SB_VERT, 191));
    Button(true, TPoint{308, 308}); // the corner between the bars
    Button(false, TPoint{308, 308});
    EXPECT_TRUE(Codes.empty());
    EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(BarMouse, TakingTheCaptureAwayEndsTheAction)
{
    Button(true, On(SB_VERT, 191));
    HWND other = Rec.Make(0, TRect{400, 400, 450, 450});
    SetCapture(other);
    Advance(ScrollRepeatDelay * 2);
    EXPECT_EQ(Codes, (std::vector<std::string>{"v1", "v8"}));
    ReleaseCapture();
    DestroyWindow(other);
}

} // namespace
