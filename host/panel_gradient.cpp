/*
 * Derives the panel gradient's colours from system colours and paints the gradient as 256
 * horizontal bands. MulDiv gives each band its share of the height, and each colour channel is
 * blended linearly from top to bottom.
 */
#include "host/panel_gradient.h"

#include "platform/classes/arithmetic.h"
#include "platform/system/draw.h"
#include "platform/system/gdi_objects.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kBands = 256;
constexpr int kMinimumGrey = 150;

std::uint8_t Clamped(int Value)
{
    return static_cast<std::uint8_t>(std::clamp(Value, 0, 255));
}

bool IsNeutralGrey(COLORREF C)
{
    const int r = GetRValue(C);
    return std::abs(r - GetGValue(C)) < 4 && std::abs(r - GetBValue(C)) < 4;
}

// Part Index of the band between the top and the bottom part.
int Blend(int Top, int Bottom, int Index)
{
    // Index 0 gives Top and Index 255 gives Bottom; for example, Top 240, Bottom 160 and Index 128
    // give 240 + MulDiv(128, -80, 255) = 240 - 40 = 200.
    return Top + MulDiv(Index, Bottom - Top, kBands - 1);
}

COLORREF BandColor(COLORREF Top, COLORREF Bottom, int Index)
{
    return RGB(Clamped(Blend(GetRValue(Top), GetRValue(Bottom), Index)),
               Clamped(Blend(GetGValue(Top), GetGValue(Bottom), Index)),
               Clamped(Blend(GetBValue(Top), GetBValue(Bottom), Index)));
}

} // namespace

COLORREF PanelGradientBottom(COLORREF Shadow)
{
    if (!IsNeutralGrey(Shadow))
        return Shadow;
    const int sum = GetRValue(Shadow) + GetGValue(Shadow) + GetBValue(Shadow);
    // A shadow of RGB(160,160,160) gives RGB(164,160,153); a grey of 100 is first raised to 150,
    // giving RGB(154,150,143).
    const int average = std::max(sum / 3, kMinimumGrey);
    return RGB(Clamped(average + 4), Clamped(average), Clamped(average - 7));
}

void GetPanelGradientColors(COLORREF& Top, COLORREF& Bottom)
{
    Top = GetSysColor(COLOR_BTNFACE);
    Bottom = PanelGradientBottom(GetSysColor(COLOR_BTNSHADOW));
}

void FillVerticalGradient(HDC Dc, const TRect& Rect, COLORREF Top, COLORREF Bottom)
{
    const int height = Rect.Bottom - Rect.Top;
    int bandTop = Rect.Top;
    for (int i = 0; i < kBands; ++i) {
        // Band i ends at row (i+1)*height/256, rounded, and band 255 ends exactly at Rect.Bottom.
        // With a height of 100, many neighbouring bands share a bottom and are skipped.
        const int bandBottom = Rect.Top + MulDiv(i + 1, height, kBands);
        if (bandBottom > bandTop) {
            const HBRUSH brush = CreateSolidBrush(BandColor(Top, Bottom, i));
            FillRect(Dc, TRect{Rect.Left, bandTop, Rect.Right, bandBottom}, brush);
            DeleteObject(brush);
        }
        bandTop = bandBottom;
    }
}
