// Scrolling a window's pixels: the client pixels move, what they uncover is
// invalidated, and the pending update region moves with them.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

constexpr UINT SW_SCROLLCHILDREN = 0x0001;
constexpr UINT SW_INVALIDATE = 0x0002;
constexpr UINT SW_ERASE = 0x0004;

// Scroll (client coordinates; null: the client area) is the part whose
// pixels move; Clip (null: the client area) limits where they may land.
// SW_SCROLLCHILDREN moves the child windows too (by WM_MOVE, without
// repainting them). The uncovered part is written to Update / UpdateRect
// when given and invalidated with SW_INVALIDATE. Answers the uncovered
// region's kind, RGN_ERROR (0) for a bad handle.
PFSYS_API int ScrollWindowEx(HWND h, int Dx, int Dy, const TRect* Scroll, const TRect* Clip, HRGN Update,
                             TRect* UpdateRect, UINT Flags) noexcept;
// Invalidating and erasing; with no Scroll rectangle the children move too.
PFSYS_API bool ScrollWindow(HWND h, int Dx, int Dy, const TRect* Scroll, const TRect* Clip) noexcept;
