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

#include <memory>

using pfsys::FindWindowRecord;
using pfsys::IntersectRects;
using pfsys::Region;

namespace {

TRect Moved(const TRect& R, int Dx, int Dy)
{
    return TRect{R.Left + Dx, R.Top + Dy, R.Right + Dx, R.Bottom + Dy};
}

// Moves the pixels of the window's client area that lie in Area, in
// client coordinates, by (Dx, Dy); only pixels the window may draw on move.
void MovePixels(HWND h, const TRect& Area, int Dx, int Dy, bool WithChildren)
{
    const TRect client = pfsys::SurfaceRect(h, true);
    const HDC dc = GetDC(h);
    const pfsys::Dc* d = pfsys::FindDc(dc);
    if (!d || !d->Target || !d->Visible) {
        ReleaseDC(h, dc);
        return;
    }
    Region allowed = *d->Visible;
    if (WithChildren)
        for (HWND c : GetChildWindows(h))
            allowed.Unite(Region(pfsys::SurfaceRect(c, false)));
    allowed.Intersect(Moved(Area, client.Left, client.Top));
    const pfsys::Surface source = *d->Target; // a copy, so that moves never overlap themselves
    pfsys::Surface& target = *d->Target;
    for (const TRect& r : allowed.Rects()) {
        const TRect to = IntersectRects(r, Moved(Area, client.Left + Dx, client.Top + Dy));
        for (int y = to.Top; y < to.Bottom; ++y)
            for (int x = to.Left; x < to.Right; ++x)
                if (allowed.Contains(x - Dx, y - Dy))
                    target.At(x, y) = source.At(x - Dx, y - Dy);
    }
    ReleaseDC(h, dc);
}

void MoveChildren(HWND h, int Dx, int Dy)
{
    for (HWND c : GetChildWindows(h)) {
        pfsys::Window* w = FindWindowRecord(c);
        if (!w)
            continue;
        w->Bounds = Moved(w->Bounds, Dx, Dy);
        SendMessage(c, WM_MOVE, 0, MAKELPARAM(w->Bounds.Left, w->Bounds.Top));
    }
}

// The pending update region (a bounding rectangle) moves with the pixels.
void MoveUpdate(pfsys::Window& W, const TRect& Area, int Dx, int Dy)
{
    const TRect inside = IntersectRects(W.Update, Area);
    if (inside.IsEmpty())
        return;
    const TRect moved = IntersectRects(Moved(inside, Dx, Dy), Area);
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
        uncovered.Subtract(Moved(area, Dx, Dy));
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
