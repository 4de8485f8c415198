/*
 * Gives a windowless control its own canvas, bound to the control, which draws on the device
 * context a WM_PAINT message carries in WParam for the span of one Paint call.
 */
#include "platform/classes/graphic_control.h"

#include "platform/system/cleanup_on_throw.h"
#include "platform/system/messages.h"

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), canvas(std::make_unique<TControlCanvas>())
{
    canvas->SetControl(this);
}

TGraphicControl::~TGraphicControl()
{
    canvas->FreeHandle();
}

void TGraphicControl::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_PAINT)
        WMPaint(Message);
    else
        inherited::Dispatch(Message);
}

void TGraphicControl::WMPaint(TMessage& Message)
{
    const HDC dc = static_cast<HDC>(Message.WParam);
    if (!dc)
        return;
    canvas->SetPaintHandle(dc);
    {
        // Clears the paint handle if Paint throws, so the canvas never keeps a context that has
        // gone.
        const TCleanupOnThrow release([this] { canvas->SetPaintHandle(0); });
        Paint();
    }
    canvas->SetPaintHandle(0);
}
