/*
 * A second X client for the tests. TPeer opens its own connection to the named display and acts on
 * the server as a user or another program would. It fakes keys and pointer actions through XTest;
 * reads and writes window pixels, properties and geometry; destroys, moves or repaints windows and
 * asks them to close; reads the cursor through XFixes; and requests the clipboard. Keyboard
 * changes it makes, spare key mappings and setxkbmap layouts, are recorded by its TKeyMapKeeper
 * and undone by PutBack, which the destructor runs before closing the connection. TSelectionOwner
 * takes the CLIPBOARD on a further connection and serves requests for it from a thread: at once,
 * in increments, or not at all, depending on its mode.
 */
#include "tests/platform/system/x11/x_peer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

// D is null if the display cannot be opened; the destructor then does nothing.
TPeer::TPeer(const std::string& DisplayName) : Name(DisplayName), D(XOpenDisplay(DisplayName.c_str())) {}

TPeer::~TPeer()
{
    if (!D)
        return;
    // Keyboard changes are undone while the connection is still open to send them.
    KeyMap.PutBack();
    XCloseDisplay(D);
    D = nullptr;
}

// Fakes a press or release of whatever keycode the current map gives Keysym. XSync then waits
// until the server has processed the fake event.
void TPeer::Key(std::uint32_t Keysym, bool Down)
{
    XTestFakeKeyEvent(D, XKeysymToKeycode(D, Keysym), Down ? True : False, CurrentTime);
    XSync(D, False);
}

// Finds the highest keycode that has no symbol at any level, binds Keysym to it, and records the
// code with KeyMap so PutBack clears it. Returns the code, or 0 if the map cannot be read or no
// code is free.
unsigned TPeer::MapSpareKey(std::uint32_t Keysym)
{
    int low = 0, high = 0, perCode = 0;
    XDisplayKeycodes(D, &low, &high);
    KeySym* map = XGetKeyboardMapping(D, static_cast<::KeyCode>(low), high - low + 1, &perCode);
    if (!map)
        return 0;
    unsigned spare = 0;
    // From the top: the low codes are the keyboard's real keys.
    for (int code = high; code >= low && spare == 0; --code) {
        // The symbols for code form a row of perCode entries. For example, with low 8 and perCode
        // 7, code 10 starts at entry 14.
        const KeySym* syms = map + static_cast<std::ptrdiff_t>(code - low) * perCode;
        if (std::all_of(syms, syms + perCode, [](KeySym s) { return s == NoSymbol; }))
            spare = static_cast<unsigned>(code);
    }
    XFree(map);
    if (spare == 0)
        return 0;
    KeySym sym = Keysym;
    // The code is recorded before the mapping changes, so PutBack covers it.
    KeyMap.Mapped(spare);
    XChangeKeyboardMapping(D, static_cast<int>(spare), 1, &sym, 1);
    XSync(D, False);
    return spare;
}

// Runs setxkbmap from PATH against this display with the given arguments and waits for it to
// finish. Returns true only if it started and exited with status 0. XSync then round-trips on this
// connection.
bool TPeer::RunSetxkbmap(const std::vector<std::string>& Arguments)
{
    std::vector<std::string> words{"setxkbmap", "-display", Name};
    words.insert(words.end(), Arguments.begin(), Arguments.end());
    std::vector<char*> argv;
    // argv points into words, which stays alive until the spawn has returned.
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "setxkbmap", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    XSync(D, False);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool TPeer::SetLayout(const std::string& Layout, const std::string& Variant)
{
    // Only the first change saves the server's layout names for PutBack. The call succeeds only if
    // setxkbmap exits 0 and the third field of the server's names is the layout asked for.
    KeyMap.Changing();
    // The options and the variant the server had are dropped, so that the
    // layout is the named one alone.
    return RunSetxkbmap({"-layout", Layout, "-variant", Variant, "-option", ""}) && LayoutNames().at(2) == Layout;
}

// Reads _XKB_RULES_NAMES from the root window into five fields, in the order that PutBack passes
// back to setxkbmap: rules, model, layout, variant, options. All five stay empty if the property
// is missing or unreadable.
std::vector<std::string> TPeer::LayoutNames()
{
    std::vector<std::string> names(5);
    ::Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(D, DefaultRootWindow(D), XInternAtom(D, "_XKB_RULES_NAMES", False), 0, 1024, False,
                           XA_STRING, &type, &format, &count, &after, &data) == Success &&
        data) {
        // Five strings, each ended by a NUL.
        std::size_t field = 0;
        // Each NUL byte moves on to the next field, and bytes after the fifth NUL are dropped. For
        // example, "r\0m\0us\0\0\0" gives {"r","m","us","",""}.
        for (unsigned long i = 0; i < count && field < names.size(); ++i) {
            if (data[i] == 0)
                ++field;
            else
                names[field] += static_cast<char>(data[i]);
        }
        XFree(data);
    }
    return names;
}

