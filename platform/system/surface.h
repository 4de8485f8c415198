// A pixel surface: what a bitmap holds and a device context draws on.
// Pixels are 0x00RRGGBB words, row after row from the top, so that showing a
// surface on a display or writing it to PNG is a plain copy. A monochrome
// surface holds only black and white. A new surface is black.
#pragma once

#include "platform/system/sys_colors.h"

#include <cstdint>
#include <vector>

namespace pfsys {

constexpr std::uint32_t PixelOf(COLORREF C)
{
    return ((C & 0xFF) << 16) | (C & 0xFF00) | ((C >> 16) & 0xFF);
}
constexpr COLORREF ColorOfPixel(std::uint32_t P)
{
    return ((P & 0xFF) << 16) | (P & 0xFF00) | ((P >> 16) & 0xFF);
}
constexpr std::uint32_t White = 0xFFFFFF;

struct Surface {
    Surface(int W, int H, bool IsMono);

    int Width = 0;
    int Height = 0;
    bool Mono = false;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t& At(int X, int Y) { return Pixels[static_cast<std::size_t>(Y) * Width + X]; }
    std::uint32_t At(int X, int Y) const { return Pixels[static_cast<std::size_t>(Y) * Width + X]; }
    // Stores P, reduced to black or white on a monochrome surface.
    void Put(int X, int Y, std::uint32_t P);
};

// Black or white by brightness, as drawing on a monochrome surface maps colours.
std::uint32_t ToMono(std::uint32_t P);

} // namespace pfsys
