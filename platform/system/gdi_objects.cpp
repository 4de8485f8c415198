/*
 * Gives out pens, brushes and rectangle regions as handles in the shared drawing-object table, and
 * reads them back. Create calls check their arguments and mask colours to 24 bits. Stock objects
 * and system-colour brushes are made on their first request, cached in function statics and stored
 * as permanent, so DeleteObject leaves them. Region calls find the value by handle and let Region
 * do the arithmetic.
 */
#include "platform/system/gdi_objects.h"

#include "platform/system/fonts.h"
#include "platform/system/gdi_table.h"

#include <algorithm>
#include <array>

using pfsys::AddObject;
using pfsys::FindValue;
using pfsys::Region;

namespace {

HGDIOBJ NewStockObject(int Index)
{
    // Indexed by the stock index itself, so WHITE_BRUSH (0) through BLACK_BRUSH (4) map to white,
    // light grey, grey, dark grey and black in that order.
    const COLORREF greys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                              RGB(64, 64, 64), RGB(0, 0, 0)};
    if (Index >= WHITE_BRUSH && Index <= BLACK_BRUSH)
        return AddObject(LOGBRUSH{BS_SOLID, greys[Index], 0}, true);
    switch (Index) {
    case NULL_BRUSH: return AddObject(LOGBRUSH{BS_NULL, 0, 0}, true);
    case WHITE_PEN: return AddObject(LOGPEN{PS_SOLID, 1, RGB(255, 255, 255)}, true);
    case BLACK_PEN: return AddObject(LOGPEN{PS_SOLID, 1, 0}, true);
    case NULL_PEN: return AddObject(LOGPEN{PS_NULL, 1, 0}, true);
    default: break;
    }
    // Fonts start from the non-client message font. An index that is no brush, pen or listed font,
    // such as 9 or 15, answers 0.
    NONCLIENTMETRICS metrics;
    GetNonClientMetrics(metrics);
    LOGFONT font = metrics.lfMessageFont;
    if (Index == OEM_FIXED_FONT || Index == ANSI_FIXED_FONT || Index == SYSTEM_FIXED_FONT) {
        font.lfFaceName = "Courier New";
        font.lfPitchAndFamily = FIXED_PITCH;
        font.lfHeight = -13;
    } else if (Index == SYSTEM_FONT || Index == DEVICE_DEFAULT_FONT) {
        font.lfWeight = FW_BOLD;
        font.lfHeight = 16;
    } else if (Index != ANSI_VAR_FONT && Index != DEFAULT_GUI_FONT) {
        return 0;
    }
    return CreateFontIndirect(font);
}

HGDIOBJ FillStockSlot(HGDIOBJ& Slot, int Index)
{
    // A slot left 0 by an index with no object is tried again on every request.
    if (Slot == 0)
        Slot = NewStockObject(Index);
    return Slot;
}

} // namespace

HPEN CreatePen(int Style, int Width, COLORREF Color) noexcept
{
    // The top byte of Color is dropped, so 0x01FF0000 is stored as 0xFF0000.
    return CreatePenIndirect(LOGPEN{static_cast<UINT>(Style), Width, Color & 0xFFFFFF});
}

HPEN CreatePenIndirect(const LOGPEN& Pen) noexcept
{
    if (Pen.lopnStyle > PS_INSIDEFRAME)
        return 0;
    LOGPEN p = Pen;
    p.lopnWidth = std::max(p.lopnWidth, 1);
    return AddObject(p);
}

HBRUSH CreateSolidBrush(COLORREF Color) noexcept
{
    return AddObject(LOGBRUSH{BS_SOLID, Color & 0xFFFFFF, 0});
}

HBRUSH CreateHatchBrush(int Hatch, COLORREF Color) noexcept
{
    if (Hatch < HS_HORIZONTAL || Hatch > HS_DIAGCROSS)
        return 0;
    return AddObject(LOGBRUSH{BS_HATCHED, Color & 0xFFFFFF, Hatch});
}

