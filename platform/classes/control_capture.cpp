/*
 * One file-wide pointer records the capturing control. SetCaptureControl keeps the system capture
 * in step with it, and CaptureMovedFrom clears it when capture moves away from the control's
 * window.
 */
#include "platform/classes/control_capture.h"

#include "platform/classes/win_control.h"
#include "platform/system/mouse.h"

namespace {

TControl* Captured = nullptr;

HWND WindowOf(TControl* Control)
{
    if (auto* w = dynamic_cast<TWinControl*>(Control))
        return w->GetHandle();
    // A windowless control with no parent maps to window 0.
    return Control->GetParent() ? Control->GetParent()->GetHandle() : 0;
}

} // namespace

TControl* CaptureControl()
{
    return Captured;
}

void SetCaptureControl(TControl* Control)
{
    Captured = Control;
    if (Control)
        SetCapture(WindowOf(Control));
    else
        ReleaseCapture();
}

void CaptureMovedFrom(HWND Window)
{
    if (Captured && WindowOf(Captured) == Window)
        Captured = nullptr;
}
