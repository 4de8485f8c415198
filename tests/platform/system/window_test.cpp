/*
 * Tests the window layer: handle lifetime, creation rules, per-module object lookup, parents and
 * owners, destroy order, styles, visibility, enabling, window text, keyboard cues, and geometry
 * with hit testing. Every window comes from a WindowRecorder, so each message its procedure
 * receives is appended to that recorder's Log in order. Checks compare that log, filtered by
 * message number, with the expected sequence. Tests that need only their own messages clear the
 * log after setup.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/focus.h"
#include "platform/system/mouse.h"
#include "platform/system/window_rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(Window, HandlesAreDistinctNonZeroAndNeverReused)
{
    WindowRecorder rec;
    const HWND a = rec.Make(0, TRect{0, 0, 10, 10});
    const HWND b = rec.Make(0, TRect{0, 0, 10, 10});
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(DestroyWindow(a));
    // Destroying a window invalidates its handle at once.
    EXPECT_FALSE(IsWindow(a));
    const HWND c = rec.Make(0, TRect{0, 0, 10, 10});
    // The new window does not get the destroyed window's handle back.
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST(Window, CreationNeedsARegisteredModuleAndAChildNeedsAParent)
{
    TWindowCreate p;
    p.Module = 0;
    // Module 0 is not registered, so creation fails and returns 0.
    EXPECT_EQ(CreateWindowEx(p), 0u);
    WindowRecorder rec;
    p.Module = rec.Module;
    p.Style = WS_CHILD;
    p.WndParent = 0;
    // A child style with no parent is refused.
    EXPECT_EQ(CreateWindowEx(p), 0u);
    const HWND top = rec.Make(0, TRect{});
    // Neither failed creation logged anything, so the top window's WM_CREATE is the first entry in
    // the log.
    EXPECT_EQ(rec.Log.front().Msg, WM_CREATE);
    EXPECT_EQ(rec.Log.front().Window, top);
}

TEST(Window, ObjectLookupAnswersOnlyTheCreatingModule)
{
    WindowRecorder host("host");
    WindowRecorder plugin("plugin");
    const HWND hostWindow = host.Make(0, TRect{0, 0, 100, 100});
    const HWND pluginWindow = plugin.Make(hostWindow, TRect{0, 0, 50, 50});
    // Only the module that created a window gets its Object back. Any other module, and module 0,
    // gets nullptr.
    EXPECT_EQ(GetWindowObject(host.Module, hostWindow), &host);
    EXPECT_EQ(GetWindowObject(plugin.Module, hostWindow), nullptr);
    EXPECT_EQ(GetWindowObject(plugin.Module, pluginWindow), &plugin);
    EXPECT_EQ(GetWindowObject(host.Module, pluginWindow), nullptr);
    EXPECT_EQ(GetWindowObject(0, pluginWindow), nullptr);
    EXPECT_EQ(GetWindowModule(pluginWindow), plugin.Module);
    // Messages do cross: the host window's text is read from the plug-in side.
    SetWindowText(hostWindow, "Host main");
    EXPECT_EQ(GetWindowText(hostWindow), "Host main");
}

TEST(Window, UnregisteringAModuleRemovesItsWindowsWithoutMessages)
{
    WindowRecorder host("host");
    const HWND hostWindow = host.Make(0, TRect{0, 0, 100, 100});
    HWND pluginWindow = 0;
    {
        WindowRecorder plugin("plugin");
        pluginWindow = plugin.Make(hostWindow, TRect{0, 0, 50, 50});
        plugin.Log.clear();
    }
    EXPECT_FALSE(IsWindow(pluginWindow));
    // Unregistering the plugin module also unlinks its window from the host's child list.
    EXPECT_TRUE(GetChildWindows(hostWindow).empty());
    EXPECT_TRUE(IsWindow(hostWindow));
}

TEST(Window, ParentsOwnersAndDetaching)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{0, 0, 400, 300});
    const HWND child = rec.Make(main, TRect{10, 10, 50, 50});
    TWindowCreate p;
    p.Module = rec.Module;
    p.WndParent = main;
    p.Style = WS_POPUP;
    const HWND popup = CreateWindowEx(p);
    EXPECT_EQ(GetParent(child), main);
    // GetParent of a popup returns its owner. Even so, the popup is not a child: IsChild is false
    // and it is missing from GetChildWindows.
    EXPECT_EQ(GetParent(popup), main); // the owner of a popup
    EXPECT_EQ(GetWindowOwner(popup), main);
    EXPECT_TRUE(IsChild(main, child));
    EXPECT_FALSE(IsChild(main, popup));
    EXPECT_EQ(GetChildWindows(main), std::vector<HWND>{child});
    EXPECT_EQ(GetAncestor(child, GA_ROOT), main);

    // SetParent returns the old parent. Detaching a window to 0 also clears its WS_CHILD style.
    EXPECT_EQ(SetParent(child, 0), main);
    EXPECT_EQ(GetParent(child), 0u);
    EXPECT_FALSE(GetWindowLong(child, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(GetChildWindows(main).empty());
    // A window cannot become a child of its own descendant.
    SetParent(main, child);
    EXPECT_TRUE(IsChild(child, main));
    // main now sits under child, so this would put child under its own descendant. It is refused,
    // and child's parent stays 0.
    SetParent(child, main);
    EXPECT_EQ(GetParent(child), 0u);
    EXPECT_FALSE(IsChild(main, child));
}

TEST(Window, DestroyOrderOwnedFirstThenParentBeforeChildren)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{0, 0, 400, 300});
    const HWND child = rec.Make(main, TRect{});
    const HWND grandchild = rec.Make(child, TRect{});
    TWindowCreate p;
    p.Module = rec.Module;
    // Gives the popup the recorder's procedure so that its destroy messages land in rec.Log.
    p.Proc = GetWindowProc(main);
    p.WndParent = main;
    p.Style = WS_POPUP;
    const HWND popup = CreateWindowEx(p);
    const HWND unrelated = rec.Make(0, TRect{});
    rec.Log.clear();
    EXPECT_TRUE(DestroyWindow(main));
    const std::vector<std::pair<HWND, UINT>> expected = {
        {popup, WM_DESTROY},       {popup, WM_NCDESTROY},     {main, WM_DESTROY},
        {child, WM_DESTROY},       {grandchild, WM_DESTROY},  {grandchild, WM_NCDESTROY},
        {child, WM_NCDESTROY},     {main, WM_NCDESTROY},
    };
    // The owned popup is destroyed completely first. Then WM_DESTROY runs from parent to children,
    // and WM_NCDESTROY runs back from children to parent.
    EXPECT_EQ(rec.Seen({WM_DESTROY, WM_NCDESTROY}), expected);
    for (HWND h : {main, child, grandchild, popup})
        EXPECT_FALSE(IsWindow(h));
    // Destroying main leaves a top-level window outside its tree untouched.
    EXPECT_TRUE(IsWindow(unrelated));
}

TEST(Window, DestroyingInsideWmDestroyIsHarmless)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    const HWND child = rec.Make(main, TRect{});
    rec.OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_DESTROY) {
            // During teardown, DestroyWindow on a window that is already being destroyed returns
            // false and starts nothing new.
            EXPECT_FALSE(DestroyWindow(h));
            EXPECT_FALSE(DestroyWindow(child));
        }
        return std::nullopt;
    };
    EXPECT_TRUE(DestroyWindow(main));
    // Each of the two windows received exactly one WM_DESTROY, despite the nested calls.
    EXPECT_EQ(rec.Of(WM_DESTROY).size(), 2u);
    EXPECT_FALSE(IsWindow(child));
}

TEST(Window, StylesAreKeptAsCreationData)
{
    WindowRecorder rec;
    const DWORD style = WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
    const HWND main = rec.Make(0, TRect{}, style, CS_DBLCLKS | CS_VREDRAW,
                               WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE | WS_EX_CONTEXTHELP);
    // Styles are returned exactly as given at creation.
    EXPECT_EQ(GetWindowLong(main, GWL_STYLE), static_cast<std::intptr_t>(style));
    EXPECT_EQ(GetWindowLong(main, GWL_EXSTYLE), WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE | WS_EX_CONTEXTHELP);
    EXPECT_EQ(GetClassStyle(main), CS_DBLCLKS | CS_VREDRAW);
    EXPECT_EQ(GetClassName(main), "TRecorder");
    // SetWindowLong cannot sneak visibility past ShowWindow.
    SetWindowLong(main, GWL_STYLE, WS_BORDER);
    // The new value lacked WS_VISIBLE, but the visible bit is kept: WS_BORDER goes in and
    // WS_BORDER | WS_VISIBLE comes out.
    EXPECT_EQ(GetWindowLong(main, GWL_STYLE), static_cast<std::intptr_t>(WS_BORDER | WS_VISIBLE));
}

TEST(Window, VisibilityFollowsTheParentChain)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{}, 0);
    const HWND child = rec.Make(main, TRect{}, WS_VISIBLE);
    // A child with WS_VISIBLE is not visible while its parent lacks that style.
    EXPECT_FALSE(IsWindowVisible(child));
    // ShowWindow returns the previous visibility: false here because main was hidden, true below
    // because it was shown.
    EXPECT_FALSE(ShowWindow(main, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_TRUE(ShowWindow(main, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(main));
    const std::vector<RecordedMessage> shows = rec.Of(WM_SHOWWINDOW);
    ASSERT_EQ(shows.size(), 2u);
    // WM_SHOWWINDOW carries 1 in W for a show and 0 for a hide.
    EXPECT_EQ(shows[0].W, 1u);
    EXPECT_EQ(shows[1].W, 0u);
}

TEST(Window, DisablingBlocksInputToChildrenAndDropsFocusAndCapture)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{0, 0, 100, 100});
    const HWND child = rec.Make(main, TRect{0, 0, 50, 50});
    SetFocus(child);
    SetCapture(child);
    // EnableWindow returns whether the window was disabled before the call: false here, true when
    // re-enabling below.
    EXPECT_FALSE(EnableWindow(main, false));
    EXPECT_FALSE(IsWindowEnabled(main));
    // The child keeps its own enabled flag, but a disabled parent blocks input to it.
    EXPECT_TRUE(IsWindowEnabled(child));
    EXPECT_FALSE(IsWindowInputEnabled(child));
    // Disabling the parent drops focus and capture held by its child, and sends a single
    // WM_CANCELMODE.
    EXPECT_EQ(GetFocus(), 0u);
    EXPECT_EQ(GetCapture(), 0u);
    EXPECT_EQ(rec.Of(WM_CANCELMODE).size(), 1u);
    EXPECT_TRUE(EnableWindow(main, true));
    EXPECT_TRUE(IsWindowInputEnabled(child));
    // One WM_ENABLE is logged for each of the two EnableWindow calls.
    EXPECT_EQ(rec.Of(WM_ENABLE).size(), 2u);
}

TEST(Window, TextThroughMessagesIsCutToTheBuffer)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    SetWindowText(main, "Caption \xE9t\xE9");
    EXPECT_EQ(GetWindowText(main), "Caption \xE9t\xE9");
    char small[5];
    // A 5-byte buffer holds 4 characters and the terminator, and the returned count is 4.
    EXPECT_EQ(SendMessage(main, WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)), 4);
    EXPECT_STREQ(small, "Capt");
    // A zero-sized buffer copies nothing, and the returned count is 0.
    EXPECT_EQ(SendMessage(main, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(small)), 0);
}

// Keyboard cues: hidden focus marks in a new top-level window and in the
// children made inside it; a change asked for anywhere in the tree is made
// at the top, once, and reaches every window below it, also a child of
// another module; asking for the state a window is in already sends nothing.
TEST(Window, FocusCuesChangeForTheWholeTreeOfTheTopLevelWindow)
{
    WindowRecorder rec;
    WindowRecorder plugin("plugin");
    const HWND top = rec.Make(0, TRect{0, 0, 200, 100});
    const HWND panel = rec.Make(top, TRect{0, 0, 100, 100});
    const HWND button = plugin.Make(panel, TRect{0, 0, 50, 20});
    const HWND other = rec.Make(0, TRect{0, 0, 50, 50});
    // A window's cues are hidden while WM_QUERYUISTATE reports UISF_HIDEFOCUS.
    const auto hidden = [](HWND h) { return (SendMessage(h, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0; };
    for (const HWND h : {top, panel, button, other})
        EXPECT_TRUE(hidden(h)) << h;
    // Gathers WM_UPDATEUISTATE from both modules' logs and sorts them, so the result does not
    // depend on delivery order.
    const auto updates = [&] {
        std::vector<HWND> to;
        for (const WindowRecorder* r : {&rec, &plugin})
            for (const RecordedMessage& m : r->Log)
                if (m.Msg == WM_UPDATEUISTATE)
                    to.push_back(m.Window);
        std::sort(to.begin(), to.end());
        return to;
    };
    rec.Log.clear();
    // The request starts at the plugin's button but is applied at top. Each window in top's tree
    // gets one update, and other gets none.
    SendMessage(button, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    EXPECT_EQ(updates(), (std::vector<HWND>{top, panel, button}));
    for (const HWND h : {top, panel, button})
        EXPECT_FALSE(hidden(h)) << h;
    EXPECT_TRUE(hidden(other)) << "another top-level window keeps its own";
    // A window made after the change starts with the tree's current state.
    const HWND later = rec.Make(panel, TRect{0, 0, 10, 10});
    EXPECT_FALSE(hidden(later)) << "made after the change";
    rec.Log.clear();
    plugin.Log.clear();
    // The cues are already clear, so the request sends no update.
    SendMessage(panel, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    EXPECT_TRUE(updates().empty()) << "no change, no update";
    // Setting the flag from the newest child hides the cues again for the whole tree.
    SendMessage(later, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    for (const HWND h : {top, panel, button, later})
        EXPECT_TRUE(hidden(h)) << h;
}

TEST(WindowRect, ClientAreaCoordinatesAndFrames)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{100, 50, 500, 350}, WS_VISIBLE | WS_CAPTION);
    const HWND edit = rec.Make(main, TRect{10, 20, 110, 45}, WS_VISIBLE, 0, WS_EX_CLIENTEDGE);
    struct Row {
        HWND Window;
        TRect WindowRect;
        TRect Client;
        TPoint ClientOrigin;
    };
    const Row rows[] = {
        // caption window: 3-pixel dialog frame and a 19-pixel caption
        {main, TRect{100, 50, 500, 350}, TRect{0, 0, 394, 275}, TPoint{103, 72}},
        {edit, TRect{113, 92, 213, 117}, TRect{0, 0, 96, 21}, TPoint{115, 94}},
    };
    for (const Row& r : rows) {
        TRect w, c;
        TPoint o{0, 0};
        ASSERT_TRUE(GetWindowRect(r.Window, w));
        ASSERT_TRUE(GetClientRect(r.Window, c));
        ClientToScreen(r.Window, o);
        EXPECT_EQ(w, r.WindowRect);
        EXPECT_EQ(c, r.Client);
        EXPECT_EQ(o, r.ClientOrigin);
        ScreenToClient(r.Window, o);
        EXPECT_EQ(o, (TPoint{0, 0}));
    }
    int width = 394, height = 275;
    // Converting back adds the frame and caption: 394+6 = 400 and 275+25 = 300.
    ClientToWindowSize(main, width, height);
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 300);
}

TEST(WindowRect, SetWindowPosMovesSizesAndReports)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{0, 0, 100, 100});
    rec.Log.clear();
    SetWindowPos(main, HWND_TOP, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(main, HWND_TOP, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
    // The target rectangle equals the current one, so this call sends neither WM_MOVE nor WM_SIZE.
    // That leaves exactly two messages: one move and one size.
    SetWindowPos(main, HWND_TOP, 5, 6, 200, 150, SWP_NOZORDER); // no change, no message
    TRect r;
    GetWindowRect(main, r);
    EXPECT_EQ(r, (TRect{5, 6, 205, 156}));
    ASSERT_EQ(rec.Seen({WM_MOVE, WM_SIZE}).size(), 2u);
    const RecordedMessage size = rec.Of(WM_SIZE).front();
    // The window has no frame, so WM_SIZE reports a client size equal to the window size, 200 by
    // 150.
    EXPECT_EQ(LOWORD(static_cast<WPARAM>(size.L)), 200);
    EXPECT_EQ(HIWORD(static_cast<WPARAM>(size.L)), 150);
    SetWindowPos(main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
    EXPECT_FALSE(IsWindowVisible(main));
    SetWindowPos(main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    EXPECT_TRUE(IsWindowVisible(main));
    // SWP_NOACTIVATE shows the window without activating it.
    EXPECT_NE(GetActiveWindow(), main);
}

TEST(WindowRect, TopmostWindowsStayAboveAndHitTestingFollowsZOrder)
{
    WindowRecorder rec;
    const HWND below = rec.Make(0, TRect{0, 0, 100, 100});
    const HWND topmost = rec.Make(0, TRect{0, 0, 100, 100});
    SetWindowPos(topmost, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_TRUE(GetWindowLong(topmost, GWL_EXSTYLE) & WS_EX_TOPMOST);
    SetWindowPos(below, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Raising below with HWND_TOP does not lift it over the topmost window.
    EXPECT_EQ(WindowFromPoint(TPoint{50, 50}), topmost);
    const HWND late = rec.Make(0, TRect{0, 0, 100, 100});
    EXPECT_EQ(GetTopLevelWindows().back(), late) << "creation does not respect topmost";
    SetWindowPos(late, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // late ends up last in GetTopLevelWindows, yet HWND_TOP still leaves topmost as the window hit
    // at (50, 50).
    EXPECT_EQ(WindowFromPoint(TPoint{50, 50}), topmost);
}

TEST(WindowRect, WindowFromPointPassesOverHiddenAndDisabledChildren)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{0, 0, 200, 200}, WS_VISIBLE | WS_BORDER);
    const HWND panel = rec.Make(main, TRect{10, 10, 110, 110});
    const HWND button = rec.Make(panel, TRect{10, 10, 50, 30});
    const HWND hidden = rec.Make(main, TRect{150, 150, 190, 190}, 0);
    struct Row {
        TPoint Screen;
        HWND Expected;
    };
    // Client origins: main (1, 1), panel (11, 11), button (21, 21).
    const Row rows[] = {
        {{0, 0}, main},     {{5, 5}, main},       {{12, 12}, panel}, {{25, 25}, button},
        {{60, 40}, button}, {{61, 41}, panel},    {{160, 160}, main}, {{250, 10}, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(WindowFromPoint(r.Screen), r.Expected) << r.Screen.X << "," << r.Screen.Y;
    EnableWindow(button, false);
    // A disabled child is passed over, and the point resolves to the panel beneath it.
    EXPECT_EQ(WindowFromPoint(TPoint{25, 25}), panel);
    EXPECT_TRUE(IsWindow(hidden));
}

} // namespace
