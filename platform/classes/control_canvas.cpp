/*
 * Provides a control's canvas, which gets a device context lazily in CreateHandle and gives it
 * back in FreeHandle. ownDc and ownWindow record a context the canvas obtained itself; a context
 * handed in through SetPaintHandle is never released here. Changing the control, or destroying the
 * canvas, frees the canvas's own context first.
 */
#include "platform/classes/control_canvas.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/win_control.h"

TControlCanvas::~TControlCanvas()
{
    FreeHandle();
}

void TControlCanvas::SetControl(TControl* Value)
{
    if (Value == control)
        return;
    FreeHandle();
    control = Value;
}

void TControlCanvas::FreeHandle()
{
    if (!ownDc)
        return;
    const HDC dc = ownDc;
    // ownDc is cleared before the release, so a repeat call returns early.
    ownDc = 0;
    // The canvas handle is dropped only while it is still this canvas's own context.
    if (HandleAllocated() && GetHandle() == dc)
        SetHandle(0);
    ReleaseDC(ownWindow, dc);
}

void TControlCanvas::SetPaintHandle(HDC Dc)
{
    FreeHandle();
    SetHandle(Dc);
}

void TControlCanvas::CreateHandle()
{
    if (!control)
        return;
    auto* windowed = dynamic_cast<TWinControl*>(control);
    TWinControl* owner = windowed ? windowed : control->GetParent();
    if (!owner)
        return;
    const HWND window = owner->GetHandle();
    const HDC dc = GetDC(window);
    if (!dc)
        throw EOutOfResources(Consts::SOutOfResources);
    if (!windowed) {
        // The viewport origin is moved to the control's Left and Top, so drawing at (0,0) lands on
        // the control's corner. The clip then keeps drawing within the control's width and height.
        SetViewportOrgEx(dc, control->GetLeft(), control->GetTop(), nullptr);
        IntersectClipRect(dc, 0, 0, control->GetWidth(), control->GetHeight());
    }
    ownWindow = window;
    ownDc = dc;
    SetHandle(dc);
}
