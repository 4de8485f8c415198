// Text output: ExtTextOut, TextOut and DrawText in the font selected into
// the context, with the text colour, and the background colour where the
// background mode or ETO_OPAQUE asks for it. Text is Windows-1252 bytes.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

#include <span>
#include <string_view>

enum : UINT { ETO_OPAQUE = 2, ETO_CLIPPED = 4 };

// Dx, when not empty, gives the advance of every character and must hold
// at least Text.size() of them; a shorter Dx fails and draws nothing.
PFSYS_API bool ExtTextOut(HDC Dc, int X, int Y, UINT Options, const TRect* Rect, std::string_view Text,
                          std::span<const int> Dx = {}) noexcept;
PFSYS_API bool TextOut(HDC Dc, int X, int Y, std::string_view Text) noexcept;

enum : UINT {
    DT_TOP = 0, DT_LEFT = 0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800, DT_END_ELLIPSIS = 0x8000,
};
// Formats Text into Rect and answers the height of the text. With
// DT_CALCRECT nothing is drawn and Rect's right and bottom are set to the
// extent. Without DT_NOPREFIX "&&" shows "&" and "&x" underlines x.
PFSYS_API int DrawText(HDC Dc, std::string_view Text, TRect& Rect, UINT Format) noexcept;
