/*
 * Keeps every device context in one process-wide map keyed by handle, and converts a context's
 * logical coordinates into surface pixels. AddDc creates the record with the stock black pen,
 * white brush and system font selected, and FindDc answers null for an unknown handle. A point
 * moves by the viewport origin plus Origin: (3, 4) with origins (10, 0) and (5, 5) lands on (18,
 * 9).
 */
#include "platform/system/dc_table.h"

#include "platform/system/gdi_table.h"
#include "platform/system/system_objects.h"

#include <unordered_map>

namespace pfsys {

namespace {

std::unordered_map<HDC, Dc>& Contexts()
{
    static constinit pfsys::TSystemObject<std::unordered_map<HDC, Dc>> contexts;
    return *contexts;
}

} // namespace

Dc& AddDc(DcKind Kind)
{
    const HDC h = NewHandle();
    // operator[] creates the entry; the reference stays valid as other contexts are added, but not
    // once EraseDc removes this one.
    Dc& d = Contexts()[h];
    d.Handle = h;
    d.Kind = Kind;
    d.State.PenHandle = GetStockObject(BLACK_PEN);
    d.State.BrushHandle = GetStockObject(WHITE_BRUSH);
    d.State.FontHandle = SystemFontHandle();
    d.State.Font = SystemFont();
    return d;
}

Dc* FindDc(HDC h)
{
    auto it = Contexts().find(h);
    return it == Contexts().end() ? nullptr : &it->second;
}

void EraseDc(HDC h)
{
    Contexts().erase(h);
}

TRect DeviceBounds(const Dc& D)
{
    return D.Target ? TRect{0, 0, D.Target->Width, D.Target->Height} : D.Frame;
}

Region DrawableRegion(const Dc& D)
{
    Region r(DeviceBounds(D));
    if (D.Visible)
        r.Intersect(*D.Visible);
    if (D.State.Clip)
        r.Intersect(*D.State.Clip);
    return r;
}

TPoint DeviceOffset(const Dc& D)
{
    return {D.State.ViewportOrg.X + D.Origin.X, D.State.ViewportOrg.Y + D.Origin.Y};
}

TPoint ToDevice(const Dc& D, int X, int Y)
{
    const TPoint o = DeviceOffset(D);
    return {X + o.X, Y + o.Y};
}

TRect ToDevice(const Dc& D, const TRect& R)
{
    const TPoint o = DeviceOffset(D);
    return {R.Left + o.X, R.Top + o.Y, R.Right + o.X, R.Bottom + o.Y};
}

} // namespace pfsys
