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
using pfsys::IntersectRects;
using pfsys::Region;

namespace {

TRect Moved(const TRect& R, int Dx, int Dy)
{
    return TRect{R.Left + Dx, R.Top + Dy, R.Right + Dx, R.Bottom + Dy};
}

// One row's stretch of pixels to move: destination row Y, columns Left..Right.
struct Span {
    int Y, Left, Right;
};

// The stretches in an order that lets each move in place: every pixel is
// read before a later move writes over it. Rows run against the direction
// of the move; within a row (a sideways move) stretches run the same way.
std::vector<Span> OrderedSpans(const Region& To, int Dx, int Dy)
{
    std::vector<Span> spans;
    for (const TRect& r : To.Rects())
        for (int y = r.Top; y < r.Bottom; ++y)
            spans.push_back(Span{y, r.Left, r.Right});
    std::sort(spans.begin(), spans.end(), [Dx, Dy](const Span& a, const Span& b) {
        if (a.Y != b.Y)
            return Dy > 0 ? a.Y > b.Y : a.Y < b.Y;
        return Dx > 0 ? a.Left > b.Left : a.Left < b.Left;
    });
    return spans;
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
    from.Intersect(IntersectRects(Moved(Area, client.Left, client.Top), TRect{0, 0, target.Width, target.Height}));
    Region to = from;
    to.Offset(Dx, Dy);
    to.Intersect(from);
    for (const Span& s : OrderedSpans(to, Dx, Dy)) {
        std::uint32_t* row = &target.At(s.Left, s.Y);
        std::memmove(row, &target.At(s.Left - Dx, s.Y - Dy), sizeof(*row) * static_cast<std::size_t>(s.Right - s.Left));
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
