/*
 * A windowless area that sets its canvas font and brush colour from itself and then calls OnPaint.
 * In the designer it first draws a dashed outline so an empty box stays visible.
 */
#include "platform/classes/paint_box.h"

#include "platform/classes/brush.h"
#include "platform/classes/canvas.h"
#include "platform/classes/pen.h"
#include "platform/classes/typinfo.h"

TPaintBox::TPaintBox(TComponent* AOwner) : TGraphicControl(AOwner)
{
    ControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks};
    SetBounds(0, 0, 105, 105);
}

void TPaintBox::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    canvas->GetBrush()->SetColor(GetColor());
    if (GetComponentState().Contains(csDesigning)) {
        canvas->GetPen()->SetStyle(psDash);
        // The clear brush leaves the inside of the outline unfilled.
        canvas->GetBrush()->SetStyle(bsClear);
        canvas->Rectangle(0, 0, GetWidth(), GetHeight());
    }
    OnPaint(this);
}

BEGIN_PUBLISHED(TPaintBox)
    PROPERTY(OnPaint, OnPaint, OnPaint),
END_PUBLISHED
