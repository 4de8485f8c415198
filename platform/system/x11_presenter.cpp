// The presenter's connection and its place in the message loop.
#include "platform/system/presenter.h"

#include "platform/system/event_source.h"
#include "platform/system/metrics.h"
#include "platform/system/system_objects.h"
#include "platform/system/timer.h"
#include "platform/system/x11_link.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using pfsys::x11::Link;

// Only differences of this value mean anything, because the steady clock's origin is arbitrary.
std::int64_t MonotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The event source the message loop drives: Pump reads and dispatches server events, Present
// pushes the platform's state to the server, and Wait blocks until there is input.
class Presenter final : public pfsys::EventSource {
public:
    Link L;

    void Pump() override
    {
        // ClockOffset is the platform clock minus this monotonic clock, taken at start, so the
        // platform clock carries on from its value then. For example, with the clock at 5000 and
        // monotonic at 100000 the offset is -95000, and 250 ms later now is 5250.
        const std::int64_t now = MonotonicMs() + L.ClockOffset;
        if (now > 0)
            SetClockMs(static_cast<std::uint64_t>(now));
        // XPending counts only events already queued or readable, so the loop never blocks on the
        // connection.
        while (XPending(L.Display) > 0) {
            XEvent e;
            XNextEvent(L.Display, &e);
            if (!pfsys::x11::FilteredByInputMethod(e))
                Dispatch(e);
        }
        pfsys::x11::FinishInput(L);
    }

    // Windows are created and moved before their pixels are put, and the cursor comes after, since
    // Create asks for it again. The flush sends the whole batch.
    void Present() override
    {
        pfsys::x11::SyncWindows(L);
        pfsys::x11::PresentPixels(L);
        pfsys::x11::ShowCursor(L);
        XFlush(L.Display);
    }

    void Wait(int TimeoutMs) override
    {
        // Flushes first, so the server has every request before the program waits on its answers.
        // Events already in Xlib's queue would not wake poll, so Wait returns at once when there
        // are any.
        XFlush(L.Display);
        if (XPending(L.Display) > 0)
            return;
        pollfd p{ConnectionNumber(L.Display), POLLIN, 0};
        // The result is ignored: a timeout and readable input both just return to the loop, and
        // the next Pump reads whatever arrived.
        poll(&p, 1, TimeoutMs);
    }

private:
    void Dispatch(XEvent& e)
    {
        // Handlers are tried in this order, and the first that claims the event ends the search;
        // the monitor handler comes last and its result is unused.
        if (pfsys::x11::HandleWindowEvent(L, e) || pfsys::x11::HandleInputEvent(L, e) ||
            pfsys::x11::HandleClipboardEvent(L, e))
            return;
        pfsys::x11::HandleMonitorEvent(L, e);
    }
};

std::unique_ptr<Presenter>& Current()
{
    static constinit pfsys::TSystemObject<std::unique_ptr<Presenter>> current;
    return *current;
}

// A request about a window that died meanwhile is routine (the platform
// destroys windows whenever it likes); it is logged and the loop goes on.
int OnProtocolError(Display* D, XErrorEvent* E)
{
    char text[256] = {};
    XGetErrorText(D, E->error_code, text, sizeof text);
    std::fprintf(stderr, "presenter: X error %s (request %d, resource 0x%lx)\n", text, E->request_code,
                 E->resourceid);
    if (Link* l = pfsys::x11::TheLink())
        ++l->Errors;
    // Returning from the handler lets the program continue after the error.
    return 0;
}

// Without its display the program cannot go on; it ends with a status that
// says why, after the libraries' unload steps (the registry is saved).
int OnConnectionLost(Display*)
{
    std::fprintf(stderr, "presenter: the X connection closed\n");
    // Clearing Display makes TheLink and IsPresenting report no link from here on, so
    // StopPresenter does not close the dead connection.
    if (Current())
        Current()->L.Display = nullptr;
    std::exit(PresenterLostExitCode);
}

// Surfaces hold 0xRRGGBB words that go straight into depth-24 images, so this is the only pixel
// layout accepted.
bool TrueColour24(Display* D, int Screen)
{
    Visual* v = DefaultVisual(D, Screen);
    return DefaultDepth(D, Screen) == 24 && v->red_mask == 0xFF0000 && v->green_mask == 0xFF00 &&
           v->blue_mask == 0xFF;
}

void InternAtoms(Link& L)
{
    const auto atom = [&](const char* Name) { return XInternAtom(L.Display, Name, False); };
    L.Atom.WmProtocols = atom("WM_PROTOCOLS");
    L.Atom.WmDeleteWindow = atom("WM_DELETE_WINDOW");
    L.Atom.NetWmName = atom("_NET_WM_NAME");
    L.Atom.Utf8String = atom("UTF8_STRING");
    L.Atom.Clipboard = atom("CLIPBOARD");
    L.Atom.Targets = atom("TARGETS");
    L.Atom.Text = atom("TEXT");
    L.Atom.Incr = atom("INCR");
    L.Atom.Transfer = atom("PF_CLIPBOARD_TRANSFER");
}

} // namespace

