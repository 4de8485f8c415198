// The system library's own view of a window (not exported): the record every
// window function works on, and the notices one concern gives the others
// when a window goes away.
#pragma once

#include "platform/system/window_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pfsys {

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
    int Id = 0;
    std::string ClassName;
    std::string Text;
    TRect Update;                 // bounding rectangle of the update region
    bool UpdateErase = false;
    std::uint32_t InvalidateSerial = 0;
    bool Destroying = false;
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

// Non-client insets (left, top, right, bottom) that the style implies.
TRect NonClientInsets(const Window& w);

// Notices to the other concerns; none of them sends messages.
void ForgetWindowFocus(HWND h);   // focus and active window
void ForgetWindowMouse(HWND h);   // capture, click memory
void ForgetWindowTimers(HWND h);
void ForgetWindowMessages(HWND h);
// Window removal without messages, used when a module unregisters.
void RemoveWindowSilently(HWND h);

} // namespace pfsys
