// Window procedures, subclassing and synchronous sends.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

// Calls the window's procedure now and answers its result; 0 for a window
// that does not exist.
PFSYS_API LRESULT SendMessage(HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept;
// Subclassing: installs a procedure and answers the one it replaces, which
// the new procedure passes unhandled messages to with CallWindowProc.
PFSYS_API TWndProc SetWindowProc(HWND h, TWndProc Proc) noexcept;
PFSYS_API TWndProc GetWindowProc(HWND h) noexcept;
PFSYS_API LRESULT CallWindowProc(TWndProc Proc, HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept;
// The default handling: window text, painting validation, the frame drawn
// on WM_NCPAINT, WM_SETREDRAW switching painting, WM_CLOSE destroys,
// WM_CANCELMODE releases the capture, the keyboard cues' messages keep and
// spread the window's state (messages.h), WM_KEYF1 becomes WM_HELP, a left press
// on the window's scroll bar works the bar (scroll_bar_track.h), and the
// wheel, WM_HELP and WM_CONTEXTMENU travel to the parent of a child window.
PFSYS_API LRESULT DefWindowProc(HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept;
