/*
 * Paints a windowless bevel in one of seven shapes, with its two colours chosen by the style. Each
 * setter stores its value and invalidates, so Paint redraws with it. The published tables let
 * Shape and Style be streamed by name.
 */
#include "platform/classes/bevel.h"

#include "platform/classes/control_paint.h"

#include "platform/classes/control_typinfo.h"

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // Starts at 50 by 50 pixels and receives mouse capture, clicks and double-clicks even though
    // it only draws lines.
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

void TBevel::Paint()
{
    TCanvas* canvas = GetCanvas();
    // Lowered starts with the shadow colour and raised with the highlight. Each line shape draws a
    // one-pixel line in the first colour with one beside it in the second; a lowered top line, for
    // example, is shadow at y 0 over highlight at y 1.
    const TColor first = Style == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor second = Style == bsLowered ? clBtnHighlight : clBtnShadow;
    TRect r = GetClientRect();
    const auto line = [&](int x1, int y1, int x2, int y2, TColor color) {
        canvas->GetPen()->SetColor(color);
        canvas->MoveTo(x1, y1);
        canvas->LineTo(x2, y2);
    };
    switch (Shape) {
    case bsBox: Frame3D(canvas, r, first, second); break;
    case bsFrame: {
        // Two one-pixel frames offset by one pixel: the inner one, moved right and down, is drawn
        // entirely in the second colour, and the outer one in the first.
        TRect inner{r.Left + 1, r.Top + 1, r.Right, r.Bottom};
        Frame3D(canvas, inner, second, second);
        TRect outer{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
        Frame3D(canvas, outer, first, first);
        break;
    }
    case bsTopLine: line(r.Left, 0, r.Right, 0, first); line(r.Left, 1, r.Right, 1, second); break;
    case bsBottomLine:
        line(r.Left, r.Bottom - 2, r.Right, r.Bottom - 2, first);
        line(r.Left, r.Bottom - 1, r.Right, r.Bottom - 1, second);
        break;
    case bsLeftLine: line(0, r.Top, 0, r.Bottom, first); line(1, r.Top, 1, r.Bottom, second); break;
    case bsRightLine:
        line(r.Right - 2, r.Top, r.Right - 2, r.Bottom, first);
        line(r.Right - 1, r.Top, r.Right - 1, r.Bottom, second);
        break;
    // A spacer only takes up room and paints nothing.
    case bsSpacer: break;
    }
}

PUBLISH_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)
PUBLISH_ENUM(TBevelStyle, bsLowered, bsRaised)

BEGIN_PUBLISHED(TBevel)
    PROPERTY(Shape, GetShape, SetShape).Default(bsBox),
    PROPERTY(Style, GetStyle, SetStyle).Default(bsLowered),
END_PUBLISHED
