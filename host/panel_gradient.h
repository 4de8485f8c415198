// The search panel's background: a vertical gradient from the button face
// down to a warm grey derived from the button shadow.
#pragma once

#include "platform/system/gdi_types.h"
#include "platform/system/sys_colors.h"

// The bottom colour for a button shadow: a neutral grey (red within 3 of
// green and of blue) turns into RGB(a + 4, a, a - 7), a being its average
// but at least 150, each part capped at 255; other shadows stay as they are.
COLORREF PanelGradientBottom(COLORREF Shadow);
// Top: the button face; Bottom: PanelGradientBottom of the button shadow.
void GetPanelGradientColors(COLORREF& Top, COLORREF& Bottom);

// Fills Rect in 256 bands from Top to Bottom, each with its own solid
// brush; bands that get no row of a low rectangle are not drawn.
void FillVerticalGradient(HDC Dc, const TRect& Rect, COLORREF Top, COLORREF Bottom);
