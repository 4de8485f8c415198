/*
 * Implements the exported drawing calls by turning each into one or more records and handing them
 * to Submit, which paints and keeps them as the context requires. Coordinates go through ToDevice
 * at the moment of the call, and the record copies the pen, brush, colours and modes then in
 * effect, so later changes to the context do not alter it. FillRect, FrameRect, InvertRect,
 * SetPixel and the 3-D edges fill with a brush they build or are given, while PatBlt, Rectangle
 * and the line calls use the selected objects. Each call fails when the handle names no context.
 */
#include "platform/system/draw.h"

#include "platform/system/dc_table.h"
#include "platform/system/draw_record.h"
#include "platform/system/gdi_table.h"
#include "platform/system/raster.h"

#include <algorithm>
#include <vector>

using pfsys::Dc;
using pfsys::FindDc;
using pfsys::ShapeRecord;

namespace {

// A brush handle, or a system colour index + 1.
bool BrushOf(HBRUSH Brush, LOGBRUSH& Out)
{
    // Values below FirstHandle are read as a system colour index plus one, so Brush 6 becomes a
    // solid brush of colour index 5.
    if (Brush > 0 && Brush < pfsys::FirstHandle) {
        Out = LOGBRUSH{BS_SOLID, GetSysColor(static_cast<int>(Brush) - 1), 0};
        return true;
    }
    const LOGBRUSH* b = pfsys::FindValue<LOGBRUSH>(Brush);
    if (b)
        Out = *b;
    return b != nullptr;
}

// Swaps reversed edges so Left <= Right and Top <= Bottom: (10, 0, 2, 5) becomes (2, 0, 10, 5).
TRect Normalized(TRect R)
{
    if (R.Left > R.Right)
        std::swap(R.Left, R.Right);
    if (R.Top > R.Bottom)
        std::swap(R.Top, R.Bottom);
    return R;
}

bool Fill(HDC Dc, const TRect& Rect, const LOGBRUSH& Brush, DWORD Rop)
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return false;
    // The current background colour and mode go into the record with the rectangle, so the fill
    // paints alike wherever it is replayed.
    pfsys::Submit(*d, pfsys::FillRecord{pfsys::ToDevice(*d, Rect), Brush, Rop, d->State.BkColor, d->State.BkMode});
    return true;
}

ShapeRecord Shape(const pfsys::Dc& D, ShapeRecord::Kinds Kind, std::span<const TPoint> Points)
{
    ShapeRecord r;
    r.Kind = Kind;
    for (const TPoint& p : Points)
        r.Points.push_back(pfsys::ToDevice(D, p.X, p.Y));
    r.Pen = D.State.Pen;
    // A polyline keeps the record's null brush, so lines never fill.
    if (Kind != ShapeRecord::Polyline)
        r.Brush = D.State.Brush;
    r.Rop2 = D.State.Rop2;
    r.BkColor = D.State.BkColor;
    r.BkMode = D.State.BkMode;
    return r;
}

bool SubmitShape(HDC Dc, ShapeRecord::Kinds Kind, std::span<const TPoint> Points)
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return false;
    pfsys::Submit(*d, Shape(*d, Kind, Points));
    return true;
}

void Band(HDC Dc, const TRect& R, int SysColor)
{
    Fill(Dc, R, LOGBRUSH{BS_SOLID, GetSysColor(SysColor), 0}, PATCOPY);
}

// One ring of an edge: top and left in one colour, bottom and right in another.
void Ring(HDC Dc, const TRect& R, UINT Flags, int TopLeft, int BottomRight)
{
    if (Flags & BF_LEFT)
        Band(Dc, TRect{R.Left, R.Top, R.Left + 1, R.Bottom}, TopLeft);
    if (Flags & BF_TOP)
        Band(Dc, TRect{R.Left, R.Top, R.Right, R.Top + 1}, TopLeft);
    if (Flags & BF_RIGHT)
        Band(Dc, TRect{R.Right - 1, R.Top, R.Right, R.Bottom}, BottomRight);
    if (Flags & BF_BOTTOM)
        Band(Dc, TRect{R.Left, R.Bottom - 1, R.Right, R.Bottom}, BottomRight);
}

// Shrinks by one pixel on each flagged side, so the next ring or the middle lies just inside the
// ring already drawn.
TRect Inset(const TRect& R, UINT Flags)
{
    return TRect{R.Left + ((Flags & BF_LEFT) ? 1 : 0), R.Top + ((Flags & BF_TOP) ? 1 : 0),
                 R.Right - ((Flags & BF_RIGHT) ? 1 : 0), R.Bottom - ((Flags & BF_BOTTOM) ? 1 : 0)};
}

} // namespace

int FillRect(HDC Dc, const TRect& Rect, HBRUSH Brush) noexcept
{
    LOGBRUSH b;
    // A brush that cannot be resolved fails before anything is submitted.
    return BrushOf(Brush, b) && Fill(Dc, Rect, b, PATCOPY) ? 1 : 0;
}

int FrameRect(HDC Dc, const TRect& Rect, HBRUSH Brush) noexcept
{
    LOGBRUSH b;
    if (!BrushOf(Brush, b) || !FindDc(Dc))
        return 0;
    const TRect& r = Rect;
    // The top and bottom rows span the full width; the two columns run only between them, so no
    // corner is filled by two sides.
    Fill(Dc, TRect{r.Left, r.Top, r.Right, r.Top + 1}, b, PATCOPY);
    Fill(Dc, TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom}, b, PATCOPY);
    Fill(Dc, TRect{r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, b, PATCOPY);
    Fill(Dc, TRect{r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}, b, PATCOPY);
    return 1;
}

