/*
 * Paints gradient backgrounds and fold buttons directly on a canvas through its brush, pen and
 * handle. The gradient restores the brush colour it changes; the button leaves the pen black,
 * solid and one pixel wide.
 */
#include "foundation/striped_fill.h"

#include "platform/classes/brush.h"
#include "platform/classes/pen.h"
#include "platform/classes/types.h"
#include "platform/system/draw.h"
#include "platform/system/sys_colors.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Channel(Int64 Start, Int64 Delta, int Step, int Stripe, int Dim)
{
    // Int64 keeps Step * Stripe * Delta from overflowing; dividing by Dim spreads the change over
    // the whole dimension.
    return static_cast<int>(Start + Step * (Stripe * Delta) / Dim);
}

} // namespace

void FillStripedGradient(TCanvas* Canvas, int Width, int Height, TColor BeginColor, TColor EndColor, bool Vertical)
{
    if (Width < 1 || Height < 1)
        return;
    const COLORREF from = static_cast<COLORREF>(ColorToRGB(BeginColor));
    const COLORREF to = static_cast<COLORREF>(ColorToRGB(EndColor));
    const int r0 = GetRValue(from), g0 = GetGValue(from), b0 = GetBValue(from);
    const int dR = GetRValue(to) - r0, dG = GetGValue(to) - g0, dB = GetBValue(to) - b0;
    const int steps = std::max({std::abs(dR), std::abs(dG), std::abs(dB)}) + 1;
    const int dim = Vertical ? Height : Width;
    // Example: Dim 100, from black to RGB(0,0,50): steps 51, stripe 100 / 51 + 1 = 2, and band i
    // gets blue i * (2 * 50) / 100 = i.
    const int stripe = dim / steps + 1;
    TBrush* brush = Canvas->GetBrush();
    const TColor saved = brush->GetColor();
    TRect band = Vertical ? TRect{0, 0, Width, stripe} : TRect{0, 0, stripe, Height};
    for (int i = 0; i < steps; ++i) {
        const auto channel = [&](int Start, int Delta) {
            return static_cast<std::uint8_t>(Channel(Start, Delta, i, stripe, dim));
        };
        brush->SetColor(static_cast<TColor>(RGB(channel(r0, dR), channel(g0, dG), channel(b0, dB))));
        Canvas->FillRect(band);
        if (Vertical) {
            band.Top += stripe;
            band.Bottom += stripe;
        } else {
            band.Left += stripe;
            band.Right += stripe;
        }
        // Stops once a band starts past Dim, when the bands cover it before every step is painted.
        if ((Vertical ? band.Top : band.Left) > dim)
            break;
    }
    brush->SetColor(saved);
}

void DrawOutlineButton(TCanvas* Canvas, int X, int Y, bool Expanded, int Inset, int Size)
{
    TRect button{X + Inset, Y + Inset, X + Size - Inset, Y + Size - Inset};
    DrawFrameControl(Canvas->GetHandle(), button, DFC_BUTTON, DFCS_BUTTONPUSH);
    const int width = Size - 2 * Inset;
    // The sign grows with the button to 1, 3 or 5 pixels. Example: Size 11, Inset 2: width 7, side
    // 5, so left and top are X + 3 and Y + 3.
    const int side = width <= 4 ? 1 : width <= 6 ? 3 : 5;
    const int left = X + Inset + (width - side) / 2;
    const int top = Y + Inset + (width - side) / 2;
    TPen* pen = Canvas->GetPen();
    pen->SetColor(clBlack);
    pen->SetStyle(psSolid);
    pen->SetWidth(1);
    Canvas->MoveTo(left, top + side / 2);
    Canvas->LineTo(left + side, top + side / 2);
    if (!Expanded) {
        Canvas->MoveTo(left + side / 2, top);
        Canvas->LineTo(left + side / 2, top + side);
    }
}
