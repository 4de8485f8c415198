/*
 * Keeps the pen's values in one Data struct, builds the system pen from them on first use, and
 * drops the cached handle in Changed so the next GetHandle rebuilds it.
 */
#include "platform/classes/pen.h"

#include "platform/system/gdi_objects.h"
#include "platform/classes/graphics_typinfo.h"

void TPen::Assign(TPersistent* Source)
{
    if (auto* pen = dynamic_cast<TPen*>(Source)) {
        Change(data, pen->data);
        return;
    }
    inherited::Assign(Source);
}

HPEN TPen::GetHandle() const
{
    if (!handle.Get()) {
        // Apart from psClear, the enum ordinal is passed straight through as the system pen style,
        // so TPenStyle's order must follow the PS_ constants.
        const int style = data.Style == psClear ? PS_NULL : static_cast<int>(data.Style);
        handle.Reset(CreatePen(style, data.Width, static_cast<COLORREF>(ColorToRGB(data.Color))));
    }
    return handle.Get();
}

void TPen::Changed()
{
    // The handle is reset first, so anything the inherited Changed runs that asks for it gets a
    // pen built from the new values.
    handle.Reset();
    inherited::Changed();
}

BEGIN_PUBLISHED(TPen)
    PROPERTY(Color, GetColor, SetColor).As(ColorTypeInfo()).Default(clBlack),
    PROPERTY(Mode, GetMode, SetMode).Default(pmCopy),
    PROPERTY(Style, GetStyle, SetStyle).Default(psSolid),
    PROPERTY(Width, GetWidth, SetWidth).Default(1),
END_PUBLISHED
