#include "platform/classes/brush.h"

#include "platform/classes/graphics_typinfo.h"

void TBrush::Assign(TPersistent* Source)
{
    if (auto* brush = dynamic_cast<TBrush*>(Source)) {
        Change(data, brush->data);
        return;
    }
    inherited::Assign(Source);
}

BEGIN_PUBLISHED(TBrush)
    PROPERTY(Color, GetColor, SetColor).As(ColorTypeInfo()).Default(clWhite),
    PROPERTY(Style, GetStyle, SetStyle).Default(bsSolid),
END_PUBLISHED
