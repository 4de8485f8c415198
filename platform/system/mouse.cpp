/*
 * Tracks the cursor, the capture window, the last click and the mouse hooks in one shared state,
 * and turns injected mouse input into window messages. Injection moves the cursor and queues a
 * message with no window. When the loop retrieves it, AddressMouseInput picks the capture window
 * or the window under the point and rewrites the message as a client, double-click or non-client
 * one. RunMouseHooks and SendSetCursor then read the window and hit-test code it filled in. Button
 * flags come from the async key table, which InjectMouseButton updates before reading it.
 */
#include "platform/system/mouse.h"

#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/metrics.h"
#include "platform/system/scroll_bar_parts.h"
#include "platform/system/system_objects.h"
#include "platform/system/timer.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"
#include "platform/system/window_table.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct Hook {
    int Id;
    MOUSEHOOKFN Fn;
    void* Context;
};

struct Click {
    HWND Window = 0;
    UINT Message = 0;
    DWORD Time = 0;
    TPoint Pt;
};

struct MouseState {
    TPoint Cursor;
    HWND Capture = 0;
    std::vector<Hook> Hooks;
    int NextHook = 1;
    // The last recorded press, which the next press must match to become a double click.
    Click LastClick;
};

MouseState& MouseNow()
{
    static constinit pfsys::TSystemObject<MouseState> state;
    return *state;
}

WPARAM ButtonFlags()
{
    WPARAM flags = pfsys::ModifierKeyFlags();
    if (GetAsyncKeyState(VK_LBUTTON) < 0)
        flags |= MK_LBUTTON;
    if (GetAsyncKeyState(VK_RBUTTON) < 0)
        flags |= MK_RBUTTON;
    if (GetAsyncKeyState(VK_MBUTTON) < 0)
        flags |= MK_MBUTTON;
    return flags;
}

void QueueMouse(UINT Message, WPARAM W, TPoint Screen)
{
    // The cursor moves when the input is injected, not when the loop retrieves it; the target
    // window is left to AddressMouseInput.
    MouseNow().Cursor = Screen;
    MSG m;
    m.message = Message;
    m.wParam = W;
    m.time = GetTickCount();
    m.pt = Screen;
    pfsys::EnqueueInput(m, pfsys::InputKind::Mouse);
}

bool IsButtonDown(UINT m)
{
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN;
}

// A second press of the same button on the same CS_DBLCLKS window, soon
// enough and near enough, is a double click.
bool IsDoubleClick(const MSG& m)
{
    const Click& last = MouseNow().LastClick;
    if (!IsButtonDown(m.message) || last.Window != m.hwnd || last.Message != m.message ||
        !(GetClassStyle(m.hwnd) & CS_DBLCLKS))
        return false;
    // The distance limits are halved. With SM_CXDOUBLECLK at 4, a press 2 pixels away qualifies (2
    // * 2 <= 4) and one 3 pixels away does not; the time limit is 500 ms.
    return m.time - last.Time <= GetDoubleClickTime() &&
           std::abs(m.pt.X - last.Pt.X) * 2 <= GetSystemMetrics(SM_CXDOUBLECLK) &&
           std::abs(m.pt.Y - last.Pt.Y) * 2 <= GetSystemMetrics(SM_CYDOUBLECLK);
}

void RecordClick(const MSG& m, bool Double)
{
    Click& last = MouseNow().LastClick;
    // After a double click the record is cleared, so a third press starts a new pair instead of
    // giving another double click; moves and releases leave it unchanged.
    if (Double)
        last = Click{};
    else if (IsButtonDown(m.message))
        last = Click{m.hwnd, m.message, m.time, m.pt};
}

