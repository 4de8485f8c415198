/*
 * Tests the focus and activation rules on windows made by a WindowRecorder, whose log records the
 * messages each window receives. Seen filters the log by message kind while keeping its order, and
 * Of gives one kind's records with their parameters. Each test clears the log after setup, so only
 * the messages of the call under test are compared.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/focus.h"

#include <gtest/gtest.h>

namespace {

TEST(Focus, MovingTheFocusSendsKillThenSetAndActivatesTheTopLevel)
{
    WindowRecorder rec;
    const HWND form1 = rec.Make(0, TRect{});
    const HWND edit1 = rec.Make(form1, TRect{});
    const HWND form2 = rec.Make(0, TRect{});
    const HWND edit2 = rec.Make(form2, TRect{});
    SetFocus(edit1);
    EXPECT_EQ(GetActiveWindow(), form1);
    rec.Log.clear();
    EXPECT_EQ(SetFocus(edit2), edit1);
    // The old focus loses it, the old top level is deactivated, the new one is activated, and then
    // the new focus is set.
    const std::vector<std::pair<HWND, UINT>> expected = {
        {edit1, WM_KILLFOCUS}, {form1, WM_ACTIVATE}, {form2, WM_ACTIVATE}, {edit2, WM_SETFOCUS}};
    EXPECT_EQ(rec.Seen({WM_KILLFOCUS, WM_SETFOCUS, WM_ACTIVATE}), expected);
    // WM_KILLFOCUS carries the window that gains the focus, and WM_SETFOCUS carries the one that
    // lost it.
    EXPECT_EQ(rec.Of(WM_KILLFOCUS)[0].W, edit2);
    EXPECT_EQ(rec.Of(WM_SETFOCUS)[0].W, edit1);
    EXPECT_EQ(rec.Of(WM_ACTIVATE)[0].W, WA_INACTIVE);
    EXPECT_EQ(rec.Of(WM_ACTIVATE)[1].W, WA_ACTIVE);
    EXPECT_EQ(GetFocus(), edit2);
    // An unknown handle returns 0 and leaves the focus where it was.
    EXPECT_EQ(SetFocus(12345), 0u);
    EXPECT_EQ(GetFocus(), edit2);
}

TEST(Focus, ASetFocusInsideKillFocusWins)
{
    WindowRecorder rec;
    const HWND form = rec.Make(0, TRect{});
    const HWND a = rec.Make(form, TRect{});
    const HWND b = rec.Make(form, TRect{});
    SetFocus(a);
    // Taking the focus back from inside a's own WM_KILLFOCUS wins: b never gets WM_SETFOCUS, and a
    // receives it once.
    rec.OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == a && m == WM_KILLFOCUS)
            SetFocus(a);
        return std::nullopt;
    };
    rec.Log.clear();
    SetFocus(b);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_TRUE(rec.Seen({WM_SETFOCUS}) == (std::vector<std::pair<HWND, UINT>>{{a, WM_SETFOCUS}}));
}

TEST(Focus, ActivationGivesTheWindowTheFocusByDefault)
{
    WindowRecorder rec;
    const HWND form = rec.Make(0, TRect{});
    SetActiveWindow(form);
    EXPECT_EQ(GetFocus(), form);
}

TEST(Focus, HidingOrDestroyingTheActiveWindowActivatesItsOwner)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    const HWND other = rec.Make(0, TRect{});
    TWindowCreate p;
    p.Module = rec.Module;
    p.Proc = GetWindowProc(main);
    p.WndParent = main;
    p.Style = WS_VISIBLE;
    const HWND dialog = CreateWindowEx(p);
    SetActiveWindow(dialog);
    // The dialog's owner is main, set through WndParent, so hiding the dialog gives activation
    // back to main.
    ShowWindow(dialog, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), main);
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(GetActiveWindow(), dialog);
    DestroyWindow(dialog);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
    // Without an owner the topmost other window takes over.
    DestroyWindow(main);
    EXPECT_EQ(GetActiveWindow(), other);
}

} // namespace