HBRUSH CreateBrushIndirect(const LOGBRUSH& Brush) noexcept
{
    if (Brush.lbStyle == BS_HATCHED)
        return CreateHatchBrush(Brush.lbHatch, Brush.lbColor);
    if (Brush.lbStyle == BS_NULL)
        return GetStockObject(NULL_BRUSH);
    return Brush.lbStyle == BS_SOLID ? CreateSolidBrush(Brush.lbColor) : 0;
}

HBRUSH GetSysColorBrush(int Index) noexcept
{
    // The colour GetSysColor gives at the first request is kept for the brush's lifetime. Indexes
    // outside 0..31 answer 0.
    static std::array<HBRUSH, 32> brushes{};
    if (Index < 0 || Index >= static_cast<int>(brushes.size()))
        return 0;
    if (brushes[Index] == 0)
        brushes[Index] = AddObject(LOGBRUSH{BS_SOLID, GetSysColor(Index), 0}, true);
    return brushes[Index];
}

HGDIOBJ GetStockObject(int Index) noexcept
{
    static std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> stock{};
    if (Index < 0 || Index > DEFAULT_GUI_FONT)
        return 0;
    return FillStockSlot(stock[Index], Index);
}

bool DeleteObject(HGDIOBJ Object) noexcept
{
    return pfsys::EraseObject(Object);
}

DWORD GetObjectType(HGDIOBJ Object) noexcept
{
    const pfsys::GdiObject* o = pfsys::FindObject(Object);
    if (!o)
        return 0;
    constexpr DWORD kinds[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION, OBJ_ENHMETAFILE};
    // The array follows the order of GdiValue's alternatives, so a Region (alternative 4) answers
    // OBJ_REGION. A change to that order must be made here too.
    return kinds[o->Value.index()];
}

bool GetObject(HPEN Pen, LOGPEN& Out) noexcept
{
    const LOGPEN* p = FindValue<LOGPEN>(Pen);
    // Out is left unchanged when the handle is unknown or names another kind of object.
    if (p)
        Out = *p;
    return p != nullptr;
}

bool GetObject(HBRUSH Brush, LOGBRUSH& Out) noexcept
{
    const LOGBRUSH* b = FindValue<LOGBRUSH>(Brush);
    if (b)
        Out = *b;
    return b != nullptr;
}

HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom) noexcept
{
    return AddObject(Region(TRect{Left, Top, Right, Bottom}));
}

HRGN CreateRectRgnIndirect(const TRect& Rect) noexcept
{
    return AddObject(Region(Rect));
}

int CombineRgn(HRGN Dest, HRGN Source1, HRGN Source2, int Mode) noexcept
{
    Region* dest = FindValue<Region>(Dest);
    const Region* a = FindValue<Region>(Source1);
    // RGN_COPY never looks at Source2, so it may be 0 then.
    const Region* b = Mode == RGN_COPY ? a : FindValue<Region>(Source2);
    if (!dest || !a || !b)
        return RGN_ERROR;
    // Working on a copy lets Dest be one of the sources. It also leaves Dest unchanged when the
    // mode is RGN_XOR or unknown.
    Region r = *a;
    switch (Mode) {
    case RGN_AND: r.Intersect(*b); break;
    case RGN_OR: r.Unite(*b); break;
    case RGN_DIFF: r.Subtract(*b); break;
    case RGN_COPY: break;
    default: return RGN_ERROR;
    }
    *dest = std::move(r);
    return dest->Kind();
}

int GetRgnBox(HRGN Region, TRect& Box) noexcept
{
    // The parameter named Region hides the type, hence the qualified pfsys::Region. Box is
    // unchanged on an unknown handle.
    const pfsys::Region* r = FindValue<pfsys::Region>(Region);
    if (!r)
        return RGN_ERROR;
    Box = r->Bounds();
    return r->Kind();
}

bool PtInRegion(HRGN Region, int X, int Y) noexcept
{
    const pfsys::Region* r = FindValue<pfsys::Region>(Region);
    return r && r->Contains(X, Y);
}
