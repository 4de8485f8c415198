/*
 * Computes window geometry from each record's Bounds, which are in the parent's client
 * coordinates, and from the non-client insets its style implies. Screen positions come from
 * walking up the parent chain through ClientToScreen, so each conversion uses every ancestor's
 * current Bounds. SetWindowPos edits Bounds, invalidates and reorders, then sends WM_MOVE and
 * WM_SIZE. WindowFromPoint and ChildAt hit-test by walking z-order lists from the top down.
 */
#include "platform/system/window_rect.h"

#include "platform/system/focus.h"
#include "platform/system/messages.h"
#include "platform/system/paint.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_styles.h"
#include "platform/system/window_table.h"

#include <algorithm>

using pfsys::FindWindowRecord;
using pfsys::Window;

namespace {

// Screen position of the window's top-left corner.
TPoint WindowOrigin(const Window& w)
{
    TPoint p{w.Bounds.Left, w.Bounds.Top};
    // A child's Bounds are relative to its parent's client area, so the parent's client origin is
    // added. For example, a parent client origin of (100, 50) and a Bounds.Left of 10 give a
    // screen X of 110.
    if (w.Parent) {
        TPoint parent{0, 0};
        ClientToScreen(w.Parent, parent);
        p.X += parent.X;
        p.Y += parent.Y;
    }
    return p;
}

TPoint ClientOrigin(const Window& w)
{
    const TPoint origin = WindowOrigin(w);
    // Steps past the frame and caption, so client (0, 0) is the first pixel inside them.
    const TRect nc = pfsys::NonClientInsets(w);
    return TPoint{origin.X + nc.Left, origin.Y + nc.Top};
}

void RaiseTopLevel(HWND h, bool Topmost)
{
    std::vector<HWND>& order = pfsys::TopLevelOrder();
    order.erase(std::remove(order.begin(), order.end(), h), order.end());
    // Topmost windows stay above the others.
    auto at = order.end();
    // A topmost window goes to the very end. Any other window goes just below the first topmost
    // one, so [A, B, T] with T topmost, raising A, becomes [B, A, T].
    if (!Topmost)
        at = std::find_if(order.begin(), order.end(), [](HWND o) {
            const Window* ow = FindWindowRecord(o);
            return ow && (ow->ExStyle & WS_EX_TOPMOST);
        });
    order.insert(at, h);
}

void ApplyZOrder(Window& w, HWND InsertAfter)
{
    // HWND_TOP is neither of these values and leaves WS_EX_TOPMOST as it was.
    if (InsertAfter == HWND_TOPMOST)
        w.ExStyle |= WS_EX_TOPMOST;
    else if (InsertAfter == HWND_NOTOPMOST)
        w.ExStyle &= ~WS_EX_TOPMOST;
    if (w.Parent) {
        std::vector<HWND>& siblings = FindWindowRecord(w.Parent)->Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), w.Handle), siblings.end());
        // The end of the siblings list is the top, because lists run bottom first.
        siblings.push_back(w.Handle);
    } else {
        RaiseTopLevel(w.Handle, (w.ExStyle & WS_EX_TOPMOST) != 0);
    }
}

bool InClientArea(HWND h, TPoint Screen)
{
    TRect client;
    GetClientRect(h, client);
    ScreenToClient(h, Screen);
    return client.Contains(Screen);
}

HWND ChildAt(const Window& parent, TPoint Screen)
{
    // A point on the parent's frame or scroll bars belongs to the parent itself, not to any child.
    if (!InClientArea(parent.Handle, Screen))
        return parent.Handle;
    // Walks from the top child down, so overlapping siblings resolve to the one drawn last.
    for (auto it = parent.Children.rbegin(); it != parent.Children.rend(); ++it) {
        const Window* c = FindWindowRecord(*it);
        if (!c || !(c->Style & WS_VISIBLE) || (c->Style & WS_DISABLED))
            continue;
        TRect r;
        GetWindowRect(c->Handle, r);
        if (r.Contains(Screen))
            return ChildAt(*c, Screen);
    }
    return parent.Handle;
}

} // namespace

