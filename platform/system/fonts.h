// Fonts: logical fonts interned into handles, their metrics and the system's
// message font. Faces come from FreeType through fontconfig; the Windows face
// names map to installed faces through one table (font_faces.cpp). All sizes
// are pixels at 96 DPI; advances are whole pixels and no metric is below 1.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

#include <span>
#include <string>
#include <vector>
#include <string_view>

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr std::uint8_t DEFAULT_PITCH = 0;
constexpr std::uint8_t FIXED_PITCH = 1;
constexpr std::uint8_t VARIABLE_PITCH = 2;
// Set in tmPitchAndFamily for a variable-pitch font (the name is historic).
constexpr std::uint8_t TMPF_FIXED_PITCH = 1;
constexpr std::uint8_t TMPF_TRUETYPE = 4;

// lfHeight < 0 is the character height, > 0 the cell height, 0 a default.
struct LOGFONT {
    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = FW_NORMAL;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 1;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = DEFAULT_PITCH;
    std::string lfFaceName;
};

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    int tmOverhang = 0;
    std::uint8_t tmFirstChar = 0;
    std::uint8_t tmLastChar = 255;
    std::uint8_t tmDefaultChar = '?';
    std::uint8_t tmBreakChar = ' ';
    std::uint8_t tmItalic = 0;
    std::uint8_t tmUnderlined = 0;
    std::uint8_t tmStruckOut = 0;
    std::uint8_t tmPitchAndFamily = 0;
    std::uint8_t tmCharSet = 0;
};

// The same description (face name ignoring case, height, weight, italic,
// underline, strike-out, charset, pitch) always answers the same handle; a
// font handle stays valid for the whole process. 0 when no face is found.
PFSYS_API HFONT CreateFontIndirect(const LOGFONT& Font) noexcept;
PFSYS_API bool GetObject(HFONT Font, LOGFONT& Out) noexcept;
// The face names the face table knows, as the system's code spells them
// ("Courier New"), in the table's order.
PFSYS_API std::vector<std::string> GetFontFaceNames() noexcept;
// The family that actually draws the font ("Liberation Mono").
PFSYS_API std::string GetFontFamily(HFONT Font) noexcept;

// The metrics of the font selected into Dc.
PFSYS_API bool GetTextMetrics(HDC Dc, TEXTMETRIC& Metrics) noexcept;
PFSYS_API bool GetTextExtentPoint32(HDC Dc, std::string_view Text, TSize& Size) noexcept;
// Widths of codes First..Last into Widths, which must hold them all.
PFSYS_API bool GetCharWidth32(HDC Dc, UINT First, UINT Last, std::span<int> Widths) noexcept;
// The extent of Text, and in PartialExtents (when it holds Text.size()
// entries) the extent of each prefix. Fit (when given) counts the characters
// that fit in MaxExtent.
PFSYS_API bool GetTextExtentExPoint(HDC Dc, std::string_view Text, int MaxExtent, int* Fit,
                                    std::span<int> PartialExtents, TSize& Size) noexcept;

// The message font of the non-client metrics, the platform's default UI font.
constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;
struct NONCLIENTMETRICS {
    int iBorderWidth = 1;
    int iScrollWidth = 17;
    int iScrollHeight = 17;
    int iCaptionWidth = 18;
    int iCaptionHeight = 18;
    LOGFONT lfCaptionFont;
    LOGFONT lfSmCaptionFont;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
};
PFSYS_API void GetNonClientMetrics(NONCLIENTMETRICS& Metrics) noexcept;
