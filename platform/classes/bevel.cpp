#include "platform/classes/bevel.h"

#include "platform/classes/control_typinfo.h"

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner)
{
    ControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks};
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape Value)
{
    Shape = Value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle Value)
{
    Style = Value;
    Invalidate();
}

PUBLISH_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)
PUBLISH_ENUM(TBevelStyle, bsLowered, bsRaised)

BEGIN_PUBLISHED(TBevel)
    PROPERTY(Shape, GetShape, SetShape).Default(bsBox),
    PROPERTY(Style, GetStyle, SetStyle).Default(bsLowered),
END_PUBLISHED
