// A realised font (not exported): the face at one pixel size with its
// metrics, per-code advances and rendered glyphs.
#pragma once

#include "platform/system/fonts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pfsys {

struct FaceSource;

// Coverage 0..255 per pixel; Left and Top place the bitmap relative to the
// pen position on the baseline (Top upwards).
struct Glyph {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Rows = 0;
    std::vector<std::uint8_t> Coverage;
};

struct FontInstance {
    LOGFONT Log;
    std::string Family;
    std::shared_ptr<FaceSource> Face;
    int PixelSize = 0;
    bool Fixed = false;
    TEXTMETRIC Metrics;
    std::array<int, 256> Widths{};

    const Glyph& GlyphOf(unsigned char Code) const;
    int TextWidth(std::string_view Text) const;

private:
    mutable std::array<std::unique_ptr<Glyph>, 256> glyphs;
};

// The interned instance for a description; null when no face is found.
std::shared_ptr<const FontInstance> ResolveFont(const LOGFONT& Font);
// The font of a new context.
std::shared_ptr<const FontInstance> SystemFont();
HFONT SystemFontHandle();

} // namespace pfsys
