// The control of this library that holds the mouse: a windowed control
// holds the system's capture itself, a windowless one through its parent's
// window, which then routes mouse input to it.
#pragma once

#include "platform/system/window_types.h"

class TControl;

TControl* CaptureControl();
// Sets or (nil) releases the system capture to match.
void SetCaptureControl(TControl* Control);
// The system capture moved away from Window: forget the control without
// releasing anything.
void CaptureMovedFrom(HWND Window);
