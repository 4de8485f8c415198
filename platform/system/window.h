// Windows: creation and destruction, parent and owner links, styles,
// visibility, enabled state and window text. Window ids are 32-bit and never
// reused within a process.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

#include <string>
#include <vector>

// What a window is made with. WndParent is the parent of a WS_CHILD window
// and the owner of any other window, as the class library's creation
// parameters give it. Bounds are in the parent's client coordinates, or in
// screen coordinates for a top-level window.
struct TWindowCreate {
    ModuleId Module = 0;
    void* Object = nullptr;
    TWndProc Proc;
    HWND WndParent = 0;
    TRect Bounds;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    DWORD ClassStyle = 0;
    // Shown in the client area when neither the window nor its parents set
    // a cursor on WM_SETCURSOR; 0 leaves the cursor as it is.
    HCURSOR ClassCursor = 0;
    int Id = 0;
    std::string ClassName;
    std::string Text;
    // The class library's name of the control, so that another module (the
    // host answering a plug-in's dialog) can find a child by it.
    std::string ControlName;
};

// Sends WM_CREATE once the window exists; 0 when the module is not
// registered or a WS_CHILD window has no valid parent.
PFSYS_API HWND CreateWindowEx(const TWindowCreate& Params) noexcept;
// Destroys owned windows first, then sends WM_DESTROY to the window and its
// children (parent first) and WM_NCDESTROY (children first).
PFSYS_API bool DestroyWindow(HWND h) noexcept;
PFSYS_API bool IsWindow(HWND h) noexcept;

// The object recorded for the window, or null when another module made it.
PFSYS_API void* GetWindowObject(ModuleId Asker, HWND h) noexcept;
PFSYS_API ModuleId GetWindowModule(HWND h) noexcept;

// The parent of a child window, the owner of a top-level window.
PFSYS_API HWND GetParent(HWND h) noexcept;
PFSYS_API HWND GetWindowOwner(HWND h) noexcept;
// NewParent 0 detaches: the window becomes top-level (WS_CHILD is cleared).
// A non-zero parent makes it a child. Coordinates are kept as they are.
PFSYS_API HWND SetParent(HWND h, HWND NewParent) noexcept;
PFSYS_API HWND GetAncestor(HWND h, UINT Flags) noexcept;
PFSYS_API bool IsChild(HWND Parent, HWND h) noexcept;
// Direct children, bottom of the z-order first.
PFSYS_API std::vector<HWND> GetChildWindows(HWND h) noexcept;
// Top-level windows, bottom of the z-order first.
PFSYS_API std::vector<HWND> GetTopLevelWindows() noexcept;

PFSYS_API std::intptr_t GetWindowLong(HWND h, int Index) noexcept;
// Style changes are stored only; visibility and enabling go through
// ShowWindow and EnableWindow so that their messages are sent.
PFSYS_API std::intptr_t SetWindowLong(HWND h, int Index, std::intptr_t Value) noexcept;
PFSYS_API DWORD GetClassStyle(HWND h) noexcept;
PFSYS_API std::string GetClassName(HWND h) noexcept;
PFSYS_API std::string GetWindowControlName(HWND h) noexcept;

PFSYS_API bool ShowWindow(HWND h, int Command) noexcept;
// The window and all its parents have WS_VISIBLE.
PFSYS_API bool IsWindowVisible(HWND h) noexcept;
// Disabling removes the focus and the capture from the window and its
// children and sends WM_CANCELMODE; both directions send WM_ENABLE.
PFSYS_API bool EnableWindow(HWND h, bool Enable) noexcept;
PFSYS_API bool IsWindowEnabled(HWND h) noexcept;
// Input reaches a window only when it and all its parents are enabled.
PFSYS_API bool IsWindowInputEnabled(HWND h) noexcept;

// Through WM_SETTEXT / WM_GETTEXT, so a window of another module answers.
PFSYS_API bool SetWindowText(HWND h, const std::string& Text) noexcept;
PFSYS_API std::string GetWindowText(HWND h) noexcept;
