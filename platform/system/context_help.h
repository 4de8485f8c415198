// The title-bar help button's mode: after the button, the next click on the
// window asks the control under it for help (WM_HELP with the control's
// window and the click's position). Only windows made with
// WS_EX_CONTEXTHELP have the button.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

// Button then click at Screen inside Window: false (and nothing sent) when
// Window has no help button or the point lies outside it.
PFSYS_API bool ContextHelpClick(HWND Window, TPoint Screen) noexcept;
