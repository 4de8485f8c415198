// A brush as a value: fill colour and pattern.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/gdi_handle.h"
#include "platform/classes/graphics_object.h"
#include "platform/classes/typinfo.h"

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
    DECLARE_CLASS(TBrush, TGraphicsObject)
    DECLARE_PUBLISHED(TBrush)
public:
    // Copies every value of a TBrush, firing OnChange once if any differed.
    void Assign(TPersistent* Source) override;

    TColor GetColor() const { return data.Color; }
    void SetColor(TColor Value) { Change(data.Color, Value); }
    TBrushStyle GetStyle() const { return data.Style; }
    void SetStyle(TBrushStyle Value) { Change(data.Style, Value); }

    // Created on first use and replaced after a change.
    HBRUSH GetHandle() const;

protected:
    void Changed() override;

private:
    mutable TOwnedGdiObject handle;
    struct Data {
        TColor Color = clWhite;
        TBrushStyle Style = bsSolid;
        bool operator==(const Data&) const = default;
    };
    Data data;
};
