#include "platform/classes/pen.h"

#include "platform/classes/graphics_typinfo.h"

void TPen::Assign(TPersistent* Source)
{
    if (auto* pen = dynamic_cast<TPen*>(Source)) {
        Change(data, pen->data);
        return;
    }
    inherited::Assign(Source);
}

BEGIN_PUBLISHED(TPen)
    PROPERTY(Color, GetColor, SetColor).As(ColorTypeInfo()).Default(clBlack),
    PROPERTY(Mode, GetMode, SetMode).Default(pmCopy),
    PROPERTY(Style, GetStyle, SetStyle).Default(psSolid),
    PROPERTY(Width, GetWidth, SetWidth).Default(1),
END_PUBLISHED
