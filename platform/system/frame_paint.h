// The default frame of a window, drawn for WM_NCPAINT: borders, the client
// edge, the caption and the window's own scroll bars, in the system colours.
#pragma once

#include "platform/system/window_types.h"

namespace pfsys {
void PaintFrame(HWND h);
} // namespace pfsys
