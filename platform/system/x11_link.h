// The presenter's shared state, seen only by the presenter's own files. It
// names no X type: the connection is an opaque pointer, resources are ids.
#pragma once

#include "platform/system/window_types.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct _XDisplay;
union _XEvent;

namespace pfsys::x11 {

using Xid = unsigned long;

// One top-level window on the display.
struct Presented {
    Xid Window = 0;
    TRect Bounds;              // as last given to or heard from the server
    bool Viewable = false;     // mapped on the server (MapNotify seen)
    bool Shown = false;        // asked to map
    std::string Title;         // in UTF-8, as the server has it
    HWND Owner = 0;
    // The pixels on the server, caret included; empty until first shown.
    std::vector<std::uint32_t> Pixels;
    int Width = 0;
    int Height = 0;
    void* InputContext = nullptr;  // the input method's for this window, or null
};

struct Atoms {
    Xid WmProtocols = 0, WmDeleteWindow = 0, NetWmName = 0, Utf8String = 0;
    Xid Clipboard = 0, Targets = 0, Text = 0, Incr = 0, Transfer = 0;
};

struct Link {
    _XDisplay* Display = nullptr;
    int Screen = 0;
    Xid Root = 0;
    void* Visual = nullptr;
    void* Gc = nullptr;
    Atoms Atom;
    std::map<HWND, Presented> Windows;
    std::vector<HWND> Stacking;        // presented windows, bottom first
    HWND ActiveShown = 0;              // the active window the server was told of
    HCURSOR CursorShown = 0;
    std::map<HCURSOR, Xid> Cursors;
    int FixesEventBase = -1;           // -1: no selection change notices
    int RandrEventBase = -1;
    std::int64_t ClockOffset = 0;      // process clock minus the monotonic clock
    bool FocusLeft = false;            // the server took the focus away
    Xid ClipboardWindow = 0;           // owns our selection, receives transfers
    void* InputMethod = nullptr;       // composes characters; null when none opened
    bool InputMethodStale = false;     // its server went, or the user's started: reopen
    bool WaitingForInputMethod = false; // for the user's method to start
    std::string LocaleBefore;          // the character locale the process had before
    void* KeyNames = nullptr;          // the keyboard's key places, read when first asked
    std::uint64_t BytesPut = 0, Puts = 0, Errors = 0;
};

// Null while the presenter is not running.
Link* TheLink();
// The platform window an X window shows, or 0.
HWND WindowOf(const Link& L, Xid X);
// Screen point of a point in a presented window.
TPoint ScreenPoint(const Link& L, HWND h, int X, int Y);

// x11_windows.cpp: keeping X windows in step with the top-level windows,
// and showing their pixels.
void SyncWindows(Link& L);
// x11_pixels.cpp: only what changed since the last call goes to the server.
void PresentPixels(Link& L);
// The server lost an area of the window: it is put again from the surface.
void ExposeArea(Link& L, Xid Window, const TRect& Area);
void DropWindows(Link& L);
bool HandleWindowEvent(Link& L, const _XEvent& E);

// x11_input.cpp: keys, mouse and focus into the input queue.
bool HandleInputEvent(Link& L, _XEvent& E);
void FinishInput(Link& L);
// Drops the key places read from the server (a new keyboard map, the end).
void ForgetKeyPlaces(Link& L);

// x11_input_method.cpp: composed characters (dead keys, the Compose key, an
// input method the user runs) through the server's input method, or the
// library's own composing when the user names none.
void OpenInputMethod(Link& L);
void CloseInputMethod(Link& L);
// Another method in place of the one that went (or of the library's own
// composing, when the user's has started), with a context for every window.
void ReopenInputMethod(Link& L);
void AttachInputContext(Link& L, Presented& P);
void DetachInputContext(Presented& P);
// True when the input method took the event (a part of a composition).
bool FilteredByInputMethod(_XEvent& E);
// The window's input method has (Focus) or loses the keyboard.
void FocusInputContext(Link& L, Xid Window, bool Focus);
// Looks a key event up as the window's input method sees it: Typed is the
// key's symbol (or the composed character's), Text what it types (UTF-8);
// without an input method (and for a release), the key map's symbol alone
// and no text.
void LookUpKey(Link& L, _XEvent& E, unsigned long& Typed, std::string& Text);

// x11_cursors.cpp
void ShowCursor(Link& L);
void FreeCursors(Link& L);

// x11_monitors.cpp: the platform's monitor list from the server.
void ReadMonitors(Link& L);
bool HandleMonitorEvent(Link& L, const _XEvent& E);

// x11_clipboard.cpp
void StartClipboard(Link& L);
void StopClipboard(Link& L);
bool HandleClipboardEvent(Link& L, const _XEvent& E);

} // namespace pfsys::x11
