/*
 * Runs a private Xvfb server, drives it from a second X connection, and sets up the display test
 * fixture: start the server, connect the peer, then start the presenter on the same display. Each
 * TPeer input or window action goes through Xlib or XTest and ends with XSync, so the server has
 * handled it before the call returns. Reads of geometry, focus, pixels, properties and cursor
 * images ask the server directly. TearDown stops the presenter before the peer's connection
 * closes.
 */
#include "tests/platform/system/x11/xvfb_server.h"

#include "platform/system/presenter.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

TXvfb::TXvfb()
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    // In the child, Xvfb's output goes to /dev/null and only the pipe's write end stays open, so
    // the parent's read sees end of file if Xvfb exits before writing.
    Pid = fork();
    if (Pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        dup2(quiet, STDOUT_FILENO);
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd p{ready[0], POLLIN, 0};
    // A ten-second timeout, end of file or the newline ends the number; an empty number leaves
    // Name() empty, which SetUp treats as a failed start.
    while (Pid > 0 && poll(&p, 1, 10'000) > 0) {
        char c = 0;
        if (read(ready[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(ready[0]);
    if (!number.empty())
        DisplayName = ":" + number;
}

TXvfb::~TXvfb()
{
    Stop();
}

void TXvfb::Stop()
{
    // Pid is -1 after a failed pipe or fork and after a first Stop, so a second Stop or the
    // destructor does nothing.
    if (Pid <= 0)
        return;
    kill(Pid, SIGTERM);
    int status = 0;
    waitpid(Pid, &status, 0);
    Pid = -1;
}

TPeer::TPeer(const std::string& DisplayName) : D(XOpenDisplay(DisplayName.c_str())) {}

TPeer::~TPeer()
{
    if (D)
        XCloseDisplay(D);
}

void TPeer::Key(std::uint32_t Keysym, bool Down)
{
    XTestFakeKeyEvent(D, XKeysymToKeycode(D, Keysym), Down ? True : False, CurrentTime);
    XSync(D, False);
}

void TPeer::MoveTo(int X, int Y)
{
    XTestFakeMotionEvent(D, DefaultScreen(D), X, Y, CurrentTime);
    XSync(D, False);
}

void TPeer::Button(unsigned Number, bool Down)
{
    XTestFakeButtonEvent(D, Number, Down ? True : False, CurrentTime);
    XSync(D, False);
}

void TPeer::Click(int X, int Y, unsigned Number)
{
    MoveTo(X, Y);
    Button(Number, true);
    Button(Number, false);
}

std::vector<std::uint32_t> TPeer::Pixels(unsigned long Window, int Width, int Height)
{
    std::vector<std::uint32_t> out;
    // XGetImage reads from the window's origin and returns null on failure, giving an empty
    // vector. The mask keeps the low 24 bits of each pixel value, the 0x00RRGGBB form on this
    // 24-bit screen.
    XImage* image = XGetImage(D, Window, 0, 0, static_cast<unsigned>(Width), static_cast<unsigned>(Height), AllPlanes,
                              ZPixmap);
    if (!image)
        return out;
    out.reserve(static_cast<std::size_t>(Width) * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return out;
}

unsigned long TPeer::WindowProperty(unsigned long Window, const char* Name)
{
    ::Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long value = 0;
    // Only one item is asked for; any count other than one, or any format other than 32, answers
    // 0. Xlib returns format-32 data as an array of long, hence the unsigned long read.
    if (XGetWindowProperty(D, Window, XInternAtom(D, Name, False), 0, 1, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (count == 1 && format == 32)
            value = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
    }
    return value;
}

bool TPeer::Type(const std::string& Text)
{
    for (const char c : Text) {
        // Each byte is taken as a keysym of the same value, which matches ASCII. A character on no
        // key stops typing and answers false, with the earlier characters already sent.
        const auto sym = static_cast<KeySym>(static_cast<unsigned char>(c));
        const KeyCode code = XKeysymToKeycode(D, sym);
        if (code == 0)
            return false;
        // Shift is held when the character is not the key's level-0 symbol. For '!' on a US map,
        // the key's first symbol is '1', so Shift goes down around the stroke.
        const bool shift = XkbKeycodeToKeysym(D, code, 0, 0) != sym;
        if (shift)
            Key(XK_Shift_L, true);
        Stroke(static_cast<std::uint32_t>(sym));
        if (shift)
            Key(XK_Shift_L, false);
    }
    return true;
}

TPeer::TGeometry TPeer::Geometry(unsigned long Window)
{
    XWindowAttributes a{};
    // A failed attribute request answers all zeros, neither viewable nor marked unmapped.
    if (!XGetWindowAttributes(D, Window, &a))
        return TGeometry{};
    return TGeometry{a.x, a.y, a.width, a.height, a.map_state == IsViewable, a.map_state == IsUnmapped};
}

unsigned long TPeer::FocusedWindow()
{
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(D, &focus, &revert);
    return focus;
}

void TPeer::PaintOver(unsigned long Window, std::uint32_t Colour)
{
    GC gc = XCreateGC(D, Window, 0, nullptr);
    XSetForeground(D, gc, Colour);
    // The 4096-pixel square covers any window up to that size, and the server clips it to the
    // window. The owner's contents are overwritten without it drawing anything.
    XFillRectangle(D, Window, gc, 0, 0, 4096, 4096);
    XFreeGC(D, gc);
    XSync(D, False);
}

void TPeer::AskToRepaint(unsigned long Window)
{
    // Zero width and height clear the whole window, and True makes the server send the owner an
    // Expose event, which serves as the repaint request.
    XClearArea(D, Window, 0, 0, 0, 0, True);
    XSync(D, False);
}

void TPeer::MoveResize(unsigned long Window, int X, int Y, int Width, int Height)
{
    XMoveResizeWindow(D, Window, X, Y, static_cast<unsigned>(Width), static_cast<unsigned>(Height));
    XSync(D, False);
}

void TPeer::Destroy(unsigned long Window)
{
    XDestroyWindow(D, Window);
    XSync(D, False);
}

void TPeer::AskToClose(unsigned long Window)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window;
    e.xclient.message_type = XInternAtom(D, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(D, "WM_DELETE_WINDOW", False));
    // With an empty event mask, the event goes to the client that created the window, as a window
    // manager's close request would.
    XSendEvent(D, Window, False, NoEventMask, &e);
    XSync(D, False);
}

std::vector<unsigned long> TPeer::CursorImage()
{
    std::vector<unsigned long> out;
    // Syncing first puts earlier pointer moves and cursor definitions into effect before the image
    // is read. XFixes gives width times height ARGB pixels, one per long.
    XSync(D, False);
    if (XFixesCursorImage* c = XFixesGetCursorImage(D)) {
        out.assign(c->pixels, c->pixels + static_cast<std::size_t>(c->width) * c->height);
        XFree(c);
    }
    return out;
}

std::vector<unsigned long> TPeer::FontCursorImage(unsigned Shape)
{
    // The pointer is moved to the centre of this 50-pixel window at (1000, 800), which is (1025,
    // 825), so the server shows the font cursor there for CursorImage to read.
    const ::Window w = XCreateSimpleWindow(D, DefaultRootWindow(D), 1000, 800, 50, 50, 0, 0, 0);
    const Cursor c = XCreateFontCursor(D, Shape);
    XDefineCursor(D, w, c);
    XMapRaised(D, w);
    XSync(D, False);
    MoveTo(1025, 825);
    const std::vector<unsigned long> image = CursorImage();
    XDestroyWindow(D, w);
    XFreeCursor(D, c);
    XSync(D, False);
    return image;
}

void DisplayFixture::SetUp()
{
    ASSERT_FALSE(Server.Name().empty()) << "Xvfb did not start (scripts/install-deps.sh installs it)";
    Peer = std::make_unique<TPeer>(Server.Name());
    ASSERT_NE(Peer->Display(), nullptr);
    std::string error;
    ASSERT_TRUE(StartPresenter(Server.Name(), error)) << error;
}

void DisplayFixture::TearDown()
{
    StopPresenter();
    Peer.reset();
}

unsigned long DisplayFixture::Shown(HWND h)
{
    unsigned long x = 0;
    // Answers the X window once the check holds: the handle has a presented window and the server
    // reports it viewable.
    PumpUntil([&] {
        x = GetPresentedWindow(h);
        return x && Peer->Geometry(x).Viewable;
    });
    return x;
}
