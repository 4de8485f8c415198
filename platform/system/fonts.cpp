/*
 * Interns logical fonts: each distinct description is realised once into a FontInstance,
 * registered as a handle and kept in a map, so later requests answer the same handle. The
 * measuring calls read the instance selected into a device context and add up its per-code widths.
 * Glyph bitmaps are rendered on first use and kept on the instance. The message font, an 11-pixel
 * Tahoma, is both the default font and the base of the non-client metrics.
 */
#include "platform/system/fonts.h"

#include "platform/system/dc_table.h"
#include "platform/system/font_faces.h"
#include "platform/system/gdi_table.h"
#include "platform/system/last_error.h"
#include "platform/system/system_objects.h"

#include <cctype>
#include <map>
#include <tuple>

namespace pfsys {

namespace {

// What makes two fonts the same font; colour is not part of a font.
using FontKey = std::tuple<std::string, int, int, int, int, int, int, int>;

FontKey KeyOf(const LOGFONT& F)
{
    std::string name = F.lfFaceName;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The name is lowercased and the flags are reduced to 0 or 1, so "ARIAL" with lfItalic 255
    // matches "Arial" with lfItalic 1; only the low two pitch bits count, and width, escapement
    // and quality are ignored.
    return {name, F.lfHeight, F.lfWeight, F.lfItalic != 0, F.lfUnderline != 0, F.lfStrikeOut != 0,
            F.lfCharSet, F.lfPitchAndFamily & 3};
}

struct Interned {
    HFONT Handle = 0;
    std::shared_ptr<const FontInstance> Font;
};

struct FontTable {
    std::map<FontKey, Interned> Fonts;
    const Interned* Default = nullptr; // the message font, once used
};

FontTable& Table()
{
    static constinit pfsys::TSystemObject<FontTable> table;
    return *table;
}

std::map<FontKey, Interned>& Fonts()
{
    return Table().Fonts;
}

const Interned* Intern(const LOGFONT& Font)
{
    const FontKey key = KeyOf(Font);
    auto it = Fonts().find(key);
    if (it != Fonts().end())
        return &it->second;
    auto instance = std::make_shared<FontInstance>();
    instance->Log = Font;
    // A description that no face can realise is not stored, so it is tried again on the next
    // request.
    if (!RealiseFont(*instance))
        return nullptr;
    const HFONT h = AddObject(std::shared_ptr<const FontInstance>(instance), true);
    // std::map keeps element addresses across later insertions, so the pointer answered here stays
    // usable as more fonts are interned.
    return &Fonts().emplace(key, Interned{h, std::move(instance)}).first->second;
}

LOGFONT MessageFont()
{
    LOGFONT f;
    f.lfHeight = -11;
    f.lfFaceName = "Tahoma";
    return f;
}

const Interned& DefaultFont()
{
    FontTable& table = Table();
    if (!table.Default)
        table.Default = Intern(MessageFont());
    return *table.Default;
}

// Sets the last error when the context has no font to measure with.
const FontInstance* DcFont(HDC Dc)
{
    const pfsys::Dc* d = FindDc(Dc);
    if (d && d->State.Font)
        return d->State.Font.get();
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

} // namespace

const Glyph& FontInstance::GlyphOf(unsigned char Code) const
{
    // GlyphOf is const but fills the mutable cache, so each code is rendered at most once per
    // instance.
    if (!glyphs[Code])
        glyphs[Code] = std::make_unique<Glyph>(RenderGlyph(*this, Code));
    return *glyphs[Code];
}

int FontInstance::TextWidth(std::string_view Text) const
{
    int width = 0;
    // Widths are whole pixels, so a string's width is a plain sum with no kerning: widths 7, 7 and
    // 3 give 17.
    for (unsigned char c : Text)
        width += Widths[c];
    return width;
}

std::shared_ptr<const FontInstance> ResolveFont(const LOGFONT& Font)
{
    const Interned* i = Intern(Font);
    return i ? i->Font : nullptr;
}

std::shared_ptr<const FontInstance> SystemFont()
{
    return DefaultFont().Font;
}

HFONT SystemFontHandle()
{
    return DefaultFont().Handle;
}

} // namespace pfsys

HFONT CreateFontIndirect(const LOGFONT& Font) noexcept
{
    try {
        const pfsys::Interned* i = pfsys::Intern(Font);
        return i ? i->Handle : 0;
    } catch (...) {
        return 0;
    }
}

bool GetObject(HFONT Font, LOGFONT& Out) noexcept
{
    const auto* f = pfsys::FindValue<std::shared_ptr<const pfsys::FontInstance>>(Font);
    if (f)
        Out = (*f)->Log;
    return f != nullptr;
}

std::string GetFontFamily(HFONT Font) noexcept
{
    const auto* f = pfsys::FindValue<std::shared_ptr<const pfsys::FontInstance>>(Font);
    return f ? (*f)->Family : std::string();
}

bool GetTextMetrics(HDC Dc, TEXTMETRIC& Metrics) noexcept
{
    const pfsys::FontInstance* f = pfsys::DcFont(Dc);
    if (f)
        Metrics = f->Metrics;
    return f != nullptr;
}

bool GetTextExtentPoint32(HDC Dc, std::string_view Text, TSize& Size) noexcept
{
    const pfsys::FontInstance* f = pfsys::DcFont(Dc);
    if (!f)
        return false;
    Size = TSize{f->TextWidth(Text), f->Metrics.tmHeight};
    return true;
}

bool GetCharWidth32(HDC Dc, UINT First, UINT Last, std::span<int> Widths) noexcept
{
    const pfsys::FontInstance* f = pfsys::DcFont(Dc);
    // Last must be at most 255 and Widths must hold Last - First + 1 entries, so codes 32 to 126
    // need 95.
    if (!f || First > Last || Last > 255 || Widths.size() < Last - First + 1)
        return false;
    for (UINT c = First; c <= Last; ++c)
        Widths[c - First] = f->Widths[c];
    return true;
}

bool GetTextExtentExPoint(HDC Dc, std::string_view Text, int MaxExtent, int* Fit,
                          std::span<int> PartialExtents, TSize& Size) noexcept
{
    const pfsys::FontInstance* f = pfsys::DcFont(Dc);
    if (!f || (!PartialExtents.empty() && PartialExtents.size() < Text.size()))
        return false;
    int extent = 0, fit = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        extent += f->Widths[static_cast<unsigned char>(Text[i])];
        if (!PartialExtents.empty())
            PartialExtents[i] = extent;
        // Every width is at least 1, so extents grow strictly and fit ends at the last prefix that
        // fits: widths 5, 6 and 7 with MaxExtent 12 give extents 5, 11 and 18, and fit 2.
        if (extent <= MaxExtent)
            fit = static_cast<int>(i) + 1;
    }
    if (Fit)
        *Fit = fit;
    Size = TSize{extent, f->Metrics.tmHeight};
    return true;
}

void GetNonClientMetrics(NONCLIENTMETRICS& Metrics) noexcept
{
    const LOGFONT message = pfsys::MessageFont();
    Metrics = NONCLIENTMETRICS{};
    Metrics.lfCaptionFont = message;
    // Both caption fonts are the message font made bold; the menu, status and message fonts are
    // the message font unchanged.
    Metrics.lfCaptionFont.lfWeight = FW_BOLD;
    Metrics.lfSmCaptionFont = Metrics.lfCaptionFont;
    Metrics.lfMenuFont = message;
    Metrics.lfStatusFont = message;
    Metrics.lfMessageFont = message;
}
