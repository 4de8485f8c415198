// PNG files through libpng: printed pages and snapshots people look at.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

#include <string>

// Writes the bitmap as 8-bit RGB; false with the reason in Error.
PFSYS_API bool SavePng(HBITMAP Bitmap, const std::string& Path, std::string& Error) noexcept;
// Writes the surface Dc draws on.
PFSYS_API bool SaveDcPng(HDC Dc, const std::string& Path, std::string& Error) noexcept;
// The most pixels LoadPng accepts (8192 x 8192): a header is checked against
// it, and against the data the file can hold, before any pixel memory is
// taken.
inline constexpr unsigned long long MaxPngPixels = 8192ull * 8192ull;

// A colour bitmap; 0 with the reason in Error.
PFSYS_API HBITMAP LoadPng(const std::string& Path, std::string& Error) noexcept;

namespace pfsys {
struct Surface;
bool WritePng(const Surface& S, const std::string& Path, std::string& Error);
} // namespace pfsys
