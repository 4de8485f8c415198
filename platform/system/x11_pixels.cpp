// Copying surfaces to the server. Each presented window keeps the pixels the
// server holds; presenting compares the surface (with the caret drawn over
// it in its on phase) row by row against them and puts only the bands of
// rows that differ, each narrowed to the columns that differ.
#include "platform/system/caret.h"
#include "platform/system/surface.h"
#include "platform/system/window.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_styles.h"
#include "platform/system/x11_link.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>

namespace pfsys::x11 {
namespace {

// The caret's area on the window's surface, empty when it is not in its on
// phase over this window.
TRect CaretArea(HWND h, bool& Grey)
{
    const TCaretState c = GetCaretState();
    if (!c.BlinkOn || !IsWindowVisible(c.Owner) || GetAncestor(c.Owner, GA_ROOT) != h)
        return TRect{};
    Grey = c.Grey;
    const TRect client = SurfaceRect(c.Owner, true);
    TRect r{client.Left + c.Position.X, client.Top + c.Position.Y, 0, 0};
    r.Right = r.Left + c.Size.cx;
    r.Bottom = r.Top + c.Size.cy;
    return TRect{std::max(r.Left, client.Left), std::max(r.Top, client.Top), std::min(r.Right, client.Right),
                 std::min(r.Bottom, client.Bottom)};
}

// The row as the server should show it: the surface's row, inverted under
// the caret (every other pixel for a grey caret).
const std::uint32_t* RowToShow(const Surface& S, int Y, const TRect& Caret, bool Grey,
                               std::vector<std::uint32_t>& Scratch)
{
    const std::uint32_t* row = &S.Pixels[static_cast<std::size_t>(Y) * S.Width];
    if (Caret.IsEmpty() || Y < Caret.Top || Y >= Caret.Bottom)
        return row;
    Scratch.assign(row, row + S.Width);
    for (int x = std::max(Caret.Left, 0); x < std::min(Caret.Right, S.Width); ++x)
        if (!Grey || (x + Y) % 2 == 0)
            Scratch[x] ^= 0xFFFFFF;
    return Scratch.data();
}

void Put(Link& L, Presented& P, const TRect& R)
{
    XImage* image = XCreateImage(L.Display, static_cast<Visual*>(L.Visual), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(P.Pixels.data()), static_cast<unsigned>(P.Width),
                                 static_cast<unsigned>(P.Height), 32, P.Width * 4);
    if (!image)
        return;
    XPutImage(L.Display, P.Window, static_cast<GC>(L.Gc), image, R.Left, R.Top, R.Left, R.Top,
              static_cast<unsigned>(R.Width()), static_cast<unsigned>(R.Height()));
    image->data = nullptr; // the pixels stay ours
    XDestroyImage(image);
    L.BytesPut += static_cast<std::uint64_t>(R.Width()) * R.Height() * 4;
    ++L.Puts;
}

void Present(Link& L, HWND h, Presented& P)
{
    const std::shared_ptr<Surface> s = WindowSurface(h);
    if (!s || s->Width <= 0 || s->Height <= 0)
        return;
    const bool fresh = P.Width != s->Width || P.Height != s->Height || P.Pixels.empty();
    if (fresh) {
        P.Width = s->Width;
        P.Height = s->Height;
        P.Pixels.assign(static_cast<std::size_t>(P.Width) * P.Height, 0);
    }
    bool grey = false;
    const TRect caret = CaretArea(h, grey);
    std::vector<std::uint32_t> scratch;
    TRect band;
    bool open = false;
    const auto flush = [&] {
        if (open)
            Put(L, P, band);
        open = false;
    };
    for (int y = 0; y < P.Height; ++y) {
        const std::uint32_t* want = RowToShow(*s, y, caret, grey, scratch);
        std::uint32_t* have = &P.Pixels[static_cast<std::size_t>(y) * P.Width];
        if (!fresh && std::memcmp(want, have, static_cast<std::size_t>(P.Width) * 4) == 0) {
            flush();
            continue;
        }
        int first = 0, last = P.Width - 1;
        if (!fresh) {
            while (want[first] == have[first])
                ++first;
            while (want[last] == have[last])
                --last;
        }
        std::memcpy(have + first, want + first, static_cast<std::size_t>(last - first + 1) * 4);
        if (!open)
            band = TRect{first, y, last + 1, y + 1};
        band = TRect{std::min(band.Left, first), band.Top, std::max(band.Right, last + 1), y + 1};
        open = true;
    }
    flush();
}

} // namespace

void PresentPixels(Link& L)
{
    for (auto& [h, p] : L.Windows)
        if (p.Viewable)
            Present(L, h, p);
}

void ExposeArea(Link& L, Xid Window, const TRect& Area)
{
    const auto it = L.Windows.find(WindowOf(L, Window));
    // A window the platform destroyed goes at the next presentation.
    if (it == L.Windows.end() || !it->second.Viewable || !IsWindow(it->first))
        return;
    Presented& p = it->second;
    if (p.Pixels.empty()) {
        Present(L, it->first, p); // the first showing puts everything
        return;
    }
    const TRect r{std::max(Area.Left, 0), std::max(Area.Top, 0), std::min(Area.Right, p.Width),
                  std::min(Area.Bottom, p.Height)};
    if (!r.IsEmpty())
        Put(L, p, r);
}

} // namespace pfsys::x11
