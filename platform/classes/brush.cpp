/*
 * Holds the brush values in data and changes them through Change. The system brush is made on the
 * first GetHandle call and dropped by Changed, so the next call rebuilds it.
 */
#include "platform/classes/brush.h"

#include "platform/system/gdi_objects.h"
#include "platform/classes/graphics_typinfo.h"

void TBrush::Assign(TPersistent* Source)
{
    if (auto* brush = dynamic_cast<TBrush*>(Source)) {
        Change(data, brush->data);
        return;
    }
    inherited::Assign(Source);
}

HBRUSH TBrush::GetHandle() const
{
    if (!handle.Get()) {
        const COLORREF color = static_cast<COLORREF>(ColorToRGB(data.Color));
        // Clear returns the stock null brush without caching it.
        if (data.Style == bsClear)
            return GetStockObject(NULL_BRUSH);
        // The hatch index is the style minus bsHorizontal, running from 0 for bsHorizontal to 5
        // for bsDiagCross.
        handle.Reset(data.Style == bsSolid ? CreateSolidBrush(color)
                                           : CreateHatchBrush(static_cast<int>(data.Style) - bsHorizontal, color));
    }
    return handle.Get();
}

void TBrush::Changed()
{
    handle.Reset();
    inherited::Changed();
}

BEGIN_PUBLISHED(TBrush)
    PROPERTY(Color, GetColor, SetColor).As(ColorTypeInfo()).Default(clWhite),
    PROPERTY(Style, GetStyle, SetStyle).Default(bsSolid),
END_PUBLISHED
