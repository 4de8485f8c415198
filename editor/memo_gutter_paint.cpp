// The gutter's background: the gutter brush and its edge. The numbers and
// images are drawn over it.
#include "editor/dc_memo.h"

void TCustomDCMemo::PaintGutter(TCanvas* Canvas, const TRect&)
{
    const Integer width = GetGutterWidth();
    const TRect rect{0, 0, width, GetClientHeight() + 1};
    Canvas->SetBrush(GutterBrush.get());
    Canvas->FillRect(TRect{0, 0, width - 2, rect.Bottom});
    DrawGutterEdge(Canvas, rect, width - 2, GutterLineColor, GutterBackColor);
}
