/*
 * Builds window device contexts. Each context gets a target surface, its origin on that surface
 * and the region it may draw on. The target is the top-level window's surface, or the print
 * target's pixels while the window belongs to the printed subtree. SurfaceRect turns screen
 * rectangles into surface coordinates. VisibleRegion clips to each ancestor's client area and
 * removes shown siblings above and shown children. SetPrintTarget sets the print state that
 * MakeWindowDc reads, and the same file copies and saves window pictures.
 */
#include "platform/system/window_dc.h"

#include "platform/system/bitmaps.h"
#include "platform/system/dc_table.h"
#include "platform/system/png_file.h"
#include "platform/system/system_objects.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"
#include "platform/system/window_table.h"

#include <algorithm>

using pfsys::FindWindowRecord;
using pfsys::OffsetRectBy;
using pfsys::Region;
using pfsys::Window;

namespace {

HWND TopLevelOf(HWND h)
{
    return GetAncestor(h, GA_ROOT);
}

bool Shown(const Window& w)
{
    return (w.Style & WS_VISIBLE) != 0;
}

// Takes away the visible windows of List that come after From (above it in
// the z-order); all of them when From is 0.
void SubtractAbove(Region& R, const std::vector<HWND>& List, HWND From)
{
    // Lists run bottom first, so the entries after From lie above it.
    bool above = From == 0;
    for (HWND h : List) {
        if (h == From) {
            above = true;
            continue;
        }
        const Window* w = FindWindowRecord(h);
        if (above && w && Shown(*w))
            R.Subtract(pfsys::SurfaceRect(h, false));
    }
}

// What the window may draw on, in pixels of its top-level window's surface.
// Below Root, the windows from W up must be shown; Root itself, and what
// lies above it, decides nothing: 0 for a window on screen, the printed
// window while one is printed.
Region VisibleRegion(const Window& W, bool Client, HWND Root)
{
    Region r(pfsys::SurfaceRect(W.Handle, Client));
    const Window* w = &W;
    // Climbs until a top-level window or Root. Each window on the way must be shown and have
    // redraw on, and is clipped to its parent's client area and to the siblings above it.
    for (; w->Parent && w->Handle != Root; w = FindWindowRecord(w->Parent)) {
        if (!Shown(*w) || !w->Redraw)
            return Region();
        r.Intersect(pfsys::SurfaceRect(w->Parent, true));
        SubtractAbove(r, FindWindowRecord(w->Parent)->Children, w->Handle);
    }
    // w is now the top-level window or Root. Only its redraw flag counts here, not its WS_VISIBLE.
    if (!w->Redraw)
        return Region();
    // The window's own shown children are removed whole, frames included.
    SubtractAbove(r, W.Children, 0);
    return r;
}

pfsys::PrintTarget& Printing()
{
    static constinit pfsys::TSystemObject<pfsys::PrintTarget> target;
    return *target;
}

bool IsPrinted(HWND h)
{
    // True when h or one of its ancestors is the print Root; always false while no print is
    // running (Root 0).
    for (const Window* w = FindWindowRecord(h); w && Printing().Root; w = FindWindowRecord(w->Parent))
        if (w->Handle == Printing().Root)
            return true;
    return false;
}

} // namespace

