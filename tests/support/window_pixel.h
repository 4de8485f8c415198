// The colour of one pixel of a window's client area, read through its
// device context as a drawing test checks what was drawn where.
#pragma once

#include "platform/system/dc.h"
#include "platform/system/draw.h"

inline COLORREF Pixel(HWND h, int X, int Y)
{
    const HDC dc = GetDC(h);
    const COLORREF c = GetPixel(dc, X, Y);
    ReleaseDC(h, dc);
    return c;
}
