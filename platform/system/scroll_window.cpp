#include "platform/system/scroll_window.h"

#include "platform/system/dc_table.h"
#include "platform/system/gdi_table.h"
#include "platform/system/messages.h"
#include "platform/system/paint.h"
#include "platform/system/region.h"
#include "platform/system/window.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_table.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using pfsys::FindWindowRecord;
using pfsys::OffsetRectBy;
using pfsys::IntersectRects;
using pfsys::Region;

namespace {

// Moves the pixels of To from (-Dx, -Dy) away, in place: every pixel is
// read before a later move writes over it. Rows run against the direction
// of the move; within a row (a sideways move) stretches run the same way.
void MoveRegion(pfsys::Surface& S, const Region& To, int Dx, int Dy)
{
    std::vector<TRect> rects = To.Rects();
    std::sort(rects.begin(), rects.end(), [Dx](const TRect& a, const TRect& b) {
        return Dx > 0 ? a.Left > b.Left : a.Left < b.Left;
    });
    const TRect bounds = To.Bounds();
    for (int i = 0; i < bounds.Height(); ++i) {
        const int y = Dy > 0 ? bounds.Bottom - 1 - i : bounds.Top + i;
        for (const TRect& r : rects)
            if (y >= r.Top && y < r.Bottom)
                std::memmove(&S.At(r.Left, y), &S.At(r.Left - Dx, y - Dy),
                             sizeof(std::uint32_t) * static_cast<std::size_t>(r.Width()));
    }
}

// Moves the pixels of the window's client area that lie in Area, in
// client coordinates, by (Dx, Dy); only pixels the window may draw on move,
// and only onto pixels it may draw on.
void MovePixels(HWND h, const TRect& Area, int Dx, int Dy, bool WithChildren)
{
    if (Dx == 0 && Dy == 0)
        return;
    const TRect client = pfsys::SurfaceRect(h, true);
    const HDC dc = GetDC(h);
    const pfsys::Dc* d = pfsys::FindDc(dc);
    if (!d || !d->Target || !d->Visible) {
        ReleaseDC(h, dc);
        return;
    }
    pfsys::Surface& target = *d->Target;
    Region from = *d->Visible;
    if (WithChildren)
        for (HWND c : GetChildWindows(h))
            from.Unite(Region(pfsys::SurfaceRect(c, false)));
    from.Intersect(IntersectRects(OffsetRectBy(Area, client.Left, client.Top), TRect{0, 0, target.Width, target.Height}));
    Region to = from;
    to.Offset(Dx, Dy);
    to.Intersect(from);
    MoveRegion(target, to, Dx, Dy);
    ReleaseDC(h, dc);
}

void MoveChildren(HWND h, int Dx, int Dy)
{
    for (HWND c : GetChildWindows(h)) {
        pfsys::Window* w = FindWindowRecord(c);
        if (!w)
            continue;
        w->Bounds = OffsetRectBy(w->Bounds, Dx, Dy);
        SendMessage(c, WM_MOVE, 0, MAKELPARAM(w->Bounds.Left, w->Bounds.Top));
    }
}

// The pending update region (a bounding rectangle) moves with the pixels.
void MoveUpdate(pfsys::Window& W, const TRect& Area, int Dx, int Dy)
{
    const TRect inside = IntersectRects(W.Update, Area);
    if (inside.IsEmpty())
        return;
    const TRect moved = IntersectRects(OffsetRectBy(inside, Dx, Dy), Area);
    InvalidateRect(W.Handle, &moved, W.UpdateErase);
}

} // namespace

int ScrollWindowEx(HWND h, int Dx, int Dy, const TRect* Scroll, const TRect* Clip, HRGN Update, TRect* UpdateRect,
                   UINT Flags) noexcept
{
    pfsys::Window* w = FindWindowRecord(h);
    if (!w)
        return RGN_ERROR;
    try {
        TRect client;
        GetClientRect(h, client);
        TRect area = Scroll ? IntersectRects(*Scroll, client) : client;
        const TRect limit = Clip ? IntersectRects(*Clip, client) : client;
        MovePixels(h, IntersectRects(area, limit), Dx, Dy, (Flags & SW_SCROLLCHILDREN) != 0);
        MoveUpdate(*w, area, Dx, Dy);
        Region uncovered(IntersectRects(area, limit));
        uncovered.Subtract(OffsetRectBy(area, Dx, Dy));
        if (Flags & SW_SCROLLCHILDREN)
            MoveChildren(h, Dx, Dy);
        if (UpdateRect)
            *UpdateRect = uncovered.Bounds();
        if (Region* out = Update ? pfsys::FindValue<Region>(Update) : nullptr)
            *out = uncovered;
        if (Flags & SW_INVALIDATE)
            for (const TRect& r : uncovered.Rects())
                InvalidateRect(h, &r, (Flags & SW_ERASE) != 0);
        return uncovered.Kind();
    } catch (...) {
        return RGN_ERROR;
    }
}

bool ScrollWindow(HWND h, int Dx, int Dy, const TRect* Scroll, const TRect* Clip) noexcept
{
    const UINT flags = SW_INVALIDATE | SW_ERASE | (Scroll ? 0u : UINT{SW_SCROLLCHILDREN});
    return ScrollWindowEx(h, Dx, Dy, Scroll, Clip, 0, nullptr, flags) != RGN_ERROR;
}