namespace pfsys::x11 {

Link* TheLink()
{
    // Null when there is no presenter, and also after the connection was lost and Display was
    // cleared.
    return Current() && Current()->L.Display ? &Current()->L : nullptr;
}

HWND WindowOf(const Link& L, Xid X)
{
    // Linear search over the shown windows; returns 0 when no window matches.
    for (const auto& [h, p] : L.Windows)
        if (p.Window == X)
            return h;
    return 0;
}

TPoint ScreenPoint(const Link& L, HWND h, int X, int Y)
{
    const auto it = L.Windows.find(h);
    // Offsets by the window's last known Bounds; a window that is not shown gets the point back
    // unchanged.
    return it == L.Windows.end() ? TPoint{X, Y} : TPoint{it->second.Bounds.Left + X, it->second.Bounds.Top + Y};
}

} // namespace pfsys::x11

bool StartPresenter(const std::string& DisplayName, std::string& Error) noexcept
{
    try {
        if (Current()) {
            Error = "the presenter is already running";
            return false;
        }
        // An empty name passes null, so Xlib picks the display itself; XDisplayName(nullptr) then
        // names that display in the error message.
        Display* d = XOpenDisplay(DisplayName.empty() ? nullptr : DisplayName.c_str());
        if (!d) {
            Error = "cannot open the display \"" + std::string(DisplayName.empty() ? XDisplayName(nullptr) : DisplayName.c_str()) + "\"";
            return false;
        }
        if (!TrueColour24(d, DefaultScreen(d))) {
            XCloseDisplay(d);
            Error = "the display does not offer 24-bit true colour";
            return false;
        }
        XSetErrorHandler(OnProtocolError);
        XSetIOErrorHandler(OnConnectionLost);
        // A write to a display that has gone would otherwise end the program
        // by SIGPIPE before the connection-lost handler could save and exit
        // with its status; a handler the program installed itself stays.
        struct sigaction pipe {};
        if (sigaction(SIGPIPE, nullptr, &pipe) == 0 && pipe.sa_handler == SIG_DFL)
            signal(SIGPIPE, SIG_IGN);
        auto p = std::make_unique<Presenter>();
        Link& l = p->L;
        l.Display = d;
        l.Screen = DefaultScreen(d);
        l.Root = RootWindow(d, l.Screen);
        l.Visual = DefaultVisual(d, l.Screen);
        l.Gc = DefaultGC(d, l.Screen);
        l.ClockOffset = static_cast<std::int64_t>(GetClockMs()) - MonotonicMs();
        Bool detectable = False;
        // With detectable auto-repeat, a held key sends repeated presses without a release between
        // them; whether the server agreed is not checked.
        XkbSetDetectableAutoRepeat(d, True, &detectable);
        InternAtoms(l);
        pfsys::x11::OpenInputMethod(l);
        // The reference l stays valid after the move, because only the owning pointer moves, not
        // the Presenter. Current is set before ReadMonitors and StartClipboard, so TheLink already
        // finds the link while they run.
        Current() = std::move(p);
        pfsys::x11::ReadMonitors(l);
        pfsys::x11::StartClipboard(l);
        // The event source is installed last, only once the link is fully set up.
        pfsys::SetEventSource(Current().get());
        return true;
    } catch (const std::exception& e) {
        Error = e.what();
        return false;
    }
}

void StopPresenter() noexcept
{
    std::unique_ptr<Presenter>& p = Current();
    if (!p)
        return;
    // The source is detached first, so the loop stops calling Pump and Present on a presenter that
    // is being torn down.
    pfsys::SetEventSource(nullptr);
    // The teardown is skipped when the connection was lost, since Display is null then.
    if (Link* l = pfsys::x11::TheLink()) {
        pfsys::x11::StopClipboard(*l);
        pfsys::x11::DropWindows(*l);
        pfsys::x11::FreeCursors(*l);
        pfsys::x11::CloseInputMethod(*l);
        pfsys::x11::ForgetKeyPlaces(*l);
        XCloseDisplay(l->Display);
    }
    p.reset();
    SetMonitorLayout({});
}

bool IsPresenting() noexcept
{
    return pfsys::x11::TheLink() != nullptr;
}

TPresenterStats GetPresenterStats() noexcept
{
    const Link* l = pfsys::x11::TheLink();
    return l ? TPresenterStats{l->BytesPut, l->Puts, l->Errors} : TPresenterStats{};
}

void ResetPresenterStats() noexcept
{
    if (Link* l = pfsys::x11::TheLink())
        l->BytesPut = l->Puts = l->Errors = 0;
}

std::uint32_t GetPresentedWindow(HWND h) noexcept
{
    const Link* l = pfsys::x11::TheLink();
    if (!l)
        return 0;
    const auto it = l->Windows.find(h);
    // The Xid is narrowed to 32 bits; a window that is not shown gives 0.
    return it == l->Windows.end() ? 0 : static_cast<std::uint32_t>(it->second.Window);
}

HWND GetWindowOfPresented(std::uint32_t XWindow) noexcept
{
    const Link* l = pfsys::x11::TheLink();
    return l ? pfsys::x11::WindowOf(*l, XWindow) : 0;
}
