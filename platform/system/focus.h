// Keyboard focus and the active window, one of each per process.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

// Sends WM_KILLFOCUS to the old window (WParam: the new one), then, unless
// that handler moved the focus elsewhere, activates the new window's
// top-level window and sends it WM_SETFOCUS (WParam: the old one). 0 clears
// the focus. Answers the previous focus, or 0 when h is not a window.
PFSYS_API HWND SetFocus(HWND h) noexcept;
PFSYS_API HWND GetFocus() noexcept;

// Activates a top-level window: WM_ACTIVATE(WA_INACTIVE) to the old one,
// WM_ACTIVATE(WA_ACTIVE) to the new one. Answers the previous active window.
PFSYS_API HWND SetActiveWindow(HWND h) noexcept;
PFSYS_API HWND GetActiveWindow() noexcept;

namespace pfsys {
// When the active window is hidden or destroyed, its owner (if it can take
// input) or else the topmost visible, enabled top-level window is activated.
void ActivateAfterLoss(HWND Owner);
void HideWindowInput(HWND h);
} // namespace pfsys
