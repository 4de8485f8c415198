#include "platform/classes/custom_control.h"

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
    try {
        Paint();
    } catch (...) {
        canvas->SetPaintHandle(0);
        throw;
    }
    canvas->SetPaintHandle(0);
}
