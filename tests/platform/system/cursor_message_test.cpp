/*
 * Tests how mouse input produces WM_SETCURSOR: which windows are asked, in what order, with which
 * hit-test code and mouse message, and what cursor the default handling leaves. The fixture's
 * WindowRecorder logs each delivered message. Seen() unpacks the logged WM_SETCURSOR entries into
 * SetCursorSeen values, and IndexOf finds where a message first appears, so tests can check order
 * as well as content. Each step clears the log, injects input, then calls Pump to deliver it
 * before checking.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/cursor.h"
#include "platform/system/focus.h"
#include "platform/system/mouse.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_rect.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One recorded WM_SETCURSOR: the receiving window, the window under the cursor taken from wParam,
// and the hit-test code and mouse message from lParam's low and high words. Defaulted equality
// lets whole vectors be compared.
struct SetCursorSeen {
    HWND Window;
    HWND CursorWindow;
    int HitTest;
    UINT Mouse;
    bool operator==(const SetCursorSeen&) const = default;
};

// Lets gtest print mismatched values, with the mouse message in hex.
std::ostream& operator<<(std::ostream& out, const SetCursorSeen& s)
{
    return out << "{" << s.Window << " " << s.CursorWindow << " " << s.HitTest << " 0x" << std::hex << s.Mouse
               << std::dec << "}";
}

// A main window at (100, 100) with the arrow class cursor, a bordered child
// at client (10, 10) with the I-beam, and a child without a class cursor at
// client (100, 10).
struct CursorMessage : testing::Test {
    WindowRecorder Rec{"cursor"};
    HCURSOR Arrow = LoadCursor(IDC_ARROW);
    HCURSOR Cross = LoadCursor(IDC_CROSS);
    HCURSOR IBeam = LoadCursor(IDC_IBEAM);
    HCURSOR Wait = LoadCursor(IDC_WAIT);
    HCURSOR Untouched = LoadCursor(IDC_NO);
    // Main's class cursor is Cross. Arrow is only what the child's border shows, and Untouched is
    // never a class cursor, so it can reveal a window for which nothing was set.
    HWND Main = Rec.Make(0, TRect{100, 100, 300, 300}, WS_VISIBLE, 0, 0, Cross);
    HWND Child = Rec.Make(Main, TRect{10, 10, 60, 40}, WS_VISIBLE | WS_BORDER, 0, 0, IBeam);
    HWND Bare = Rec.Make(Main, TRect{100, 10, 150, 40}, WS_VISIBLE);

    std::vector<SetCursorSeen> Seen() const
    {
        std::vector<SetCursorSeen> out;
        // The low word is read signed through GET_X_LPARAM, so negative hit-test codes keep their
        // sign. The high word goes through uintptr_t before HIWORD.
        for (const RecordedMessage& m : Rec.Of(WM_SETCURSOR))
            out.push_back(SetCursorSeen{m.Window, static_cast<HWND>(m.W), GET_X_LPARAM(m.L),
                                        static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(m.L)))});
        return out;
    }
    std::size_t IndexOf(UINT Msg) const
    {
        for (std::size_t i = 0; i < Rec.Log.size(); ++i)
            if (Rec.Log[i].Msg == Msg)
                return i;
        // Returns the log size when the message never appears, so callers test for presence by
        // comparing with that size.
        return Rec.Log.size();
    }
};

TEST_F(CursorMessage, MouseInputAsksTheWindowUnderThePointAndThenItsParents)
{
    enum Kind { Move, Press, Wheel };
    struct Row {
        Kind Input;
        TPoint At;
        UINT Delivered;
        std::vector<SetCursorSeen> Expected;
    };
    // Main's client area starts at screen (100, 100), so the child's left edge is at 100 + 10 =
    // 110. (110, 115) lies on that edge and hits HTBORDER, while (115, 120) lies inside. (250,
    // 250) hits Main's client area only, so Main is asked alone.
    const Row rows[] = {
        {Move, {115, 120}, WM_MOUSEMOVE, {{Child, Child, HTCLIENT, WM_MOUSEMOVE}, {Main, Child, HTCLIENT, WM_MOUSEMOVE}}},
        {Press, {115, 120}, WM_LBUTTONDOWN,
         {{Child, Child, HTCLIENT, WM_LBUTTONDOWN}, {Main, Child, HTCLIENT, WM_LBUTTONDOWN}}},
        // On the child's border: the non-client message, the move in the high word.
        {Move, {110, 115}, WM_NCMOUSEMOVE, {{Child, Child, HTBORDER, WM_MOUSEMOVE}, {Main, Child, HTBORDER, WM_MOUSEMOVE}}},
        {Move, {250, 250}, WM_MOUSEMOVE, {{Main, Main, HTCLIENT, WM_MOUSEMOVE}}},
        {Wheel, {250, 250}, WM_MOUSEWHEEL, {}},
    };
    SetFocus(Main);
    for (const Row& r : rows) {
        Rec.Log.clear();
        if (r.Input == Move)
            InjectMouseMove(r.At);
        else if (r.Input == Press)
            InjectMouseButton(VK_LBUTTON, true, r.At);
        else
            InjectMouseWheel(120, r.At);
        Rec.Pump();
        EXPECT_EQ(Seen(), r.Expected) << r.At.X << "," << r.At.Y;
        // The delivered message must appear even when no WM_SETCURSOR is expected, as for the
        // wheel, which asks no window.
        ASSERT_LT(IndexOf(r.Delivered), Rec.Log.size());
        if (!r.Expected.empty()) {
            EXPECT_LT(IndexOf(WM_SETCURSOR), IndexOf(r.Delivered)) << "the cursor is set before the message arrives";
        }
        // Releases the button pressed in this row, so no row starts with it held down.
        if (r.Input == Press)
            InjectMouseButton(VK_LBUTTON, false, r.At);
        Rec.Pump();
    }
}

TEST_F(CursorMessage, TheDefaultHandlingAsksTheParentFirstThenShowsTheClassCursor)
{
    struct Row {
        bool ParentAnswers;
        TPoint At;
        HCURSOR Expected;
    };
    // (220, 120) falls on Bare, whose screen rectangle runs from (200, 110) to (250, 140); it has
    // no class cursor, so Untouched stays. When Main answers, Wait wins even over the child's
    // IBeam, because the child's default handling asks its parent first.
    const Row rows[] = {
        {false, {115, 120}, IBeam},      // the child's class cursor
        {false, {110, 115}, Arrow},      // its border: the arrow
        {false, {250, 250}, Cross},      // the main window's class cursor
        {false, {220, 120}, Untouched},  // no class cursor: left as it is
        {true, {115, 120}, Wait},        // the parent's answer wins
        {true, {220, 120}, Wait},
    };
    for (const Row& r : rows) {
        bool answers = r.ParentAnswers;
        // Main answers by setting Wait and returning 1 only in rows that say so. Returning nullopt
        // leaves the message to the default handling.
        Rec.OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_SETCURSOR && h == Main && answers) {
                SetCursor(Wait);
                return 1;
            }
            return std::nullopt;
        };
        // Resetting to Untouched before each move is what lets the Bare row show that nothing was
        // set.
        SetCursor(Untouched);
        InjectMouseMove(r.At);
        Rec.Pump();
        EXPECT_EQ(GetCursorName(GetCursor()), GetCursorName(r.Expected)) << r.ParentAnswers << " " << r.At.X;
        // The answer reaches the sender: 1 when a cursor was set.
        EXPECT_EQ(SendMessage(WindowFromPoint(r.At), WM_SETCURSOR, WindowFromPoint(r.At),
                              MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
                  r.Expected == Untouched ? 0 : 1);
    }
}

TEST_F(CursorMessage, CaptureSuppressesItAndRefreshAsksWithoutAMove)
{
    // RefreshCursor asks the same two windows a real move would, but produces no WM_MOUSEMOVE.
    SetCursorPos(115, 120);
    Rec.Log.clear();
    RefreshCursor();
    EXPECT_EQ(Seen(), (std::vector<SetCursorSeen>{{Child, Child, HTCLIENT, WM_MOUSEMOVE},
                                                  {Main, Child, HTCLIENT, WM_MOUSEMOVE}}));
    EXPECT_TRUE(Rec.Of(WM_MOUSEMOVE).empty());

    // While the main window holds the mouse, moves leave the cursor alone;
    // a refresh asks the capture window, wherever the mouse is.
    SetCapture(Main);
    Rec.Log.clear();
    InjectMouseMove(TPoint{115, 120});
    InjectMouseMove(TPoint{400, 400});
    Rec.Pump();
    // Both moves still reach Main, including the one at (400, 400) outside every window; only the
    // cursor asks are dropped.
    EXPECT_EQ(Rec.Of(WM_MOUSEMOVE).size(), 2u);
    EXPECT_TRUE(Seen().empty());
    RefreshCursor();
    // The capture window is asked with itself as the cursor window and HTCLIENT, even though the
    // pointer is at (400, 400), outside Main's (100..300) area.
    EXPECT_EQ(Seen(), (std::vector<SetCursorSeen>{{Main, Main, HTCLIENT, WM_MOUSEMOVE}}));
    ReleaseCapture();

    // Outside every window, and over a disabled one, nobody is asked.
    Rec.Log.clear();
    // This refresh happens with the pointer still at (400, 400). The next one happens over Main at
    // (250, 250) after Main is disabled, and neither asks any window.
    RefreshCursor();
    EnableWindow(Main, false);
    SetCursorPos(250, 250);
    RefreshCursor();
    EXPECT_TRUE(Seen().empty());
}

} // namespace
