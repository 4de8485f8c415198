// Invalidation and the WM_PAINT cycle. The update region is kept as its
// bounding rectangle, in client coordinates, and tests can read it.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

// Null Rect: the whole client area. Erase asks for a background erase.
PFSYS_API bool InvalidateRect(HWND h, const TRect* Rect, bool Erase) noexcept;
PFSYS_API bool ValidateRect(HWND h, const TRect* Rect) noexcept;
// False when nothing needs painting.
PFSYS_API bool GetUpdateRect(HWND h, TRect& Rect) noexcept;
// Sends WM_PAINT now when the window is visible and has an update region.
PFSYS_API bool UpdateWindow(HWND h) noexcept;

// The device context is filled in by the drawing layer; here the paint
// record carries the rectangle to paint and whether the background still
// needs erasing.
struct PAINTSTRUCT {
    std::uint32_t hdc = 0;
    bool fErase = false;
    TRect rcPaint;
};
// Takes the update region into Paint and validates the window.
PFSYS_API bool BeginPaint(HWND h, PAINTSTRUCT& Paint) noexcept;
PFSYS_API bool EndPaint(HWND h, const PAINTSTRUCT& Paint) noexcept;

namespace pfsys {
// WM_PAINT for the first visible window (in creation order) that needs it.
bool TakePaintMessage(MSG& Msg, HWND Window);
// Dispatches WM_PAINT; a procedure that painted nothing and invalidated
// nothing has its region validated, so the loop cannot spin on it.
LRESULT DispatchPaint(HWND h);
} // namespace pfsys
