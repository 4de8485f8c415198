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

// hdc draws on the client area, clipped to rcPaint; fErase tells that the
// background still needs erasing (WM_ERASEBKGND answered 0).
struct PAINTSTRUCT {
    std::uint32_t hdc = 0;
    bool fErase = false;
    TRect rcPaint;
};
// Takes the update region into Paint and validates the window. A frame
// that needs painting gets WM_NCPAINT first; a region invalidated with
// erasing gets WM_ERASEBKGND with the paint context.
PFSYS_API bool BeginPaint(HWND h, PAINTSTRUCT& Paint) noexcept;
// Gives the paint context back.
PFSYS_API bool EndPaint(HWND h, const PAINTSTRUCT& Paint) noexcept;

// Flags of RedrawWindow.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
// Invalidates (Rect, or the client area; RDW_FRAME the frame too) and,
// with RDW_UPDATENOW, paints at once; RDW_ALLCHILDREN includes the child
// windows, painted after their parent.
PFSYS_API bool RedrawWindow(HWND h, const TRect* Rect, UINT Flags) noexcept;

namespace pfsys {
// The window and its visible descendants need painting, frames included:
// what a window that appears or changes size asks for.
void InvalidateTree(HWND h);
// The parent's area under a child window, which it uncovers by hiding or
// moving away.
void InvalidateUnder(HWND h);
// WM_PAINT for the first visible window (in creation order) that needs it.
bool TakePaintMessage(MSG& Msg, HWND Window);
// Dispatches WM_PAINT; a procedure that painted nothing and invalidated
// nothing has its region validated, so the loop cannot spin on it.
LRESULT DispatchPaint(HWND h);
} // namespace pfsys
