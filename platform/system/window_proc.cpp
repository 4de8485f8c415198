/*
 * Dispatches messages synchronously to window procedures and supplies the default handling.
 * SendMessage looks up the record and gives the window filters the first chance to answer.
 * Otherwise it calls CallWindowProc, which runs the installed function or, when that function is
 * null, DefWindowProc. SetWindowProc swaps the procedure in the record and hands back the old one,
 * so a new procedure can chain to it. DefWindowProc keeps the text and keyboard-cue flags in the
 * record and passes parent-bound messages up only from child windows that have a parent.
 */
#include "platform/system/window_proc.h"

#include "platform/system/cursor.h"
#include "platform/system/focus.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/frame_paint.h"
#include "platform/system/paint.h"
#include "platform/system/scroll_bar_track.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_filter.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"
#include "platform/system/window_table.h"

#include <algorithm>
#include <cstring>

using pfsys::FindWindowRecord;
using pfsys::Window;

namespace {

// Copies at most Capacity - 1 bytes and always writes the terminator, answering the count copied
// without it. For example, text "Hello" with Capacity 4 gives "Hel" and 3. A zero capacity or a
// null buffer writes nothing.
LRESULT CopyWindowText(const Window& w, WPARAM Capacity, LPARAM Buffer)
{
    if (Capacity == 0 || Buffer == 0)
        return 0;
    const std::size_t n = std::min<std::size_t>(w.Text.size(), Capacity - 1);
    char* out = reinterpret_cast<char*>(Buffer);
    std::memcpy(out, w.Text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

// Answers 0 for a top-level window or a child without a parent, so callers read 0 as not handled.
LRESULT ToParent(const Window& w, UINT Msg, WPARAM W, LPARAM L)
{
    return (w.Style & WS_CHILD) && w.Parent ? SendMessage(w.Parent, Msg, W, L) : 0;
}

// The parent of a child window has the first say; then the window the
// cursor is in shows its class cursor in the client area and the arrow on
// its frame. Parents asked on a child's behalf only pass the question on.
LRESULT SetDefaultCursor(const Window& w, WPARAM W, LPARAM L)
{
    if (ToParent(w, WM_SETCURSOR, W, L))
        return 1;
    // W names the window the cursor is in. When it is not this window, the call came up from a
    // child, so this window only forwards the question and claims nothing.
    if (w.Handle != static_cast<HWND>(W))
        return 0;
    // The low word of L is the hit-test code. The class cursor may be 0, in which case nothing is
    // set and 0 is answered.
    const HCURSOR cursor = LOWORD(static_cast<std::uintptr_t>(L)) == HTCLIENT ? w.ClassCursor : LoadCursor(IDC_ARROW);
    if (!cursor)
        return 0;
    SetCursor(cursor);
    return 1;
}

// Sends WM_HELP to the same window, carrying its id and the cursor position. For a child,
// DefWindowProc's WM_HELP case then moves it up to the parent.
void SendHelp(HWND h)
{
    HELPINFO info;
    info.hItemHandle = h;
    info.iCtrlId = static_cast<int>(GetWindowLong(h, GWL_ID));
    GetCursorPos(info.MousePos);
    SendMessage(h, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

// The flags after a UIS_SET or UIS_CLEAR of HIWORD(W); other actions
// change nothing.
DWORD UiStateAfter(DWORD State, WPARAM W)
{
    switch (LOWORD(W)) {
    case UIS_SET: return State | HIWORD(W);
    case UIS_CLEAR: return State & ~DWORD{HIWORD(W)};
    default: return State;
    }
}

LRESULT ChangeUiState(const Window& w, WPARAM W, LPARAM L)
{
    if ((w.Style & WS_CHILD) && w.Parent)
        return SendMessage(w.Parent, WM_CHANGEUISTATE, W, L);
    // A top-level window sends WM_UPDATEUISTATE to itself only when the flags would actually
    // change, so a request that changes nothing spreads nothing.
    if (UiStateAfter(w.UiState, W) != w.UiState)
        SendMessage(w.Handle, WM_UPDATEUISTATE, W, L);
    return 0;
}

void UpdateUiState(Window& w, WPARAM W, LPARAM L)
{
    w.UiState = UiStateAfter(w.UiState, W);
    // Iterates over a copy, so a child's handler that adds or removes children cannot disturb the
    // loop.
    const std::vector<HWND> children = w.Children;
    for (const HWND c : children)
        SendMessage(c, WM_UPDATEUISTATE, W, L);
}

} // namespace

LRESULT SendMessage(HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return 0;
    LRESULT filtered = 0;
    if (pfsys::RunWindowFilters(h, Msg, W, L, filtered))
        return filtered;
    w = FindWindowRecord(h); // a filter may have destroyed it
    return w ? CallWindowProc(w->Proc, h, Msg, W, L) : 0;
}

TWndProc SetWindowProc(HWND h, TWndProc Proc) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return TWndProc{};
    const TWndProc old = w->Proc;
    w->Proc = Proc;
    return old;
}

TWndProc GetWindowProc(HWND h) noexcept
{
    const Window* w = FindWindowRecord(h);
    return w ? w->Proc : TWndProc{};
}

LRESULT CallWindowProc(TWndProc Proc, HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept
{
    if (!IsWindow(h))
        return 0;
    // A handle destroyed in the meantime answers 0. A null function means the default handling.
    return Proc.Fn ? Proc.Fn(Proc.Context, h, Msg, W, L) : DefWindowProc(h, Msg, W, L);
}

LRESULT DefWindowProc(HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return 0;
    switch (Msg) {
    case WM_SETTEXT:
        // A null L stores empty text.
        w->Text = L ? reinterpret_cast<const char*>(L) : "";
        return 1;
    case WM_GETTEXT:
        return CopyWindowText(*w, W, L);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->Text.size());
    case WM_PAINT:
        // With W zero, an empty BeginPaint and EndPaint pair is the whole default paint.
        if (W == 0) {
            PAINTSTRUCT ps;
            BeginPaint(h, ps);
            EndPaint(h, ps);
        }
        return 0;
    case WM_NCPAINT:
        pfsys::PaintFrame(h);
        return 0;
    case WM_SETREDRAW:
        w->Redraw = W != 0;
        return 0;
    case WM_CLOSE:
        DestroyWindow(h);
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == h)
            ReleaseCapture();
        return 0;
    case WM_ACTIVATE:
        // An activated window takes the focus unless one of its children
        // already has it.
        if (LOWORD(W) != WA_INACTIVE && GetFocus() != h && !IsChild(h, GetFocus()))
            SetFocus(h);
        return 0;
    case WM_CHANGEUISTATE:
        return ChangeUiState(*w, W, L);
    case WM_UPDATEUISTATE:
        UpdateUiState(*w, W, L);
        return 0;
    case WM_QUERYUISTATE:
        return static_cast<LRESULT>(w->UiState);
    case WM_KEYF1:
        SendHelp(h);
        return 0;
    case WM_KEYUP:
        // The context key asks for the menu at no point (-1: the window
        // chooses, at its caret).
        if (W == VK_APPS)
            SendMessage(h, WM_CONTEXTMENU, h, -1);
        return 0;
    case WM_RBUTTONUP: {
        // The release of the right button asks for the context menu.
        TPoint p{GET_X_LPARAM(L), GET_Y_LPARAM(L)};
        ClientToScreen(h, p);
        SendMessage(h, WM_CONTEXTMENU, h, MAKELPARAM(p.X, p.Y));
        return 0;
    }
    case WM_SETCURSOR:
        return SetDefaultCursor(*w, W, L);
    case WM_NCLBUTTONDOWN:
        pfsys::TrackScrollBar(h, W, TPoint{GET_X_LPARAM(L), GET_Y_LPARAM(L)});
        return 0;
    case WM_MOUSEWHEEL:
    case WM_HELP:
    case WM_CONTEXTMENU:
        // Each parent passes these on in turn through its own DefWindowProc, so an unhandled one
        // climbs the chain until a top-level window answers 0.
        return ToParent(*w, Msg, W, L);
    default:
        return 0;
    }
}
