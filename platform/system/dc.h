// Device contexts: the screen context, memory contexts over bitmaps, and the
// state every drawing call reads (selected objects, colours, modes, origin,
// clipping). Contexts for windows, metafiles and printers come from their
// own headers; all of them share these functions.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

#include <string>
#include <vector>

// A context over the whole screen (Window 0): drawing on it lands nowhere,
// measuring works. For a window, a context over its client area (see
// window_dc.h); 0 for a handle that names no window.
PFSYS_API HDC GetDC(HWND Window) noexcept;
PFSYS_API int ReleaseDC(HWND Window, HDC Dc) noexcept;
// A memory context with a 1 x 1 monochrome bitmap selected, as the
// platform's are; select a bitmap to draw on it.
PFSYS_API HDC CreateCompatibleDC(HDC Dc) noexcept;
// Memory and printer contexts; a printer context aborts a running job.
PFSYS_API bool DeleteDC(HDC Dc) noexcept;

// Answers the previously selected object of the same kind; for a region,
// the region's kind. 0 on failure.
PFSYS_API HGDIOBJ SelectObject(HDC Dc, HGDIOBJ Object) noexcept;
PFSYS_API HGDIOBJ GetCurrentObject(HDC Dc, DWORD Type) noexcept;
// SaveDC answers the new depth; RestoreDC(-1) pops one level.
PFSYS_API int SaveDC(HDC Dc) noexcept;
PFSYS_API bool RestoreDC(HDC Dc, int Saved) noexcept;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
PFSYS_API COLORREF SetTextColor(HDC Dc, COLORREF Color) noexcept;
PFSYS_API COLORREF GetTextColor(HDC Dc) noexcept;
PFSYS_API COLORREF SetBkColor(HDC Dc, COLORREF Color) noexcept;
PFSYS_API COLORREF GetBkColor(HDC Dc) noexcept;
PFSYS_API int SetBkMode(HDC Dc, int Mode) noexcept;
PFSYS_API int GetBkMode(HDC Dc) noexcept;
PFSYS_API int SetROP2(HDC Dc, int Mode) noexcept;
PFSYS_API int GetROP2(HDC Dc) noexcept;

enum : UINT {
    TA_NOUPDATECP = 0, TA_UPDATECP = 1, TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6,
    TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24,
};
PFSYS_API UINT SetTextAlign(HDC Dc, UINT Align) noexcept;
PFSYS_API UINT GetTextAlign(HDC Dc) noexcept;

// Logical coordinates plus the viewport origin are device coordinates.
PFSYS_API bool SetViewportOrgEx(HDC Dc, int X, int Y, TPoint* Old) noexcept;
PFSYS_API bool GetViewportOrgEx(HDC Dc, TPoint& Origin) noexcept;
PFSYS_API bool MoveToEx(HDC Dc, int X, int Y, TPoint* Old) noexcept;
PFSYS_API bool GetCurrentPositionEx(HDC Dc, TPoint& Position) noexcept;

enum : int {
    TECHNOLOGY = 2, HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, BITSPIXEL = 12,
    PLANES = 14, NUMCOLORS = 24, LOGPIXELSX = 88, LOGPIXELSY = 90, PHYSICALWIDTH = 110,
    PHYSICALHEIGHT = 111, PHYSICALOFFSETX = 112, PHYSICALOFFSETY = 113,
};
enum : int { DT_RASDISPLAY = 1, DT_RASPRINTER = 2, DT_METAFILE = 5 };
// BITSPIXEL x PLANES is 32; LOGPIXELS is 96 on the screen and the printer's
// resolution on a printer.
PFSYS_API int GetDeviceCaps(HDC Dc, int Index) noexcept;

// Clipping. The region given to SelectClipRgn is in device coordinates and is
// copied; 0 removes the clip. The rectangle functions take logical
// coordinates. Each answers the kind of the resulting clip.
PFSYS_API int SelectClipRgn(HDC Dc, HRGN Region) noexcept;
PFSYS_API int IntersectClipRect(HDC Dc, int Left, int Top, int Right, int Bottom) noexcept;
PFSYS_API int ExcludeClipRect(HDC Dc, int Left, int Top, int Right, int Bottom) noexcept;
// The bounds of what can be drawn on, in logical coordinates.
PFSYS_API int GetClipBox(HDC Dc, TRect& Box) noexcept;

// The draw-call log: once started, every drawing call on Dc is also written
// as a line of text, the same lines a metafile dump shows.
PFSYS_API bool StartDrawLog(HDC Dc) noexcept;
PFSYS_API std::vector<std::string> GetDrawLog(HDC Dc) noexcept;
