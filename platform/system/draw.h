// Drawing primitives on a device context. Coordinates are logical; right and
// bottom edges are exclusive as on the original platform. Pens and brushes
// are the ones selected into the context, except where a brush is given.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

#include <span>

// Brush may be a system colour index + 1 instead of a handle.
PFSYS_API int FillRect(HDC Dc, const TRect& Rect, HBRUSH Brush) noexcept;
PFSYS_API int FrameRect(HDC Dc, const TRect& Rect, HBRUSH Brush) noexcept;
PFSYS_API bool InvertRect(HDC Dc, const TRect& Rect) noexcept;
// The focus mark: every other pixel of Rect's one-pixel outline inverted,
// those where the device's X + Y is even, so that drawing it again takes
// it away.
PFSYS_API bool DrawFocusRect(HDC Dc, const TRect& Rect) noexcept;
// Fills with the selected brush through a blit code that reads no source.
PFSYS_API bool PatBlt(HDC Dc, int X, int Y, int Width, int Height, DWORD Rop) noexcept;
// Outlined with the pen and filled with the brush, both through the line mix mode.
PFSYS_API bool Rectangle(HDC Dc, int Left, int Top, int Right, int Bottom) noexcept;
// From the current position to (X, Y), leaving out the end point.
PFSYS_API bool LineTo(HDC Dc, int X, int Y) noexcept;
PFSYS_API bool Polyline(HDC Dc, std::span<const TPoint> Points) noexcept;
// Filled by the alternate rule and outlined.
PFSYS_API bool Polygon(HDC Dc, std::span<const TPoint> Points) noexcept;
PFSYS_API COLORREF SetPixel(HDC Dc, int X, int Y, COLORREF Color) noexcept;
// CLR_INVALID outside the surface or the clip.
PFSYS_API COLORREF GetPixel(HDC Dc, int X, int Y) noexcept;

enum : UINT {
    BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = 0x5, EDGE_SUNKEN = 0xA, EDGE_ETCHED = 0x6, EDGE_BUMP = 0x9,
};
enum : UINT {
    BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_RECT = 0xF,
    BF_MIDDLE = 0x800, BF_ADJUST = 0x2000,
};
// The 3-D edges in the system colours; BF_ADJUST shrinks Rect by the edges drawn.
PFSYS_API bool DrawEdge(HDC Dc, TRect& Rect, UINT Edge, UINT Flags) noexcept;

enum : UINT { DFC_BUTTON = 4 };
enum : UINT { DFCS_BUTTONPUSH = 0x10, DFCS_INACTIVE = 0x100, DFCS_PUSHED = 0x200 };
// A push button face: DFC_BUTTON with DFCS_BUTTONPUSH only.
PFSYS_API bool DrawFrameControl(HDC Dc, TRect& Rect, UINT Type, UINT State) noexcept;