WPARAM HitTest(HWND h, TPoint Screen)
{
    if (const WPARAM bar = pfsys::ScrollBarHitTest(h, Screen))
        return bar;
    TRect window;
    TPoint client{0, 0};
    GetWindowRect(h, window);
    ClientToScreen(h, client);
    // The caption band lies above the client area and below a top frame taken to be as thick as
    // the left frame. With window.Left 100, client.X 104 and window.Top 50, rows 54 through
    // client.Y - 1 are caption.
    const bool inCaption = (GetWindowLong(h, GWL_STYLE) & WS_CAPTION) == WS_CAPTION && Screen.Y < client.Y &&
                           Screen.Y >= window.Top + (client.X - window.Left);
    return inCaption ? HTCAPTION : HTBORDER;
}

bool IsNonClient(UINT m)
{
    // Non-client mouse messages are those from WM_NCMOUSEMOVE up to, but not including,
    // WM_KEYFIRST.
    return m >= WM_NCMOUSEMOVE && m < WM_KEYFIRST;
}

bool InClient(HWND h, TPoint Screen)
{
    TRect client;
    GetClientRect(h, client);
    // Screen is a by-value copy, so converting it leaves the caller's point unchanged.
    ScreenToClient(h, Screen);
    return client.Contains(Screen);
}

void ToClientMessage(MSG& m, HWND h)
{
    TPoint p = m.pt;
    ScreenToClient(h, p);
    m.hwnd = h;
    m.lParam = MAKELPARAM(p.X, p.Y);
}

void ToNonClientMessage(MSG& m, HWND h)
{
    m.hwnd = h;
    // Shifts the client message by the offset between WM_MOUSEMOVE and WM_NCMOUSEMOVE to get the
    // matching non-client message; lParam keeps screen coordinates.
    m.message = m.message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    m.wParam = HitTest(h, m.pt);
    m.lParam = MAKELPARAM(m.pt.X, m.pt.Y);
}

} // namespace

bool GetCursorPos(TPoint& P) noexcept
{
    P = MouseNow().Cursor;
    return true;
}

bool SetCursorPos(int X, int Y) noexcept
{
    MouseNow().Cursor = TPoint{X, Y};
    return true;
}

HWND SetCapture(HWND h) noexcept
{
    MouseState& s = MouseNow();
    // A handle that is not a window leaves the capture unchanged and answers 0.
    if (h && !IsWindow(h))
        return 0;
    const HWND old = s.Capture;
    s.Capture = h;
    // Sent after the change, so the losing window already sees the new capture; taking the capture
    // again with the same window sends nothing.
    if (old && old != h)
        SendMessage(old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(h));
    return old;
}

HWND GetCapture() noexcept
{
    return MouseNow().Capture;
}

bool ReleaseCapture() noexcept
{
    SetCapture(0);
    return true;
}

void InjectMouseMove(TPoint Screen) noexcept
{
    QueueMouse(WM_MOUSEMOVE, ButtonFlags(), Screen);
}

void InjectMouseButton(UINT Button, bool Down, TPoint Screen) noexcept
{
    UINT down;
    switch (Button) {
    case VK_LBUTTON: down = WM_LBUTTONDOWN; break;
    case VK_RBUTTON: down = WM_RBUTTONDOWN; break;
    case VK_MBUTTON: down = WM_MBUTTONDOWN; break;
    default: return;
    }
    // The async table is set before ButtonFlags reads it, so a press carries its own button flag
    // and a release does not.
    pfsys::SetAsyncKeyDown(Button, Down);
    // The release message is taken to be the press message plus one.
    QueueMouse(Down ? down : down + 1, ButtonFlags(), Screen);
}

void InjectMouseWheel(int Delta, TPoint Screen) noexcept
{
    QueueMouse(WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(ButtonFlags()), Delta), Screen);
}

void RefreshCursor() noexcept
{
    const HWND capture = GetCapture();
    const TPoint pt = MouseNow().Cursor;
    const HWND h = capture ? capture : WindowFromPoint(pt);
    if (!h || !IsWindowInputEnabled(h))
        return;
    // While there is a capture, the hit code is HTCLIENT wherever the cursor is.
    const WPARAM hit = capture || InClient(h, pt) ? HTCLIENT : HitTest(h, pt);
    SendMessage(h, WM_SETCURSOR, h, MAKELPARAM(static_cast<int>(hit), WM_MOUSEMOVE));
}