bool GetWindowRect(HWND h, TRect& Rect) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    const TPoint o = WindowOrigin(*w);
    Rect = TRect{o.X, o.Y, o.X + w->Bounds.Width(), o.Y + w->Bounds.Height()};
    return true;
}

bool GetClientRect(HWND h, TRect& Rect) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    const TRect nc = pfsys::NonClientInsets(*w);
    // Clamped at 0, so a window smaller than its frame reports an empty client area rather than a
    // negative one.
    Rect = TRect{0, 0, std::max(0, w->Bounds.Width() - nc.Left - nc.Right),
                 std::max(0, w->Bounds.Height() - nc.Top - nc.Bottom)};
    return true;
}

bool ClientToScreen(HWND h, TPoint& P) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    const TPoint o = ClientOrigin(*w);
    P.X += o.X;
    P.Y += o.Y;
    return true;
}

bool ScreenToClient(HWND h, TPoint& P) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    const TPoint o = ClientOrigin(*w);
    P.X -= o.X;
    P.Y -= o.Y;
    return true;
}

bool ClientToWindowSize(HWND h, int& Width, int& Height) noexcept
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    const TRect nc = pfsys::NonClientInsets(*w);
    // For example, a caption, thick frame and vertical bar give insets of 4, 23, 21 and 4, so a
    // 100 by 50 client area needs a 125 by 77 window.
    Width += nc.Left + nc.Right;
    Height += nc.Top + nc.Bottom;
    return true;
}

bool MoveWindow(HWND h, int X, int Y, int Width, int Height) noexcept
{
    // SWP_NOZORDER makes HWND_TOP here ignored, so moving never changes the stacking.
    return SetWindowPos(h, HWND_TOP, X, Y, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool SetWindowPos(HWND h, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    TRect r = w->Bounds;
    if (!(Flags & SWP_NOMOVE))
        r = TRect{X, Y, X + r.Width(), Y + r.Height()};
    if (!(Flags & SWP_NOSIZE))
        r = TRect{r.Left, r.Top, r.Left + std::max(0, Width), r.Top + std::max(0, Height)};
    const bool moved = r.Left != w->Bounds.Left || r.Top != w->Bounds.Top;
    const bool sized = r.Width() != w->Bounds.Width() || r.Height() != w->Bounds.Height();
    // Runs while Bounds still hold the old place. InvalidateTree runs after the new place is
    // stored, so the area left and the area entered are each marked.
    if (moved || sized)
        pfsys::InvalidateUnder(h);
    w->Bounds = r;
    if (moved || sized)
        pfsys::InvalidateTree(h);
    if (!(Flags & SWP_NOZORDER))
        ApplyZOrder(*w, InsertAfter);
    if (moved)
        SendMessage(h, WM_MOVE, 0, MAKELPARAM(r.Left, r.Top));
    if (sized) {
        TRect client;
        GetClientRect(h, client);
        SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Right, client.Bottom));
    }
    if (Flags & SWP_SHOWWINDOW)
        ShowWindow(h, (Flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    else if (Flags & SWP_HIDEWINDOW)
        ShowWindow(h, SW_HIDE);
    // A WM_MOVE, WM_SIZE or show handler may have destroyed the window, which then answers false.
    return IsWindow(h);
}

HWND WindowFromPoint(TPoint Screen) noexcept
{
    const std::vector<HWND>& order = pfsys::TopLevelOrder();
    // Walks from the top window down. Disabled top-level windows are not skipped, only hidden
    // ones.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Window* w = FindWindowRecord(*it);
        if (!w || !(w->Style & WS_VISIBLE))
            continue;
        TRect r;
        GetWindowRect(w->Handle, r);
        if (r.Contains(Screen))
            return ChildAt(*w, Screen);
    }
    return 0;
}
