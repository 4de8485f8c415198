// The system library's own view of a window (not exported): the record every
// window function works on, and the notices one concern gives the others
// when a window goes away.
#pragma once

#include "platform/system/surface.h"
#include "platform/system/window_types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pfsys {

// One of a window's own scroll bars. Whether it shows is the window's
// WS_HSCROLL / WS_VSCROLL style bit, so that the client area follows it.
struct ScrollBarState {
    int Min = 0;
    int Max = 100;
    int Page = 0;
    int Pos = 0;
    int TrackPos = 0;
    bool Tracking = false;  // a thumb drag is under way: TrackPos holds
    bool Disabled = false;  // shown without anything to scroll
};

struct Window {
    HWND Handle = 0;
    ModuleId Module = 0;
    void* Object = nullptr;
    TWndProc Proc;
    HWND Parent = 0;              // for WS_CHILD windows
    HWND Owner = 0;               // for top-level windows
    std::vector<HWND> Children;   // bottom of the z-order first
    TRect Bounds;                 // parent client coordinates; screen for top-level
    DWORD Style = 0;
    DWORD ExStyle = 0;
    DWORD ClassStyle = 0;
    HCURSOR ClassCursor = 0;
    int Id = 0;
    std::string ClassName;
    std::string Text;
    // A title given in UTF-8, and the Text it was given with: shown while
    // the text stays that.
    std::string TitleUtf8;
    std::string TitleUtf8Text;
    std::string ControlName;
    TRect Update;                 // bounding rectangle of the update region
    bool UpdateErase = false;
    std::uint32_t InvalidateSerial = 0;
    bool Destroying = false;
    bool Redraw = true;           // WM_SETREDRAW
    bool FrameDirty = true;       // WM_NCPAINT is due with the next paint
    DWORD UiState = 0;            // keyboard cues hidden: UISF_ flags
    ScrollBarState Bars[2];       // SB_HORZ, SB_VERT
    // A top-level window's pixels, its children's included; made on first
    // use and kept at the window's size.
    std::shared_ptr<Surface> Pixels;
};

// Null when the handle names no live window.
Window* FindWindowRecord(HWND h);
// Top-level windows, bottom of the z-order first.
std::vector<HWND>& TopLevelOrder();
// Every live window, in creation order.
std::vector<HWND> AllWindows();

// Table edits used by the window functions.
Window& AddWindowRecord();
void LinkWindow(Window& w, HWND Parent);   // on top of its siblings
void UnlinkWindow(Window& w);
// Removes the record and tells the other concerns; sends nothing.
void EraseWindowRecord(HWND h);

// The width of a vertical bar and the height of a horizontal one.
constexpr int ScrollBarSize = 17;
// Non-client insets (left, top, right, bottom) that the style implies,
// scroll bars included.
TRect NonClientInsets(const Window& w);

// Notices to the other concerns; none of them sends messages.
void ForgetWindowFocus(HWND h);   // focus and active window
void ForgetWindowMouse(HWND h);   // capture, click memory
void ForgetWindowTimers(HWND h);
void ForgetWindowMessages(HWND h);
void ForgetWindowCaret(HWND h);
// Window removal without messages, used when a module unregisters.
void RemoveWindowSilently(HWND h);

} // namespace pfsys
