/*
 * A frame starts as a 320 by 240 container of child controls, and after construction it reads the
 * form resources of its classes below TFrame.
 */
#include "platform/classes/frame.h"

#include "platform/classes/form_resource.h"

TCustomFrame::TCustomFrame(TComponent* AOwner) : TWinControl(AOwner)
{
    ControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetBounds(0, 0, 320, 240);
}

void TCustomFrame::AfterConstruction()
{
    inherited::AfterConstruction();
    InitInheritedComponent(this, TFrame::StaticClass());
}
