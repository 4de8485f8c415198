/*
 * Bitwise raster mixing and clipped pixel writes. Mix2 and Mix3 evaluate a truth table bit by bit
 * over 24-bit colours, and TableOfRop2 and MixOfDest3 turn those tables into the forms the fills
 * use. BrushPixel gives a brush's colour at one device pixel. PixelWriter holds the context's
 * surface, bounds, visible region and clip, and tests single pixels against all of them. It fills
 * rectangles through ForEachRect, so each drawable pixel is mixed once.
 */
#include "platform/system/raster.h"

#include <algorithm>

namespace pfsys {

namespace {

// Colours are 24 bits. Every mix result is cut to them, since complementing an input sets the top
// byte.
constexpr std::uint32_t Mask = 0xFFFFFF;

// 8 x 8 hatch patterns, one byte per row, bit 7 leftmost.
constexpr std::uint8_t Hatches[HalftoneHatch + 1][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // backward diagonal
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08}, // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // diagonal cross
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, // halftone
};

} // namespace

std::uint32_t Mix2(int Rop2, std::uint32_t Pen, std::uint32_t Dest)
{
    // Table bit (p << 1 | d) holds the result for pen bit p and destination bit d, and each set
    // bit adds its term. With Rop2 13 the table is 1100, only the terms where the pen bit is 1
    // survive, and the result is Pen. With Rop2 1 the table is 0 and so is the result.
    const unsigned table = static_cast<unsigned>(Rop2 - 1) & 0xF;
    std::uint32_t out = 0;
    for (unsigned i = 0; i < 4; ++i)
        if (table >> i & 1)
            out |= ((i & 2) ? Pen : ~Pen) & ((i & 1) ? Dest : ~Dest);
    return out & Mask;
}

std::uint32_t Mix3(std::uint8_t Table, std::uint32_t Pattern, std::uint32_t Source, std::uint32_t Dest)
{
    // 0xCC sets exactly bits 2, 3, 6 and 7, the entries whose source bit is 1, so the mix is the
    // source alone and the loop can be skipped.
    if (Table == 0xCC)
        return Source & Mask;
    std::uint32_t out = 0;
    for (unsigned i = 0; i < 8; ++i)
        if (Table >> i & 1)
            out |= ((i & 4) ? Pattern : ~Pattern) & ((i & 2) ? Source : ~Source) & ((i & 1) ? Dest : ~Dest);
    return out & Mask;
}

std::uint8_t TableOfRop2(int Rop2)
{
    const unsigned table2 = static_cast<unsigned>(Rop2 - 1) & 0xF;
    std::uint8_t table = 0;
    // Entry (p, s, d) takes line-table bit (p << 1 | d) and ignores s, so the source never
    // matters. Line table 1100 becomes 0xF0.
    for (unsigned i = 0; i < 8; ++i)
        if (table2 >> ((i >> 2) << 1 | (i & 1)) & 1)
            table = static_cast<std::uint8_t>(table | 1u << i);
    return table;
}

DestMix MixOfDest3(std::uint8_t Table, std::uint32_t Pattern, std::uint32_t Source)
{
    // Mixing against an all-ones and then an all-zeros destination gives, bit by bit, the result
    // for a set destination bit and for a clear one.
    return {Mix3(Table, Pattern, Source, Mask), Mix3(Table, Pattern, Source, 0)};
}

bool RopUsesSource(DWORD Rop)
{
    const std::uint8_t t = RopTable(Rop);
    // Shifting by 2 lines up each entry with s = 1 against its s = 0 partner under the mask of s =
    // 0 entries. If every pair agrees, the source cannot change the result.
    return ((t >> 2) & 0x33) != (t & 0x33);
}

bool RopUsesPattern(DWORD Rop)
{
    const std::uint8_t t = RopTable(Rop);
    return (t >> 4) != (t & 0x0F);
}

bool BrushPixel(const LOGBRUSH& Brush, COLORREF BkColor, int BkMode, int X, int Y, std::uint32_t& Out)
{
    if (Brush.lbStyle == BS_NULL)
        return false;
    if (BrushIsPatterned(Brush)) {
        // The hatch repeats every 8 device pixels from the origin, using row Y & 7 and column X &
        // 7 counted from bit 7.
        const bool on = Hatches[Brush.lbHatch][Y & 7] >> (7 - (X & 7)) & 1;
        if (!on && BkMode == TRANSPARENT)
            return false;
        Out = PixelOf(on ? Brush.lbColor : BkColor);
        return true;
    }
    Out = PixelOf(Brush.lbColor);
    return true;
}

bool BrushIsPatterned(const LOGBRUSH& Brush)
{
    return Brush.lbStyle == BS_HATCHED && Brush.lbHatch >= 0 && Brush.lbHatch <= HalftoneHatch;
}

PixelWriter::PixelWriter(Dc& D)
    : surface(D.Target.get()), box(DeviceBounds(D)), visible(D.Visible ? &*D.Visible : nullptr),
      clip(D.State.Clip ? &*D.State.Clip : nullptr)
{
}

bool PixelWriter::Inside(int X, int Y) const
{
    return box.Contains(TPoint{X, Y}) && (!visible || visible->Contains(X, Y)) && (!clip || clip->Contains(X, Y));
}

void PixelWriter::Plot(int X, int Y, std::uint32_t Color, int Rop2)
{
    if (surface && Inside(X, Y))
        surface->Put(X, Y, Mix2(Rop2, Color, surface->At(X, Y)));
}

void PixelWriter::Set(int X, int Y, std::uint32_t Color)
{
    if (surface && Inside(X, Y))
        surface->Put(X, Y, Color);
}

void PixelWriter::FillMix(const TRect& R, DestMix Mix)
{
    if (!surface)
        return;
    Surface& s = *surface;
    ForEachRect(R, [&](const TRect& r) {
        const std::size_t n = static_cast<std::size_t>(r.Width());
        for (int y = r.Top; y < r.Bottom; ++y) {
            std::uint32_t* row = &s.At(r.Left, y);
            // A constant mix ignores the old pixel, so the row is filled in one step. Mono
            // surfaces pass every result through ToMono.
            if (Mix.Constant())
                std::fill_n(row, n, s.Mono ? ToMono(Mix.IfClear) : Mix.IfClear);
            else if (s.Mono)
                for (std::size_t i = 0; i < n; ++i)
                    row[i] = ToMono(Mix(row[i]));
            else
                for (std::size_t i = 0; i < n; ++i)
                    row[i] = Mix(row[i]);
        }
    });
}

void PixelWriter::FillBrush(const TRect& R, const LOGBRUSH& Brush, COLORREF BkColor, int BkMode, std::uint8_t Table)
{
    if (!surface)
        return;
    std::uint32_t color;
    // A solid brush has one colour, so the whole fill becomes a single DestMix pass. A null brush
    // makes BrushPixel fail, and nothing is drawn.
    if (!BrushIsPatterned(Brush)) {
        if (BrushPixel(Brush, BkColor, BkMode, 0, 0, color))
            FillMix(R, MixOfDest3(Table, color, 0));
        return;
    }
    Surface& s = *surface;
    ForEachRect(R, [&](const TRect& r) {
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (BrushPixel(Brush, BkColor, BkMode, x, y, color))
                    s.Put(x, y, Mix3(Table, color, 0, s.At(x, y)));
    });
}

} // namespace pfsys
