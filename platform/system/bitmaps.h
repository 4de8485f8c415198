// Bitmaps and blits. A bitmap is 32 bits per pixel (colour) or 1 bit per
// pixel (monochrome). Between the two, blits convert as the platform does:
// colour to monochrome makes pixels of the source's background colour white
// and all others black; monochrome to colour paints black with the
// destination's text colour and white with its background colour.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct BITMAP {
    int bmWidth = 0;
    int bmHeight = 0;
    int bmPlanes = 1;
    int bmBitsPixel = 32;
};

// BitsPerPixel 1 or 32. Bits, when given, holds rows of 0x00RRGGBB pixels
// (any non-black pixel is white for a monochrome bitmap).
PFSYS_API HBITMAP CreateBitmap(int Width, int Height, UINT Planes, UINT BitsPerPixel,
                               const std::uint32_t* Bits) noexcept;
// The format of the bitmap selected into Dc: monochrome for a fresh memory
// context, colour otherwise.
PFSYS_API HBITMAP CreateCompatibleBitmap(HDC Dc, int Width, int Height) noexcept;
PFSYS_API bool GetObject(HBITMAP Bitmap, BITMAP& Out) noexcept;
// Rows of 0x00RRGGBB pixels, top row first.
PFSYS_API bool GetBitmapPixels(HBITMAP Bitmap, std::vector<std::uint32_t>& Pixels) noexcept;
PFSYS_API bool SetBitmapPixels(HBITMAP Bitmap, std::span<const std::uint32_t> Pixels) noexcept;

PFSYS_API bool BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY,
                      DWORD Rop) noexcept;
// Nearest-pixel scaling from the source rectangle onto the destination's.
PFSYS_API bool StretchBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY,
                          int SourceWidth, int SourceHeight, DWORD Rop) noexcept;
// A copy that leaves out the source pixels of colour Transparent.
PFSYS_API bool TransparentBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX,
                              int SourceY, int SourceWidth, int SourceHeight, COLORREF Transparent) noexcept;

// BMP files: 1, 4, 8, 24 and 32 bits per pixel, uncompressed, bottom-up or
// top-down. A malformed file answers 0 with the reason in Error.
PFSYS_API HBITMAP ReadBmp(std::span<const std::uint8_t> Data, std::string& Error) noexcept;
// 24 bits per pixel for colour, 1 for monochrome bitmaps.
PFSYS_API bool WriteBmp(HBITMAP Bitmap, std::vector<std::uint8_t>& Data) noexcept;
