// Faces (not exported): the table from the Windows face names the system's
// code asks for to the installed faces that stand in for them, and the
// FreeType side of realising a font.
#pragma once

#include "platform/system/font_instance.h"

#include <string>
#include <string_view>

namespace pfsys {

// Metric-compatible Liberation faces for the Windows faces they match,
// DejaVu by pitch for every other name.
std::string MappedFamily(std::string_view Name, std::uint8_t Pitch);

// Fills Face, Family, PixelSize, Fixed, Metrics and Widths of Font from
// Font.Log; false when no face can be loaded.
bool RealiseFont(FontInstance& Font);
Glyph RenderGlyph(const FontInstance& Font, unsigned char Code);

} // namespace pfsys