// Returns the lowest keycode whose XKB key name equals Place, or 0 if the keyboard description or
// its names cannot be fetched or no key matches. Key names fill a fixed-size field that may lack a
// NUL, hence strnlen.
unsigned TPeer::KeyAt(const std::string& Place)
{
    XkbDescPtr keyboard = XkbGetMap(D, 0, XkbUseCoreKbd);
    if (!keyboard)
        return 0;
    unsigned code = 0;
    if (XkbGetNames(D, XkbKeyNamesMask, keyboard) == Success)
        for (int k = keyboard->min_key_code; k <= keyboard->max_key_code && code == 0; ++k)
            if (std::string(keyboard->names->keys[k].name, strnlen(keyboard->names->keys[k].name, XkbKeyNameLength)) ==
                Place)
                code = static_cast<unsigned>(k);
    XkbFreeKeyboard(keyboard, 0, True);
    return code;
}

void TPeer::LockNumLock(bool On)
{
    // Locks or unlocks the Mod2 modifier on the core keyboard.
    XkbLockModifiers(D, XkbUseCoreKbd, Mod2Mask, On ? Mod2Mask : 0);
    XSync(D, False);
}

// Returns the symbol in group 0 at the given shift level of the key.
std::uint32_t TPeer::SymbolOf(unsigned Code, int Level)
{
    return static_cast<std::uint32_t>(XkbKeycodeToKeysym(D, static_cast<::KeyCode>(Code), 0, Level));
}

// Saves the layout only when none is saved yet, so a series of changes restores the layout from
// before the first one.
void TPeer::TKeyMapKeeper::Changing()
{
    if (Layout.empty())
        Layout = Peer.LayoutNames();
}

// When this keeper belongs to a TPeer, TPeer's destructor has already run PutBack and nulled D by
// this point, so this call returns at once.
TPeer::TKeyMapKeeper::~TKeyMapKeeper()
{
    PutBack();
}

void TPeer::TKeyMapKeeper::PutBack()
{
    if (!Peer.D)
        return;
    // Each recorded spare code is given NoSymbol again.
    for (const unsigned code : SpareKeys) {
        KeySym none = NoSymbol;
        XChangeKeyboardMapping(Peer.D, static_cast<int>(code), 1, &none, 1);
    }
    XSync(Peer.D, False);
    // The saved layout is restored. The empty -option clears the current options before the saved
    // ones are set.
    if (!Layout.empty())
        Peer.RunSetxkbmap({"-rules", Layout[0], "-model", Layout[1], "-layout", Layout[2], "-variant", Layout[3],
                           "-option", "", "-option", Layout[4]});
    // Both records are cleared, so a second PutBack only syncs.
    SpareKeys.clear();
    Layout.clear();
}