namespace pfsys {

std::shared_ptr<Surface> WindowSurface(HWND TopLevel)
{
    Window* w = FindWindowRecord(TopLevel);
    if (!w)
        return nullptr;
    const int width = w->Bounds.Width(), height = w->Bounds.Height();
    // A surface of the right size is reused as it is. Otherwise a new one copies the overlap:
    // going from 100x80 to 120x60 copies columns 0-99 of rows 0-59.
    if (w->Pixels && w->Pixels->Width == width && w->Pixels->Height == height)
        return w->Pixels;
    auto fresh = std::make_shared<Surface>(width, height, false);
    if (w->Pixels)
        for (int y = 0; y < std::min(height, w->Pixels->Height); ++y)
            for (int x = 0; x < std::min(width, w->Pixels->Width); ++x)
                fresh->At(x, y) = w->Pixels->At(x, y);
    w->Pixels = std::move(fresh);
    return w->Pixels;
}

TRect SurfaceRect(HWND h, bool Client)
{
    TRect top, own;
    GetWindowRect(TopLevelOf(h), top);
    GetWindowRect(h, own);
    if (Client) {
        TPoint origin{0, 0};
        ClientToScreen(h, origin);
        TRect client;
        GetClientRect(h, client);
        own = OffsetRectBy(client, origin.X, origin.Y);
    }
    // A top-level window at screen (200,100) with a child at (210,130) puts the child at (10,30)
    // on the surface.
    return OffsetRectBy(own, -top.Left, -top.Top);
}

void SetPrintTarget(PrintTarget Target)
{
    Printing() = std::move(Target);
}

HDC MakeWindowDc(HWND h, bool Client, const TRect* ClientClip)
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return 0;
    const bool printed = IsPrinted(h);
    Dc& d = AddDc(DcKind::Window);
    d.Window = h;
    d.Target = printed ? Printing().Pixels : WindowSurface(TopLevelOf(h));
    const TRect area = SurfaceRect(h, Client);
    Region visible = VisibleRegion(*w, Client, printed ? Printing().Root : 0);
    if (ClientClip) {
        const TRect client = SurfaceRect(h, true);
        // ClientClip is in client coordinates, so it is moved by the client area's place on the
        // surface.
        visible.Intersect(OffsetRectBy(*ClientClip, client.Left, client.Top));
    }
    // A printed window's picture starts at its own top-left corner.
    const TRect root = printed ? SurfaceRect(Printing().Root, false) : TRect{};
    // While printing, the root's corner becomes (0,0) of the picture; otherwise root is an empty
    // rectangle at (0,0) and nothing moves.
    visible.Offset(-root.Left, -root.Top);
    d.Origin = TPoint{area.Left - root.Left, area.Top - root.Top};
    d.Visible = std::move(visible);
    return d.Handle;
}

} // namespace pfsys

HDC GetWindowDC(HWND Window) noexcept
{
    try {
        // A handle of 0 gives GetDC(0), and an exception gives 0.
        return Window ? pfsys::MakeWindowDc(Window, false, nullptr) : GetDC(0);
    } catch (...) {
        return 0;
    }
}

HBITMAP CopyWindowBitmap(HWND Window) noexcept
{
    try {
        if (!IsWindow(Window))
            return 0;
        const std::shared_ptr<pfsys::Surface> s = pfsys::WindowSurface(TopLevelOf(Window));
        const TRect r = pfsys::SurfaceRect(Window, false);
        // Negative sizes give an empty buffer. Pixels that fall outside the surface stay 0.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(std::max(r.Width(), 0)) * std::max(r.Height(), 0));
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x) {
                const int sx = r.Left + x, sy = r.Top + y;
                if (sx >= 0 && sy >= 0 && sx < s->Width && sy < s->Height)
                    pixels[static_cast<std::size_t>(y) * r.Width() + x] = s->At(sx, sy);
            }
        return CreateBitmap(r.Width(), r.Height(), 1, 32, pixels.data());
    } catch (...) {
        return 0;
    }
}

bool SaveWindowPng(HWND Window, const std::string& Path, std::string& Error) noexcept
{
    return pfsys::SaveWindowPicture(CopyWindowBitmap(Window), Path, Error);
}

bool pfsys::SaveWindowPicture(HBITMAP Picture, const std::string& Path, std::string& Error) noexcept
{
    if (!Picture) {
        Error = "not a window";
        return false;
    }
    const bool saved = SavePng(Picture, Path, Error);
    // The picture is deleted whether or not the save succeeded.
    DeleteObject(Picture);
    return saved;
}