int InstallMouseHook(MOUSEHOOKFN Fn, void* Context) noexcept
{
    MouseState& s = MouseNow();
    const int id = s.NextHook++;
    s.Hooks.push_back(Hook{id, Fn, Context});
    return id;
}

void RemoveMouseHook(int Id) noexcept
{
    std::vector<Hook>& hooks = MouseNow().Hooks;
    std::erase_if(hooks, [Id](const Hook& h) { return h.Id == Id; });
}

namespace pfsys {

void CurrentCursorPos(TPoint& P)
{
    P = MouseNow().Cursor;
}

bool AddressMouseInput(MSG& Msg, bool Commit)
{
    if (Msg.message == WM_MOUSEWHEEL) {
        Msg.hwnd = GetFocus();
        Msg.lParam = MAKELPARAM(Msg.pt.X, Msg.pt.Y);
        // Wheel input ignores the capture and the point; it answers false when no input-enabled
        // window has the focus.
        return Msg.hwnd && IsWindowInputEnabled(Msg.hwnd);
    }
    const HWND capture = GetCapture();
    const HWND h = capture ? capture : WindowFromPoint(Msg.pt);
    if (!h || !IsWindowInputEnabled(h))
        return false;
    if (capture || InClient(h, Msg.pt)) {
        ToClientMessage(Msg, h);
        const bool dbl = IsDoubleClick(Msg);
        // The double-click message is taken to be the press message plus two.
        if (dbl)
            Msg.message += 2;
        // With Commit false, the click record is untouched, so addressing the same message again
        // later gives the same result.
        if (Commit)
            RecordClick(Msg, dbl);
    } else {
        ToNonClientMessage(Msg, h);
    }
    return true;
}

bool RunMouseHooks(const MSG& Msg)
{
    MOUSEHOOKSTRUCT info;
    info.pt = Msg.pt;
    info.hwnd = Msg.hwnd;
    const bool nonClient = IsNonClient(Msg.message);
    // Client messages carry key flags in wParam rather than a hit code, so they report HTCLIENT.
    info.wHitTestCode = nonClient ? static_cast<UINT>(Msg.wParam) : static_cast<UINT>(HTCLIENT);
    // A hook may remove itself or others while it runs.
    const std::vector<Hook> hooks = MouseNow().Hooks;
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        const std::vector<Hook>& live = MouseNow().Hooks;
        // A hook removed by one that ran earlier in this pass is skipped; hooks installed during
        // the pass are not in the copy and are not called.
        const bool installed = std::any_of(live.begin(), live.end(), [&](const Hook& h) { return h.Id == it->Id; });
        if (installed && it->Fn(it->Context, Msg.message, info))
            return true;
    }
    return false;
}

void SendSetCursor(const MSG& Msg)
{
    // The capture window keeps the cursor it had when it took the mouse.
    if (GetCapture() || Msg.message == WM_MOUSEWHEEL)
        return;
    const bool nonClient = IsNonClient(Msg.message);
    // The high word of WM_SETCURSOR names the client mouse message, even for non-client input.
    const UINT mouse = nonClient ? Msg.message - WM_NCMOUSEMOVE + WM_MOUSEMOVE : Msg.message;
    const WPARAM hit = nonClient ? Msg.wParam : HTCLIENT;
    SendMessage(Msg.hwnd, WM_SETCURSOR, Msg.hwnd, MAKELPARAM(static_cast<int>(hit), static_cast<int>(mouse)));
}

void ForgetWindowMouse(HWND h)
{
    MouseState& s = MouseNow();
    // The capture is dropped without sending WM_CAPTURECHANGED.
    if (s.Capture == h)
        s.Capture = 0;
    if (s.LastClick.Window == h)
        s.LastClick = Click{};
}

} // namespace pfsys
