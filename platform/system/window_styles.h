// Window creation parameters and placement flags with the original
// platform's values; tests read them back from the windows.
#pragma once

#include "platform/system/window_types.h"

// It is zero, so it adds nothing when combined and cannot be tested with &.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
// It equals WS_BORDER | WS_DLGFRAME, so NonClientInsets tests (Style & WS_CAPTION) == WS_CAPTION.
// A lone border or dialog frame adds no caption height.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_TABSTOP = 0x00010000;

// List box styles.
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD LBS_HASSTRINGS = 0x0040;

constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
// SetWindowPos sets and clears this bit, and RaiseTopLevel keeps windows that have it above all
// others.
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_CONTEXTHELP = 0x00000400;

constexpr DWORD CS_VREDRAW = 0x0001;
constexpr DWORD CS_HREDRAW = 0x0002;
constexpr DWORD CS_DBLCLKS = 0x0008;
constexpr DWORD CS_SAVEBITS = 0x0800;

// GetWindowLong / SetWindowLong indexes.
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_STYLE = -16;
// SendHelp reads this index for the control id in HELPINFO.
constexpr int GWL_ID = -12;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
// SetWindowPos shows with SW_SHOWNA when SWP_NOACTIVATE is given, and with SW_SHOW otherwise.
constexpr int SW_SHOWNA = 8;

// SetWindowPos.
constexpr HWND HWND_TOP = 0;
// SetWindowPos compares InsertAfter with this value and HWND_NOTOPMOST only. Any other value
// leaves the topmost flag alone.
constexpr HWND HWND_TOPMOST = static_cast<HWND>(-1);
constexpr HWND HWND_NOTOPMOST = static_cast<HWND>(-2);
// Distinct bits, combined with |. MoveWindow passes SWP_NOZORDER | SWP_NOACTIVATE.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// GetAncestor.
constexpr UINT GA_PARENT = 1;
constexpr UINT GA_ROOT = 2;
