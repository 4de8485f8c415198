// Window geometry: rectangles, coordinate conversion, placement, z-order
// and hit testing. A window's client area is its rectangle less the
// non-client frame its style implies (border, dialog frame, caption).
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

// In screen coordinates.
PFSYS_API bool GetWindowRect(HWND h, TRect& Rect) noexcept;
// Always (0, 0, client width, client height).
PFSYS_API bool GetClientRect(HWND h, TRect& Rect) noexcept;
PFSYS_API bool ClientToScreen(HWND h, TPoint& P) noexcept;
PFSYS_API bool ScreenToClient(HWND h, TPoint& P) noexcept;
// The window size that gives a client area of the given size.
PFSYS_API bool ClientToWindowSize(HWND h, int& Width, int& Height) noexcept;

// Moves and sizes in the parent's client coordinates (screen for top-level
// windows); sends WM_MOVE when the place changes and WM_SIZE (client size)
// when the size changes.
PFSYS_API bool MoveWindow(HWND h, int X, int Y, int Width, int Height) noexcept;
// Flags SWP_NOSIZE, NOMOVE, NOZORDER, NOACTIVATE, SHOWWINDOW, HIDEWINDOW;
// InsertAfter HWND_TOP, HWND_TOPMOST, HWND_NOTOPMOST.
PFSYS_API bool SetWindowPos(HWND h, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags) noexcept;

// The deepest visible window under a screen point. Disabled or hidden child
// windows are passed over (the point belongs to their parent); a disabled
// top-level window is still answered, so that input to it can be refused.
PFSYS_API HWND WindowFromPoint(TPoint Screen) noexcept;