bool InvertRect(HDC Dc, const TRect& Rect) noexcept
{
    return Fill(Dc, Rect, LOGBRUSH{BS_SOLID, 0, 0}, DSTINVERT);
}

bool DrawFocusRect(HDC Dc, const TRect& Rect) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return false;
    const TRect r = Normalized(Rect);
    if (r.IsEmpty())
        return true;
    // Each pixel once: a side that would lie on the opposite one is left
    // out, as inverting it twice would take it away.
    std::vector<TRect> sides{TRect{r.Left, r.Top, r.Right, r.Top + 1}};
    // A rectangle one pixel high gets its top row only; a 1 x 4 one gets top, bottom and left
    // side, as its right column is the left one.
    if (r.Height() > 1)
        sides.push_back(TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom});
    if (r.Height() > 2) {
        sides.push_back(TRect{r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1});
        if (r.Width() > 1)
            sides.push_back(TRect{r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1});
    }
    // The gaps of the transparent halftone are left as they are.
    const LOGBRUSH dots{BS_HATCHED, 0xFFFFFF, pfsys::HalftoneHatch};
    for (const TRect& side : sides)
        pfsys::Submit(*d, pfsys::FillRecord{pfsys::ToDevice(*d, side), dots, PATINVERT, 0, TRANSPARENT});
    return true;
}

bool PatBlt(HDC Dc, int X, int Y, int Width, int Height, DWORD Rop) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    // The rectangle is normalized, so a negative size draws backwards: X 10 with Width -4 fills 6
    // to 10.
    return d && Fill(Dc, Normalized(TRect{X, Y, X + Width, Y + Height}), d->State.Brush, Rop);
}

bool Rectangle(HDC Dc, int Left, int Top, int Right, int Bottom) noexcept
{
    const TRect r = Normalized(TRect{Left, Top, Right, Bottom});
    const TPoint corners[] = {{r.Left, r.Top}, {r.Right, r.Bottom}};
    return SubmitShape(Dc, ShapeRecord::Rectangle, corners);
}

bool LineTo(HDC Dc, int X, int Y) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return false;
    // The old position is read before it moves to (X, Y); both ends are logical and converted when
    // the shape is built.
    const TPoint ends[] = {d->State.Position, {X, Y}};
    d->State.Position = TPoint{X, Y};
    return SubmitShape(Dc, ShapeRecord::Polyline, ends);
}

bool Polyline(HDC Dc, std::span<const TPoint> Points) noexcept
{
    // Fewer than two points draw nothing and fail, as does Polygon.
    return Points.size() >= 2 && SubmitShape(Dc, ShapeRecord::Polyline, Points);
}

bool Polygon(HDC Dc, std::span<const TPoint> Points) noexcept
{
    return Points.size() >= 2 && SubmitShape(Dc, ShapeRecord::Polygon, Points);
}

COLORREF SetPixel(HDC Dc, int X, int Y, COLORREF Color) noexcept
{
    // Only the low 24 bits of Color are painted and returned.
    return Fill(Dc, TRect{X, Y, X + 1, Y + 1}, LOGBRUSH{BS_SOLID, Color & 0xFFFFFF, 0}, PATCOPY)
               ? Color & 0xFFFFFF : CLR_INVALID;
}

COLORREF GetPixel(HDC Dc, int X, int Y) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    if (!d || !d->Target)
        return CLR_INVALID;
    const TPoint p = pfsys::ToDevice(*d, X, Y);
    // The point must lie within the bounds, the window's visible part and the clip, as
    // DrawableRegion intersects all three.
    if (!pfsys::DrawableRegion(*d).Contains(p.X, p.Y))
        return CLR_INVALID;
    return pfsys::ColorOfPixel(d->Target->At(p.X, p.Y));
}

bool DrawEdge(HDC Dc, TRect& Rect, UINT Edge, UINT Flags) noexcept
{
    if (!FindDc(Dc))
        return false;
    TRect r = Rect;
    // The outer ring is drawn first and the inner one inside it; if both raised and sunken bits
    // are set, raised wins. EDGE_RAISED with BF_RECT on (0, 0, 10, 10) draws rings on (0, 0, 10,
    // 10) and (1, 1, 9, 9), and BF_MIDDLE fills (2, 2, 8, 8).
    if (Edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
        const bool raised = Edge & BDR_RAISEDOUTER;
        Ring(Dc, r, Flags, raised ? COLOR_3DLIGHT : COLOR_BTNSHADOW, raised ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT);
        r = Inset(r, Flags);
    }
    if (Edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
        const bool raised = Edge & BDR_RAISEDINNER;
        Ring(Dc, r, Flags, raised ? COLOR_BTNHIGHLIGHT : COLOR_3DDKSHADOW, raised ? COLOR_BTNSHADOW : COLOR_3DLIGHT);
        r = Inset(r, Flags);
    }
    if (Flags & BF_MIDDLE)
        Band(Dc, r, COLOR_BTNFACE);
    // Without BF_ADJUST the caller's rectangle is left as given.
    if (Flags & BF_ADJUST)
        Rect = r;
    return true;
}

bool DrawFrameControl(HDC Dc, TRect& Rect, UINT Type, UINT State) noexcept
{
    if (Type != DFC_BUTTON || !(State & DFCS_BUTTONPUSH))
        return false;
    // A local copy is passed, so the caller's Rect never changes.
    TRect r = Rect;
    return DrawEdge(Dc, r, (State & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
}
