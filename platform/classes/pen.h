// A pen as a value: colour, width, line style and raster mix mode.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/gdi_handle.h"
#include "platform/classes/graphics_object.h"
#include "platform/classes/typinfo.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

enum TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

class TPen : public TGraphicsObject {
    DECLARE_CLASS(TPen, TGraphicsObject)
    DECLARE_PUBLISHED(TPen)
public:
    // Copies every value of a TPen, firing OnChange once if any differed.
    void Assign(TPersistent* Source) override;

    TColor GetColor() const { return data.Color; }
    void SetColor(TColor Value) { Change(data.Color, Value); }
    int GetWidth() const { return data.Width; }
    void SetWidth(int Value) { Change(data.Width, Value); }
    TPenStyle GetStyle() const { return data.Style; }
    void SetStyle(TPenStyle Value) { Change(data.Style, Value); }
    TPenMode GetMode() const { return data.Mode; }
    void SetMode(TPenMode Value) { Change(data.Mode, Value); }

    // Created on first use and replaced after a change.
    HPEN GetHandle() const;

protected:
    void Changed() override;

private:
    mutable TOwnedGdiObject handle;
    struct Data {
        TColor Color = clBlack;
        int Width = 1;
        TPenStyle Style = psSolid;
        TPenMode Mode = pmCopy;
        bool operator==(const Data&) const = default;
    };
    Data data;
};
