/*
 * Tests mouse input on MouseFixture: a main window at screen (100,100) and a child at its client
 * (10,10), both with CS_DBLCLKS. Injected moves, buttons and wheel turns are queued and delivered
 * on Pump to the window under the point in that window's client coordinates, unless capture, a
 * disabled window, the non-client area or a hook changes the target. The double-click rows lean on
 * the clock from SetClockMs and on the class style, and each row advances the clock so earlier
 * clicks cannot pair with later ones.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/mouse.h"
#include "platform/system/timer.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_rect.h"

#include <gtest/gtest.h>

namespace {

// A captionless main window at (100, 100) with a child at client (10, 10).
struct MouseFixture : testing::Test {
    // rec is declared first because the members below call Make on it as they are initialised.
    WindowRecorder rec;
    HWND main = rec.Make(0, TRect{100, 100, 300, 300}, WS_VISIBLE, CS_DBLCLKS);
    HWND child = rec.Make(main, TRect{10, 10, 60, 40}, WS_VISIBLE, CS_DBLCLKS);

    // Presses and releases at one point, then pumps so both messages are delivered.
    void Click(TPoint p)
    {
        InjectMouseButton(VK_LBUTTON, true, p);
        InjectMouseButton(VK_LBUTTON, false, p);
        rec.Pump();
    }
};

TEST_F(MouseFixture, ButtonsGoToTheWindowUnderThePointInClientCoordinates)
{
    rec.Log.clear();
    InjectMouseMove(TPoint{115, 120});
    InjectMouseButton(VK_LBUTTON, true, TPoint{115, 120});
    rec.Pump();
    const std::vector<RecordedMessage> downs = rec.Of(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].Window, child);
    EXPECT_EQ(GET_X_LPARAM(downs[0].L), 5);
    // (115,120) minus main's origin (100,100) is (15,20), minus the child's offset (10,10) is
    // (5,10).
    EXPECT_EQ(GET_Y_LPARAM(downs[0].L), 10);
    EXPECT_EQ(downs[0].W & MK_LBUTTON, MK_LBUTTON);
    // The key state is negative while the button is held.
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    InjectMouseButton(VK_LBUTTON, false, TPoint{115, 120});
    rec.Pump();
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
    // The button-up no longer carries MK_LBUTTON because the button has been released.
    EXPECT_EQ(rec.Of(WM_LBUTTONUP).at(0).W & MK_LBUTTON, 0u);
}

TEST_F(MouseFixture, ModifierFlagsRideAlong)
{
    InjectKey(VK_CONTROL, true);
    // Client (100,100) of main lies outside the child's (10,10,60,40), so main gets the press.
    InjectMouseButton(VK_RBUTTON, true, TPoint{200, 200});
    rec.Pump();
    ASSERT_EQ(rec.Of(WM_RBUTTONDOWN).size(), 1u);
    EXPECT_EQ(rec.Of(WM_RBUTTONDOWN)[0].W, MK_RBUTTON | MK_CONTROL);
    EXPECT_EQ(rec.Of(WM_RBUTTONDOWN)[0].Window, main);
    // Releases both so nothing stays held.
    InjectKey(VK_CONTROL, false);
    InjectMouseButton(VK_RBUTTON, false, TPoint{200, 200});
    rec.Pump();
}

TEST_F(MouseFixture, CaptureTakesInputOutsideTheWindowAndReportsItsLoss)
{
    SetCapture(child);
    rec.Log.clear();
    // Capture sends the move to the child even here; the child's screen origin (110,110) turns
    // (90,95) into (-20,-15).
    InjectMouseMove(TPoint{90, 95}); // outside everything
    rec.Pump();
    ASSERT_EQ(rec.Of(WM_MOUSEMOVE).size(), 1u);
    const RecordedMessage move = rec.Of(WM_MOUSEMOVE)[0];
    EXPECT_EQ(move.Window, child);
    EXPECT_EQ(GET_X_LPARAM(move.L), -20);
    EXPECT_EQ(GET_Y_LPARAM(move.L), -15);
    TPoint cursor;
    GetCursorPos(cursor);
    EXPECT_EQ(cursor, (TPoint{90, 95}));
    // Moving capture tells the old holder in WM_CAPTURECHANGED, with the new holder in lParam.
    SetCapture(main);
    ASSERT_EQ(rec.Of(WM_CAPTURECHANGED).size(), 1u);
    EXPECT_EQ(rec.Of(WM_CAPTURECHANGED)[0].Window, child);
    EXPECT_EQ(static_cast<HWND>(rec.Of(WM_CAPTURECHANGED)[0].L), main);
    // The default handling of WM_CANCELMODE gives the capture up.
    SendMessage(GetCapture(), WM_CANCELMODE, 0, 0);
    EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(MouseFixture, DoubleClickNeedsTheClassStyleTimeAndDistance)
{
    struct Row {
        const char* Name;
        UINT Wait;
        TPoint Second;
        bool UseChildWithoutStyle;
        UINT Expected;
    };
    // The first click is at (150,150); 500 ms still pairs and 501 does not; an offset of 2 in each
    // direction pairs and 3 does not.
    const Row rows[] = {
        {"quick and near", 100, {151, 151}, false, WM_LBUTTONDBLCLK},
        {"at the limit", 500, {152, 152}, false, WM_LBUTTONDBLCLK},
        {"too late", 501, {150, 150}, false, WM_LBUTTONDOWN},
        {"too far", 100, {153, 150}, false, WM_LBUTTONDOWN},
        {"no CS_DBLCLKS", 100, {20, 20}, true, WM_LBUTTONDOWN},
    };
    // No CS_DBLCLKS; it lies left of main, so (20,20) hits it.
    const HWND plain = rec.Make(0, TRect{0, 0, 50, 50});
    for (const Row& r : rows) {
        const TPoint first = r.UseChildWithoutStyle ? TPoint{20, 20} : TPoint{150, 150};
        // A 1000 ms gap keeps this row's first click from pairing with the previous row's clicks.
        SetClockMs(GetClockMs() + 1000);
        Click(first);
        SetClockMs(GetClockMs() + r.Wait);
        rec.Log.clear();
        Click(r.Second);
        const std::vector<std::pair<HWND, UINT>> seen = rec.Seen({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
        ASSERT_EQ(seen.size(), 1u) << r.Name;
        EXPECT_EQ(seen[0].second, r.Expected) << r.Name;
        // (150,150) and the second points are in main's client below the child, which ends at
        // screen y 140.
        EXPECT_EQ(seen[0].first, r.UseChildWithoutStyle ? plain : main) << r.Name;
    }
    // A third quick press after a double click starts over.
    SetClockMs(GetClockMs() + 1000);
    Click(TPoint{150, 150});
    Click(TPoint{150, 150});
    rec.Log.clear();
    // The third press after a double click is a plain press.
    Click(TPoint{150, 150});
    EXPECT_EQ(rec.Seen({WM_LBUTTONDBLCLK}).size(), 0u);
}

TEST_F(MouseFixture, DisabledWindowsGetNoInputAndNonClientHitsAreReported)
{
    const HWND framed = rec.Make(0, TRect{400, 400, 500, 500}, WS_VISIBLE | WS_CAPTION);
    rec.Log.clear();
    // (450,410) lies in the caption, so non-client messages arrive with HTCAPTION and lParam in
    // screen coordinates.
    InjectMouseButton(VK_LBUTTON, true, TPoint{450, 410}); // in the caption
    InjectMouseButton(VK_LBUTTON, false, TPoint{450, 410});
    rec.Pump();
    ASSERT_EQ(rec.Of(WM_NCLBUTTONDOWN).size(), 1u);
    EXPECT_EQ(rec.Of(WM_NCLBUTTONDOWN)[0].W, HTCAPTION);
    EXPECT_EQ(GET_X_LPARAM(rec.Of(WM_NCLBUTTONDOWN)[0].L), 450);
    EXPECT_EQ(rec.Of(WM_NCLBUTTONUP).size(), 1u);
    // A disabled window gets no button messages, yet the button's state is still released.
    EnableWindow(framed, false);
    rec.Log.clear();
    Click(TPoint{450, 450});
    EXPECT_TRUE(rec.Seen({WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0) << "dropped input still releases the button";
}

TEST_F(MouseFixture, WheelGoesToTheFocusAndUpToTheParent)
{
    SetFocus(child);
    rec.Log.clear();
    // The wheel goes to the focused child, not the window under the point; -120 is one notch
    // toward the user.
    InjectMouseWheel(-120, TPoint{250, 250});
    rec.Pump();
    const std::vector<RecordedMessage> wheel = rec.Of(WM_MOUSEWHEEL);
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0].Window, child);
    // The child does not handle it, so it reaches main as well.
    EXPECT_EQ(wheel[1].Window, main);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[0].W), -120);
}

// Records each message and its target window; returning Take true takes the message from the
// window.
struct HookLog {
    std::vector<std::pair<UINT, HWND>> Seen;
    bool Take = false;
    static bool Fn(void* c, UINT m, const MOUSEHOOKSTRUCT& info) noexcept
    {
        auto* self = static_cast<HookLog*>(c);
        self->Seen.emplace_back(m, info.hwnd);
        return self->Take;
    }
};

TEST_F(MouseFixture, HooksSeeMouseMessagesFirstNewestFirstAndCanTakeThem)
{
    HookLog outer, inner;
    {
        TMouseHook first(&HookLog::Fn, &outer);
        // Installed later, this hook is asked first.
        TMouseHook second(&HookLog::Fn, &inner);
        inner.Take = true;
        rec.Log.clear();
        Click(TPoint{115, 120});
        EXPECT_EQ(inner.Seen.size(), 2u);
        EXPECT_TRUE(outer.Seen.empty()) << "the newer hook took them";
        // Both the press and the release were taken, so the outer hook and the window saw nothing.
        EXPECT_TRUE(rec.Seen({WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
        inner.Take = false;
        // Without the gap the child's class style would turn this click into a double click.
        SetClockMs(GetClockMs() + 1000);
        Click(TPoint{115, 120});
        ASSERT_EQ(outer.Seen.size(), 2u);
        // The hook's hwnd is the target window, the child under (115,120).
        EXPECT_EQ(outer.Seen[0], std::make_pair(WM_LBUTTONDOWN, child));
        EXPECT_EQ(rec.Seen({WM_LBUTTONDOWN, WM_LBUTTONUP}).size(), 2u);
    }
    rec.Log.clear();
    SetClockMs(GetClockMs() + 1000);
    Click(TPoint{115, 120});
    // The hooks were removed when their objects left scope.
    EXPECT_EQ(outer.Seen.size(), 2u) << "uninstalled with its owner";
    EXPECT_EQ(rec.Seen({WM_LBUTTONDOWN, WM_LBUTTONUP}).size(), 2u);
}

} // namespace
