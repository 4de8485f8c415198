// Pixel mixing and clipped pixel writing (not exported): the exact core
// under every primitive.
#pragma once

#include "platform/system/dc_table.h"

#include <cstdint>

namespace pfsys {

// Bitwise mix by a truth table: bit (p << 1 | d) of Table for the line mix
// modes (Table = code - 1); bit (p << 2 | s << 1 | d) for blit codes.
std::uint32_t Mix2(int Rop2, std::uint32_t Pen, std::uint32_t Dest);
std::uint32_t Mix3(std::uint8_t Table, std::uint32_t Pattern, std::uint32_t Source, std::uint32_t Dest);
constexpr std::uint8_t RopTable(DWORD Rop) { return static_cast<std::uint8_t>(Rop >> 16); }
// The blit table that mixes a pattern as the line mix mode mixes its pen.
std::uint8_t TableOfRop2(int Rop2);
// Whether a blit code reads the source / the pattern.
bool RopUsesSource(DWORD Rop);
bool RopUsesPattern(DWORD Rop);

// Text colour laid over Dest by a glyph's coverage (0-255), per channel,
// rounded to nearest.
inline std::uint32_t BlendCoverage(std::uint32_t Text, std::uint32_t Dest, unsigned Coverage)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned t = (Text >> shift) & 0xFF, d = (Dest >> shift) & 0xFF;
        out |= ((t * Coverage + d * (255 - Coverage) + 127) / 255) << shift;
    }
    return out;
}

// A mix whose pattern and source are fixed: each result bit then
// depends on its destination bit alone, so the whole mix is two masks.
struct DestMix {
    std::uint32_t IfSet = 0;   // result bits where the destination bit is 1
    std::uint32_t IfClear = 0; // and where it is 0
    bool Constant() const { return IfSet == IfClear; }
    std::uint32_t operator()(std::uint32_t Dest) const { return (Dest & IfSet) | (~Dest & IfClear); }
};
DestMix MixOfDest3(std::uint8_t Table, std::uint32_t Pattern, std::uint32_t Source);

// The hatch of every other pixel, (X + Y) even, that focus marks invert
// through; no HS_ code names it, so no program makes such a brush.
constexpr int HalftoneHatch = 6;

// The brush's colour at device pixel (X, Y); false where it paints nothing
// (a null brush, or the gaps of a hatch on a transparent background).
bool BrushPixel(const LOGBRUSH& Brush, COLORREF BkColor, int BkMode, int X, int Y, std::uint32_t& Out);
// Whether the brush's colour changes from pixel to pixel (a hatch).
bool BrushIsPatterned(const LOGBRUSH& Brush);

// Writes pixels of one context's surface inside its drawable region: the
// device bounds, the window's visible part and the clip, each read where
// the context keeps it.
class PixelWriter {
public:
    explicit PixelWriter(Dc& D);
    bool Active() const { return surface != nullptr; }
    Surface& Target() { return *surface; }
    void Restrict(const TRect& R) { box = IntersectRects(box, R); }
    bool Inside(int X, int Y) const;
    // Visit(r) for each of the disjoint rectangles that make up the
    // drawable part of R.
    template <class F>
    void ForEachRect(const TRect& R, F&& Visit) const;
    // Pixel := Mix2(Rop2, Color, pixel).
    void Plot(int X, int Y, std::uint32_t Color, int Rop2);
    void Set(int X, int Y, std::uint32_t Color);
    // Every drawable pixel of R := Mix(pixel), row by row.
    void FillMix(const TRect& R, DestMix Mix);
    // Every drawable pixel of R where the brush paints := Mix3(Table,
    // brush colour, 0, pixel).
    void FillBrush(const TRect& R, const LOGBRUSH& Brush, COLORREF BkColor, int BkMode, std::uint8_t Table);

private:
    Surface* surface = nullptr;
    TRect box;
    const Region* visible = nullptr;
    const Region* clip = nullptr;
};

template <class F>
void PixelWriter::ForEachRect(const TRect& R, F&& Visit) const
{
    const TRect r = IntersectRects(box, R);
    if (r.IsEmpty())
        return;
    const Region* one = visible ? visible : clip;
    const Region* other = visible ? clip : nullptr;
    if (!one) {
        Visit(r);
        return;
    }
    // The regions' rectangles are disjoint, so their pairwise overlaps are too.
    for (const TRect& a : one->Rects()) {
        const TRect ra = IntersectRects(r, a);
        if (ra.IsEmpty())
            continue;
        if (!other) {
            Visit(ra);
            continue;
        }
        for (const TRect& b : other->Rects()) {
            const TRect rb = IntersectRects(ra, b);
            if (!rb.IsEmpty())
                Visit(rb);
        }
    }
}

} // namespace pfsys
