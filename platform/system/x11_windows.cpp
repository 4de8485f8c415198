// Keeping one X window per shown top-level window: created when the window
// shows, moved, sized, titled, stacked and focused as the platform says, and
// the server's own changes (a window manager moving or sizing it, the close
// box) brought back through the platform's messages.
#include "platform/system/code_page_1252.h"
#include "platform/system/focus.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"
#include "platform/system/window_title.h"
#include "platform/system/x11_link.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace pfsys::x11 {
namespace {

bool WantsShowing(HWND h, TRect& Bounds)
{
    return IsWindowVisible(h) && GetWindowRect(h, Bounds) && !Bounds.IsEmpty();
}

// Menus, hints and drop-down lists have no caption: the window manager
// leaves them alone, as the platform places them.
bool Unmanaged(HWND h)
{
    return (static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & WS_CAPTION) != WS_CAPTION;
}

// The title goes in UTF-8, so a name the code page cannot hold shows as it
// is; the old Latin-1 name carries what Latin-1 holds of it.
void SetTitle(Link& L, Presented& P, const std::string& Utf8)
{
    P.Title = Utf8;
    XStoreName(L.Display, P.Window, Latin1FromCp1252(Cp1252FromUtf8(Utf8)).c_str());
    XChangeProperty(L.Display, P.Window, L.Atom.NetWmName, L.Atom.Utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Utf8.data()), static_cast<int>(Utf8.size()));
}

// A window is transient for its owner; a form owned by the hidden
// application window is transient for the window that was active when it
// first showed (the form a dialog belongs to).
void SetOwner(Link& L, Presented& P, HWND Owner, bool First)
{
    P.Owner = Owner;
    auto owner = L.Windows.find(Owner);
    if (owner == L.Windows.end() && First)
        owner = L.Windows.find(L.ActiveShown);
    if (owner != L.Windows.end() && owner->second.Window != P.Window)
        XSetTransientForHint(L.Display, P.Window, owner->second.Window);
    else if (!First)
        XDeleteProperty(L.Display, P.Window, XA_WM_TRANSIENT_FOR);
}

Presented& Create(Link& L, HWND h, const TRect& Bounds)
{
    XSetWindowAttributes a{};
    a.override_redirect = Unmanaged(h) ? True : False;
    a.background_pixmap = None;
    a.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                   ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask | FocusChangeMask;
    Presented& p = L.Windows[h];
    p.Bounds = Bounds;
    p.Window = XCreateWindow(L.Display, L.Root, Bounds.Left, Bounds.Top, static_cast<unsigned>(Bounds.Width()),
                             static_cast<unsigned>(Bounds.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                             CWOverrideRedirect | CWBackPixmap | CWEventMask, &a);
    Atom protocols[] = {L.Atom.WmDeleteWindow};
    XSetWMProtocols(L.Display, p.Window, protocols, 1);
    // The window manager is asked to keep the platform's placement.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = Bounds.Left;
    hints.y = Bounds.Top;
    hints.width = Bounds.Width();
    hints.height = Bounds.Height();
    XSetWMNormalHints(L.Display, p.Window, &hints);
    SetTitle(L, p, GetWindowTitleUtf8(h));
    SetOwner(L, p, GetWindowOwner(h), true);
    AttachInputContext(L, p);
    L.CursorShown = static_cast<HCURSOR>(-1); // the new window needs the cursor too
    return p;
}

std::map<HWND, Presented>::iterator Destroy(Link& L, std::map<HWND, Presented>::iterator It)
{
    DetachInputContext(It->second);
    XDestroyWindow(L.Display, It->second.Window);
    return L.Windows.erase(It);
}

void Restack(Link& L, const std::vector<HWND>& Order)
{
    if (Order == L.Stacking)
        return;
    L.Stacking = Order;
    for (HWND h : Order)
        XRaiseWindow(L.Display, L.Windows[h].Window);
}

void Refocus(Link& L)
{
    const HWND active = GetActiveWindow();
    if (active == L.ActiveShown)
        return;
    const auto it = L.Windows.find(active);
    if (it == L.Windows.end() || !it->second.Viewable)
        return;
    L.ActiveShown = active;
    XSetInputFocus(L.Display, it->second.Window, RevertToParent, CurrentTime);
}

} // namespace

