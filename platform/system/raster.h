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
// Whether a blit code reads the source / the pattern.
bool RopUsesSource(DWORD Rop);
bool RopUsesPattern(DWORD Rop);

// The brush's colour at device pixel (X, Y); false where it paints nothing
// (a null brush, or the gaps of a hatch on a transparent background).
bool BrushPixel(const LOGBRUSH& Brush, COLORREF BkColor, int BkMode, int X, int Y, std::uint32_t& Out);

// Writes pixels of one context's surface inside its drawable region.
class PixelWriter {
public:
    explicit PixelWriter(Dc& D);
    bool Active() const { return surface != nullptr; }
    const Region& Clip() const { return clip; }
    Surface& Target() { return *surface; }
    void Restrict(const TRect& R) { clip.Intersect(R); }
    bool Inside(int X, int Y) const;
    // Pixel := Mix2(Rop2, Color, pixel).
    void Plot(int X, int Y, std::uint32_t Color, int Rop2);
    void Set(int X, int Y, std::uint32_t Color);
    // Every pixel of R (device) within the clip, with its brush colour.
    void FillBrush(const TRect& R, const LOGBRUSH& Brush, COLORREF BkColor, int BkMode, int Rop2);

private:
    Surface* surface = nullptr;
    Region clip;
};

} // namespace pfsys
