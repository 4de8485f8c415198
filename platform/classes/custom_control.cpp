#include "platform/classes/custom_control.h"
#include "platform/system/cleanup_on_throw.h"

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), canvas(std::make_unique<TControlCanvas>())
{
    canvas->SetControl(this);
}

TCustomControl::~TCustomControl()
{
    // The window goes in the base's destructor; the canvas lets go of its
    // context before.
    canvas->FreeHandle();
}

void TCustomControl::PaintWindow(HDC Dc)
{
    canvas->SetPaintHandle(Dc);
    {
        const TCleanupOnThrow release([this] { canvas->SetPaintHandle(0); });
        Paint();
    }
    canvas->SetPaintHandle(0);
}