void SyncWindows(Link& L)
{
    for (auto it = L.Windows.begin(); it != L.Windows.end();)
        it = IsWindow(it->first) ? std::next(it) : Destroy(L, it);
    std::vector<HWND> order;
    for (HWND h : GetTopLevelWindows()) {
        TRect bounds;
        const bool wanted = WantsShowing(h, bounds);
        auto it = L.Windows.find(h);
        if (!wanted) {
            if (it != L.Windows.end() && it->second.Shown) {
                XUnmapWindow(L.Display, it->second.Window);
                it->second.Shown = it->second.Viewable = false;
                it->second.Pixels.clear();
            }
            continue;
        }
        Presented& p = it == L.Windows.end() ? Create(L, h, bounds) : it->second;
        if (p.Bounds != bounds) {
            p.Bounds = bounds;
            XMoveResizeWindow(L.Display, p.Window, bounds.Left, bounds.Top, static_cast<unsigned>(bounds.Width()),
                              static_cast<unsigned>(bounds.Height()));
        }
        if (const std::string title = GetWindowTitleUtf8(h); title != p.Title)
            SetTitle(L, p, title);
        if (const HWND owner = GetWindowOwner(h); owner != p.Owner)
            SetOwner(L, p, owner, false);
        if (!p.Shown) {
            XMapRaised(L.Display, p.Window);
            p.Shown = true;
            L.Stacking.clear();
        }
        order.push_back(h);
    }
    Restack(L, order);
    Refocus(L);
}

void DropWindows(Link& L)
{
    while (!L.Windows.empty())
        Destroy(L, L.Windows.begin());
    L.Stacking.clear();
    L.ActiveShown = 0;
}

bool HandleWindowEvent(Link& L, const _XEvent& E)
{
    switch (E.type) {
    case Expose:
        ExposeArea(L, E.xexpose.window,
                   TRect{E.xexpose.x, E.xexpose.y, E.xexpose.x + E.xexpose.width, E.xexpose.y + E.xexpose.height});
        return true;
    case MapNotify:
    case UnmapNotify: {
        const auto it = L.Windows.find(WindowOf(L, E.xany.window));
        if (it != L.Windows.end()) {
            it->second.Viewable = E.type == MapNotify;
            if (E.type == MapNotify && GetActiveWindow() == it->first)
                L.ActiveShown = 0; // focus it now that the server can
        }
        return true;
    }
    case ConfigureNotify: {
        const HWND h = WindowOf(L, E.xconfigure.window);
        const auto it = L.Windows.find(h);
        if (it == L.Windows.end())
            return true;
        int x = E.xconfigure.x, y = E.xconfigure.y;
        if (!E.xconfigure.send_event) {
            // A reparenting window manager reports the place in its frame.
            Window child = 0;
            XTranslateCoordinates(L.Display, E.xconfigure.window, L.Root, 0, 0, &x, &y, &child);
        }
        const TRect now{x, y, x + E.xconfigure.width, y + E.xconfigure.height};
        if (now != it->second.Bounds) {
            it->second.Bounds = now;
            MoveWindow(h, now.Left, now.Top, now.Width(), now.Height());
        }
        return true;
    }
    case ClientMessage:
        if (static_cast<Xid>(E.xclient.message_type) == L.Atom.WmProtocols &&
            static_cast<Xid>(E.xclient.data.l[0]) == L.Atom.WmDeleteWindow) {
            if (const HWND h = WindowOf(L, E.xclient.window); h && IsWindowEnabled(h))
                PostMessage(h, WM_CLOSE, 0, 0);
        }
        return true;
    case ReparentNotify:
    case DestroyNotify:
    case GravityNotify:
        return true;
    default:
        return false;
    }
}

} // namespace pfsys::x11
