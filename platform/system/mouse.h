// The mouse: cursor position, capture, mouse input and the thread mouse hook.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

// In screen coordinates; readable whatever window the cursor is over.
PFSYS_API bool GetCursorPos(TPoint& P) noexcept;
// Moves the cursor without queuing a message.
PFSYS_API bool SetCursorPos(int X, int Y) noexcept;

// Mouse input goes to the capture window, in its client coordinates, wherever
// the cursor is. A change sends WM_CAPTURECHANGED (LParam: the new window) to
// the window that loses the capture.
PFSYS_API HWND SetCapture(HWND h) noexcept;
PFSYS_API HWND GetCapture() noexcept;
PFSYS_API bool ReleaseCapture() noexcept;

// Sends WM_SETCURSOR to the window under the cursor (to the capture window
// while there is one), as a mouse move there would, so that a changed
// cursor shows without waiting for the mouse to move.
PFSYS_API void RefreshCursor() noexcept;

// Mouse input at a screen point (Button: VK_LBUTTON, VK_RBUTTON or
// VK_MBUTTON). The window is chosen when the loop retrieves the message: the
// capture window, else the window under the point; a point outside the
// client area gives the non-client message (WParam: HTVSCROLL or HTHSCROLL
// over the window's scroll bar, HTCAPTION, else HTBORDER). A second press
// within the double-click time and distance on a CS_DBLCLKS window gives the
// double-click message. Input for a window that cannot take input is dropped.
// Taking a button or move message from the queue first sends WM_SETCURSOR
// to its window (WParam: the window; LParam: the hit-test code and the
// mouse message), except while a window has the capture.
PFSYS_API void InjectMouseMove(TPoint Screen) noexcept;
PFSYS_API void InjectMouseButton(UINT Button, bool Down, TPoint Screen) noexcept;
// Goes to the focused window; HIWORD(WParam) is the signed delta (120 a notch).
PFSYS_API void InjectMouseWheel(int Delta, TPoint Screen) noexcept;

struct MOUSEHOOKSTRUCT {
    TPoint pt;         // screen coordinates
    HWND hwnd = 0;     // the window the message is for
    UINT wHitTestCode = 0;
};
// Answers true to take the message away from its window.
using MOUSEHOOKFN = bool (*)(void* Context, UINT Msg, const MOUSEHOOKSTRUCT& Info) noexcept;

// The thread mouse hook: each hook sees every mouse message as it is
// retrieved, the most recently installed first; the next one is called
// unless a hook takes the message.
PFSYS_API int InstallMouseHook(MOUSEHOOKFN Fn, void* Context) noexcept;
PFSYS_API void RemoveMouseHook(int Id) noexcept;

// Installs a hook for its lifetime.
class TMouseHook {
public:
    TMouseHook(MOUSEHOOKFN Fn, void* Context) : Id(InstallMouseHook(Fn, Context)) {}
    ~TMouseHook() { RemoveMouseHook(Id); }
    TMouseHook(const TMouseHook&) = delete;
    TMouseHook& operator=(const TMouseHook&) = delete;

private:
    int Id;
};

namespace pfsys {
void CurrentCursorPos(TPoint& P);
// Chooses the window of queued mouse input and fills in the message;
// Commit records a press for double-click detection.
bool AddressMouseInput(MSG& Msg, bool Commit);
bool RunMouseHooks(const MSG& Msg);
// WM_SETCURSOR for an addressed mouse message about to be delivered.
void SendSetCursor(const MSG& Msg);
} // namespace pfsys
