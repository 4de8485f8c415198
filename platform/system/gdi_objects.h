// Pens, brushes, regions, stock objects and the object functions every kind
// shares. A deleted handle is never given out again.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

enum : int { PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME };
enum : UINT { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2 };
enum : int { HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS };

enum : int {
    WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
    NULL_BRUSH = 5, HOLLOW_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8,
    OEM_FIXED_FONT = 10, ANSI_FIXED_FONT = 11, ANSI_VAR_FONT = 12, SYSTEM_FONT = 13,
    DEVICE_DEFAULT_FONT = 14, SYSTEM_FIXED_FONT = 16, DEFAULT_GUI_FONT = 17,
};

struct LOGPEN {
    UINT lopnStyle = PS_SOLID;
    int lopnWidth = 1;
    COLORREF lopnColor = 0;
    friend bool operator==(const LOGPEN&, const LOGPEN&) = default;
};

struct LOGBRUSH {
    UINT lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    int lbHatch = 0;
    friend bool operator==(const LOGBRUSH&, const LOGBRUSH&) = default;
};

PFSYS_API HPEN CreatePen(int Style, int Width, COLORREF Color) noexcept;
PFSYS_API HPEN CreatePenIndirect(const LOGPEN& Pen) noexcept;
PFSYS_API HBRUSH CreateSolidBrush(COLORREF Color) noexcept;
PFSYS_API HBRUSH CreateHatchBrush(int Hatch, COLORREF Color) noexcept;
PFSYS_API HBRUSH CreateBrushIndirect(const LOGBRUSH& Brush) noexcept;
// A permanent brush of the system colour Index.
PFSYS_API HBRUSH GetSysColorBrush(int Index) noexcept;
// Stock objects are permanent: deleting one does nothing.
PFSYS_API HGDIOBJ GetStockObject(int Index) noexcept;

// Fails (false) for an unknown handle. An object still selected into a
// device context stays usable there until it is replaced.
PFSYS_API bool DeleteObject(HGDIOBJ Object) noexcept;
// 0 for an unknown handle.
PFSYS_API DWORD GetObjectType(HGDIOBJ Object) noexcept;
PFSYS_API bool GetObject(HPEN Pen, LOGPEN& Out) noexcept;
PFSYS_API bool GetObject(HBRUSH Brush, LOGBRUSH& Out) noexcept;

// Regions are lists of rectangles; clipping needs nothing rounder.
enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
PFSYS_API HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom) noexcept;
PFSYS_API HRGN CreateRectRgnIndirect(const TRect& Rect) noexcept;
// RGN_AND, RGN_OR, RGN_DIFF and RGN_COPY; the answer is the region's kind.
PFSYS_API int CombineRgn(HRGN Dest, HRGN Source1, HRGN Source2, int Mode) noexcept;
PFSYS_API int GetRgnBox(HRGN Region, TRect& Box) noexcept;
PFSYS_API bool PtInRegion(HRGN Region, int X, int Y) noexcept;