// Uses the raw keycode, with no lookup in the key map.
void TPeer::KeyByCode(unsigned Code, bool Down)
{
    XTestFakeKeyEvent(D, Code, Down ? True : False, CurrentTime);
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

// Moves the pointer, then presses and releases the button there.
void TPeer::Click(int X, int Y, unsigned Number)
{
    MoveTo(X, Y);
    Button(Number, true);
    Button(Number, false);
}

// The x position alternates between X and X+1, so every event moves the pointer. Only one XSync is
// made, after the whole batch.
void TPeer::FloodMotion(int Count, int X, int Y)
{
    for (int i = 0; i < Count; ++i)
        XTestFakeMotionEvent(D, DefaultScreen(D), X + i % 2, Y, CurrentTime);
    XSync(D, False);
}

// Reads a Width x Height area at (X,Y) of the window row by row, keeping the low 24 bits of each
// pixel, so pixel (x,y) is at index y*Width+x. The result is empty if XGetImage fails.
std::vector<std::uint32_t> TPeer::Pixels(unsigned long Window, int X, int Y, int Width, int Height)
{
    std::vector<std::uint32_t> out;
    XImage* image = XGetImage(D, Window, X, Y, static_cast<unsigned>(Width), static_cast<unsigned>(Height), AllPlanes,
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

// Creates and maps a plain window at (0,0) on the root and returns its id.
unsigned long TPeer::OwnWindow(int Width, int Height)
{
    const ::Window w = XCreateSimpleWindow(D, DefaultRootWindow(D), 0, 0, static_cast<unsigned>(Width),
                                           static_cast<unsigned>(Height), 0, 0, 0);
    XMapWindow(D, w);
    XSync(D, False);
    return w;
}

// Wraps the vector's buffer in an XImage of 32-bit pixels with a row stride of Width*4, and draws
// it at the window's origin.
void TPeer::PutPixels(unsigned long Window, std::vector<std::uint32_t>& Pixels, int Width, int Height)
{
    XImage* image = XCreateImage(D, DefaultVisual(D, DefaultScreen(D)), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(Pixels.data()), static_cast<unsigned>(Width),
                                 static_cast<unsigned>(Height), 32, Width * 4);
    XPutImage(D, Window, DefaultGC(D, DefaultScreen(D)), image, 0, 0, 0, 0, static_cast<unsigned>(Width),
              static_cast<unsigned>(Height));
    XFlush(D);
    // The data pointer is cleared so that XDestroyImage frees only the image structure and not the
    // vector's memory.
    image->data = nullptr;
    XDestroyImage(image);
}

// Returns the first direct child of the root whose WM_NAME contains Title, or 0 if none does.
unsigned long TPeer::FindWindow(const std::string& Title)
{
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    unsigned long found = 0;
    if (!XQueryTree(D, DefaultRootWindow(D), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(D, children[i], &name) && name) {
            if (std::string(name).find(Title) != std::string::npos)
                found = children[i];
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

// Returns the property's single 32-bit item, or 0 if the property is absent, not of format 32, or
// not exactly one item. Xlib hands format-32 data back as longs, hence the unsigned long read.
unsigned long TPeer::WindowProperty(unsigned long Window, const char* Name)
{
    ::Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long value = 0;
    if (XGetWindowProperty(D, Window, XInternAtom(D, Name, False), 0, 1, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (count == 1 && format == 32)
            value = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
    }
    return value;
}

// Reads up to 4096 longs (16384 bytes) of an 8-bit property as raw bytes. Type receives the
// property's type name, or stays empty if the property does not exist. A property that is not
// 8-bit gives empty text but still sets Type.
std::string TPeer::TextProperty(unsigned long Window, const char* Name, std::string& Type)
{
    ::Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    Type.clear();
    if (XGetWindowProperty(D, Window, XInternAtom(D, Name, False), 0, 4096, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    if (type != None) {
        char* name = XGetAtomName(D, type);
        Type = name ? name : "";
        if (name)
            XFree(name);
    }
    return text;
}

// Types each byte as the keysym with the same value, adding Shift when level 0 of its key holds a
// different symbol. Stops and returns false at the first byte that has no keycode; the bytes
// before it have already been typed.
bool TPeer::Type(const std::string& Text)
{
    for (const char c : Text) {
        const auto sym = static_cast<KeySym>(static_cast<unsigned char>(c));
        const KeyCode code = XKeysymToKeycode(D, sym);
        if (code == 0)
            return false;
        const bool shift = XkbKeycodeToKeysym(D, code, 0, 0) != sym;
        if (shift)
            Key(XK_Shift_L, true);
        Stroke(static_cast<std::uint32_t>(sym));
        if (shift)
            Key(XK_Shift_L, false);
    }
    return true;
}

// Returns position and size relative to the parent, plus whether the window is viewable or
// unmapped. If the attributes cannot be read, it returns a default TGeometry.
TPeer::TGeometry TPeer::Geometry(unsigned long Window)
{
    XWindowAttributes a{};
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

// Fills 4096x4096 pixels from the origin, which covers any window up to that size, using Colour as
// the pixel value.
void TPeer::PaintOver(unsigned long Window, std::uint32_t Colour)
{
    GC gc = XCreateGC(D, Window, 0, nullptr);
    XSetForeground(D, gc, Colour);
    XFillRectangle(D, Window, gc, 0, 0, 4096, 4096);
    XFreeGC(D, gc);
    XSync(D, False);
}

// A zero width and height clear the whole window, and the True argument makes the server send
// Expose events for it.
void TPeer::AskToRepaint(unsigned long Window)
{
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

// Sends the WM_PROTOCOLS client message carrying WM_DELETE_WINDOW straight to the window, as a
// window manager's close box does.
void TPeer::AskToClose(unsigned long Window)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window;
    e.xclient.message_type = XInternAtom(D, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(D, "WM_DELETE_WINDOW", False));
    XSendEvent(D, Window, False, NoEventMask, &e);
    XSync(D, False);
}

// XSync first, so that earlier pointer moves and cursor changes are applied. Returns width x
// height ARGB pixels, or an empty vector if XFixes returns no image.
std::vector<unsigned long> TPeer::CursorImage()
{
    std::vector<unsigned long> out;
    XSync(D, False);
    if (XFixesCursorImage* c = XFixesGetCursorImage(D)) {
        out.assign(c->pixels, c->pixels + static_cast<std::size_t>(c->width) * c->height);
        XFree(c);
    }
    return out;
}

// Maps a 50x50 window at (1000,800) with the font cursor and moves the pointer to (1025,825), the
// window's centre, so the server's current cursor takes that shape. The cursor is then read, and
// the window and cursor are freed.
std::vector<unsigned long> TPeer::FontCursorImage(unsigned Shape)
{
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

// Creates, on first use, the unmapped 1x1 window that clipboard answers are delivered to, watching
// it for property changes.
unsigned long TPeer::Requestor()
{
    if (!RequestWindow) {
        RequestWindow = XCreateSimpleWindow(D, DefaultRootWindow(D), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(D, RequestWindow, PropertyChangeMask);
    }
    return RequestWindow;
}

// Asks the CLIPBOARD owner to convert to Target into PEER_PASTE on the requestor window. The reply
// arrives later as a SelectionNotify, which TakeClipboardAnswer picks up.
void TPeer::RequestClipboard(const char* Target)
{
    XConvertSelection(D, XInternAtom(D, "CLIPBOARD", False), XInternAtom(D, Target, False),
                      XInternAtom(D, "PEER_PASTE", False), Requestor(), CurrentTime);
    XSync(D, False);
}

// Returns false while no SelectionNotify has arrived, so callers poll it. Once an answer arrives,
// Data and Type are cleared, and a refused conversion leaves both empty. Otherwise the property is
// read in one go, up to 1<<24 longs, and deleted. An ATOM list such as TARGETS becomes atom names,
// one per line; any other type is copied as raw bytes.
bool TPeer::TakeClipboardAnswer(std::string& Data, std::string& Type)
{
    XEvent e;
    if (!XCheckTypedWindowEvent(D, Requestor(), SelectionNotify, &e))
        return false;
    Data.clear();
    Type.clear();
    if (e.xselection.property == None)
        return true;
    ::Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* bytes = nullptr;
    XGetWindowProperty(D, Requestor(), e.xselection.property, 0, 1 << 24, True, AnyPropertyType, &type, &format,
                       &count, &after, &bytes);
    if (char* name = type != None ? XGetAtomName(D, type) : nullptr) {
        Type = name;
        XFree(name);
    }
    if (bytes && type == XA_ATOM) {
        for (unsigned long i = 0; i < count; ++i)
            if (char* name = XGetAtomName(D, reinterpret_cast<::Atom*>(bytes)[i])) {
                Data += std::string(name) + "\n";
                XFree(name);
            }
    } else if (bytes) {
        Data.assign(reinterpret_cast<const char*>(bytes), count);
    }
    if (bytes)
        XFree(bytes);
    return true;
}

// State shared between the owner object and its serving thread. Only Targets is guarded by Lock;
// the connection, window, text and mode are set before the thread starts, and the transfer fields
// are used by the thread alone.
struct TSelectionOwner::TState {
    Display* D = nullptr;
    ::Window W = 0;
    std::string Text;
    TMode Mode = TMode::Answer;
    // Set by the destructor and read by the thread on each round.
    std::atomic<bool> Stop{false};
    mutable std::mutex Lock;
    std::vector<std::string> Targets;
    std::thread Thread;
    // An incremental transfer under way.
    ::Window Requestor = 0;
    ::Atom Property = None;
    // Number of bytes of Text already sent in the transfer under way.
    std::size_t Sent = 0;
    // True when no transfer is under way; Deleted ignores all events while it is set.
    bool Finished = true;

    // Each increment carries at most 1 MiB.
    static constexpr std::size_t Chunk = 1 << 20;

    ::Atom A(const char* Name) { return XInternAtom(D, Name, False); }

    // Sends the SelectionNotify that ends a request; a Property of None refuses it.
    void Reply(const XSelectionRequestEvent& R, ::Atom Property)
    {
        XSelectionEvent n{};
        n.type = SelectionNotify;
        n.requestor = R.requestor;
        n.selection = R.selection;
        n.target = R.target;
        n.property = Property;
        n.time = R.time;
        XSendEvent(D, R.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&n));
    }

    // Records every requested target name under Lock. In Silent mode nothing is answered, so the
    // requestor is left waiting. Targets other than UTF8_STRING are refused. In Answer mode the
    // whole text is written and the request answered; any other mode starts an INCR transfer.
    void Request(const XSelectionRequestEvent& R)
    {
        if (char* name = XGetAtomName(D, R.target)) {
            const std::lock_guard guard(Lock);
            Targets.emplace_back(name);
            XFree(name);
        }
        if (Mode == TMode::Silent)
            return;
        if (R.target != A("UTF8_STRING")) {
            Reply(R, None);
            return;
        }
        if (Mode == TMode::Answer) {
            XChangeProperty(D, R.requestor, R.property, R.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(Text.data()), static_cast<int>(Text.size()));
            Reply(R, R.property);
            return;
        }
        // The announcement carries a lower bound of the size; the chunks
        // follow each deletion of the property.
        XSelectInput(D, R.requestor, PropertyChangeMask);
        // The size is stored in a long because Xlib takes format-32 data as an array of longs.
        const long size = static_cast<long>(Text.size());
        XChangeProperty(D, R.requestor, R.property, A("INCR"), 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&size), 1);
        Requestor = R.requestor;
        Property = R.property;
        Sent = 0;
        Finished = false;
        Reply(R, R.property);
    }

    // Each time the requestor deletes the property, the next chunk of at most 1 MiB is sent. For
    // example, a 2.5 MiB text goes as 1, 1 and 0.5 MiB, then a zero-length chunk that finishes the
    // transfer and stops watching the requestor.
    void Deleted(const XPropertyEvent& P)
    {
        if (Finished || P.window != Requestor || P.atom != Property || P.state != PropertyDelete)
            return;
        const std::size_t n = std::min(Chunk, Text.size() - Sent);
        XChangeProperty(D, Requestor, Property, A("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(Text.data() + Sent), static_cast<int>(n));
        Sent += n;
        Finished = n == 0;
        if (Finished)
            XSelectInput(D, Requestor, NoEventMask);
    }

    // Handles every queued event, flushes the replies, then waits up to 20 ms for input, so Stop
    // is noticed within about that time.
    void Serve()
    {
        while (!Stop) {
            while (XPending(D) > 0) {
                XEvent e;
                XNextEvent(D, &e);
                if (e.type == SelectionRequest)
                    Request(e.xselectionrequest);
                else if (e.type == PropertyNotify)
                    Deleted(e.xproperty);
            }
            XFlush(D);
            pollfd p{ConnectionNumber(D), POLLIN, 0};
            poll(&p, 1, 20);
        }
    }
};

// Opens its own connection. If that fails, D stays null, no thread starts and the destructor does
// nothing. Otherwise it takes CLIPBOARD with an unmapped 1x1 window and sets Owning only if the
// server reports this window as the owner.
TSelectionOwner::TSelectionOwner(const std::string& DisplayName, std::string Utf8, TMode Mode)
    : State(std::make_unique<TState>())
{
    TState& s = *State;
    s.D = XOpenDisplay(DisplayName.c_str());
    if (!s.D)
        return;
    s.Text = std::move(Utf8);
    s.Mode = Mode;
    s.W = XCreateSimpleWindow(s.D, DefaultRootWindow(s.D), 0, 0, 1, 1, 0, 0, 0);
    const ::Atom clipboard = s.A("CLIPBOARD");
    XSetSelectionOwner(s.D, clipboard, s.W, CurrentTime);
    Owning = XGetSelectionOwner(s.D, clipboard) == s.W;
    XSync(s.D, False);
    // s lives in the heap-allocated TState, so the reference stays valid until the destructor
    // joins the thread.
    s.Thread = std::thread([&s] { s.Serve(); });
}

TSelectionOwner::~TSelectionOwner()
{
    if (!State->D)
        return;
    // The thread is joined before the connection closes, because it uses the same Display.
    State->Stop = true;
    State->Thread.join();
    XCloseDisplay(State->D);
}

// Returns a copy taken under the lock, so callers can read it while the thread keeps appending.
std::vector<std::string> TSelectionOwner::Targets() const
{
    const std::lock_guard guard(State->Lock);
    return State->Targets;
}
