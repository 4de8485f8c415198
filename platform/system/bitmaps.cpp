/*
 * Keeps bitmaps as shared Surface objects in the GDI table and draws blits in two stages. Blit
 * resolves both contexts and hands raster operations that ignore the source to PatBlt. Otherwise
 * it converts the source rectangle with Prepare and submits a BlitRecord to the destination
 * context. PaintBlit later draws such a record, scaling nearest-pixel and applying the colour key,
 * the brush pattern and the operation's table per pixel. The public blit functions only build the
 * two rectangles and call Blit.
 */
#include "platform/system/bitmaps.h"

#include "platform/system/dc_table.h"
#include "platform/system/draw.h"
#include "platform/system/draw_record.h"
#include "platform/system/gdi_table.h"
#include "platform/system/raster.h"

#include <algorithm>

using pfsys::Surface;

namespace {

std::shared_ptr<Surface>* FindBitmap(HBITMAP Bitmap)
{
    return pfsys::FindValue<std::shared_ptr<Surface>>(Bitmap);
}

// The source rectangle's pixels, converted to the destination's format;
// coordinates outside the source repeat its edge.
std::shared_ptr<Surface> Prepare(const pfsys::Dc& Source, const TRect& R, const pfsys::Dc& Dest)
{
    const Surface& from = *Source.Target;
    // A destination context with no target counts as colour.
    const bool destMono = Dest.Target ? Dest.Target->Mono : false;
    auto out = std::make_shared<Surface>(R.Width(), R.Height(), destMono);
    const std::uint32_t sourceBack = pfsys::PixelOf(Source.State.BkColor);
    const std::uint32_t ink = pfsys::PixelOf(Dest.State.TextColor), paper = pfsys::PixelOf(Dest.State.BkColor);
    for (int y = 0; y < out->Height; ++y)
        for (int x = 0; x < out->Width; ++x) {
            // Clamping repeats the edge: with R.Left = -2 and x = 0, sx is 0, the source's left
            // column.
            const int sx = std::clamp(R.Left + x, 0, from.Width - 1), sy = std::clamp(R.Top + y, 0, from.Height - 1);
            std::uint32_t p = from.At(sx, sy);
            // Monochrome pixels are 0 or non-zero, so a set (white) pixel becomes the
            // destination's background colour and a black one its text colour.
            if (from.Mono && !destMono)
                p = p ? paper : ink;
            else if (!from.Mono && destMono)
                p = p == sourceBack ? pfsys::White : 0;
            out->At(x, y) = p;
        }
    return out;
}

bool Blit(HDC Dest, const TRect& To, HDC Source, const TRect& From, DWORD Rop, std::optional<COLORREF> Key)
{
    pfsys::Dc* d = pfsys::FindDc(Dest);
    const pfsys::Dc* s = pfsys::FindDc(Source);
    // A missing destination fails; an empty destination rectangle succeeds without drawing
    // anything.
    if (!d || To.IsEmpty())
        return d != nullptr;
    // Operations that never read the source go to PatBlt, so Source need not be a valid context
    // for them.
    if (!pfsys::RopUsesSource(Rop))
        return PatBlt(Dest, To.Left, To.Top, To.Width(), To.Height(), Rop);
    if (!s || From.IsEmpty())
        return false;
    // A source context with no target or no pixels succeeds with nothing drawn.
    if (!s->Target || s->Target->Pixels.empty())
        return true;
    try {
        pfsys::BlitRecord r;
        r.Dest = pfsys::ToDevice(*d, To);
        // Prepare builds a new surface, so the record keeps the source pixels as they were when
        // the blit was submitted.
        r.Source = Prepare(*s, pfsys::ToDevice(*s, From), *d);
        r.Rop = Rop;
        r.Brush = d->State.Brush;
        if (Key)
            r.Key = pfsys::PixelOf(*Key);
        pfsys::Submit(*d, std::move(r));
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

namespace pfsys {

void PaintBlit(Dc& D, const BlitRecord& R)
{
    PixelWriter w(D);
    // An inactive writer or an empty destination leaves the target untouched.
    if (!w.Active() || R.Dest.IsEmpty())
        return;
    const Surface& src = *R.Source;
    const std::uint8_t table = RopTable(R.Rop);
    const bool usesPattern = RopUsesPattern(R.Rop);
    Surface& s = w.Target();
    w.ForEachRect(R.Dest, [&](const TRect& r) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            // Nearest-pixel scaling: with a destination 20 high, a source 10 high and y 7 rows
            // below the top, sy = 7 * 10 / 20 = 3. The product is taken in long long so large
            // sizes cannot overflow int.
            const int sy = static_cast<int>(static_cast<long long>(y - R.Dest.Top) * src.Height / R.Dest.Height());
            for (int x = r.Left; x < r.Right; ++x) {
                const int sx = static_cast<int>(static_cast<long long>(x - R.Dest.Left) * src.Width / R.Dest.Width());
                const std::uint32_t p = src.At(sx, sy);
                // The key is compared with the converted source pixel, before the raster
                // operation, so keyed pixels leave the destination as it was.
                if (R.Key && p == *R.Key)
                    continue;
                std::uint32_t pattern = 0;
                // Where BrushPixel gives no pattern pixel, the destination pixel is skipped.
                if (usesPattern && !BrushPixel(R.Brush, D.State.BkColor, D.State.BkMode, x, y, pattern))
                    continue;
                s.Put(x, y, Mix3(table, pattern, p, s.At(x, y)));
            }
        }
    });
}

} // namespace pfsys

HBITMAP CreateBitmap(int Width, int Height, UINT Planes, UINT BitsPerPixel, const std::uint32_t* Bits) noexcept
{
    // Only one plane at 1 or 32 bits is accepted; a zero width or height is allowed.
    if (Width < 0 || Height < 0 || Planes != 1 || (BitsPerPixel != 1 && BitsPerPixel != 32))
        return 0;
    try {
        auto s = std::make_shared<Surface>(Width, Height, BitsPerPixel == 1);
        // Monochrome keeps any pixel with a colour bit set as White and all others as 0; colour
        // keeps only the 0x00RRGGBB bits.
        if (Bits)
            for (std::size_t i = 0; i < s->Pixels.size(); ++i)
                s->Pixels[i] = s->Mono ? (Bits[i] & pfsys::White ? pfsys::White : 0) : Bits[i] & pfsys::White;
        return pfsys::AddObject(std::move(s));
    } catch (...) {
        return 0;
    }
}

HBITMAP CreateCompatibleBitmap(HDC Dc, int Width, int Height) noexcept
{
    const pfsys::Dc* d = pfsys::FindDc(Dc);
    if (!d)
        return 0;
    const bool mono = d->Target && d->Target->Mono;
    // The new bitmap matches the format of the target selected into Dc; a context with no target
    // gets a colour bitmap.
    return CreateBitmap(Width, Height, 1, mono ? 1 : 32, nullptr);
}

bool GetObject(HBITMAP Bitmap, BITMAP& Out) noexcept
{
    const auto* b = FindBitmap(Bitmap);
    if (!b)
        return false;
    Out = BITMAP{(*b)->Width, (*b)->Height, 1, (*b)->Mono ? 1 : 32};
    return true;
}

bool GetBitmapPixels(HBITMAP Bitmap, std::vector<std::uint32_t>& Pixels) noexcept
{
    const auto* b = FindBitmap(Bitmap);
    if (!b)
        return false;
    try {
        // The caller's vector receives a copy; an allocation failure is reported as false.
        Pixels = (*b)->Pixels;
        return true;
    } catch (...) {
        return false;
    }
}

bool SetBitmapPixels(HBITMAP Bitmap, std::span<const std::uint32_t> Pixels) noexcept
{
    auto* b = FindBitmap(Bitmap);
    // Pixels must hold exactly Width * Height values.
    if (!b || Pixels.size() != (*b)->Pixels.size())
        return false;
    Surface& s = **b;
    for (int y = 0; y < s.Height; ++y)
        for (int x = 0; x < s.Width; ++x)
            s.Put(x, y, Pixels[static_cast<std::size_t>(y) * s.Width + x]);
    return true;
}

bool BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY, DWORD Rop) noexcept
{
    return Blit(Dest, TRect{X, Y, X + Width, Y + Height}, Source,
                TRect{SourceX, SourceY, SourceX + Width, SourceY + Height}, Rop, std::nullopt);
}

bool StretchBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY,
                int SourceWidth, int SourceHeight, DWORD Rop) noexcept
{
    return Blit(Dest, TRect{X, Y, X + Width, Y + Height}, Source,
                TRect{SourceX, SourceY, SourceX + SourceWidth, SourceY + SourceHeight}, Rop, std::nullopt);
}

bool TransparentBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY,
                    int SourceWidth, int SourceHeight, COLORREF Transparent) noexcept
{
    // The key is cut to its low 24 bits so it compares with 0x00RRGGBB pixels.
    return Blit(Dest, TRect{X, Y, X + Width, Y + Height}, Source,
                TRect{SourceX, SourceY, SourceX + SourceWidth, SourceY + SourceHeight}, SRCCOPY,
                Transparent & 0xFFFFFF);
}
