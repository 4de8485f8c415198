/*
 * Turns a logical font description into a FreeType face at one pixel size, with Win32-style
 * metrics and glyph bitmaps. MappedFamily maps the name through the face table, FindFace asks
 * fontconfig for the closest file of that family, weight and slant and caches the opened face, and
 * RealiseFont sets the size and measures all 256 codes. Faces are keyed without a size, so one
 * FT_Face serves every size of a family and style, and each user sets its size before loading
 * glyphs.
 */
#include "platform/system/font_faces.h"
#include "platform/system/fonts.h"

#include "platform/system/code_page_1252.h"
#include "platform/system/system_objects.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

namespace pfsys {

// FreeType's library and fontconfig's caches, handed back when the last face
// made from them goes: the fonts that hold faces are freed by the library's
// unload step in an order of their own.
struct FontEngine {
    FT_Library Library = nullptr;
    bool FontConfig = false;

    // FcInit and FT_Init_FreeType are tried separately; a failure of either is recorded
    // (FontConfig false or Library null) and makes LoadFace answer null.
    FontEngine() : FontConfig(FcInit() != 0)
    {
        if (FT_Init_FreeType(&Library) != 0)
            Library = nullptr;
    }
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;
    ~FontEngine()
    {
        if (Library)
            FT_Done_FreeType(Library);
        if (FontConfig)
            FcFini();
    }
};

struct FaceSource {
    // Keeps the engine alive while this face exists; the destructor body runs FT_Done_Face before
    // members are destroyed, so the library is still there when the face is released.
    std::shared_ptr<const FontEngine> Engine;
    FT_Face Face = nullptr;
    bool SynthBold = false;
    bool SynthItalic = false;
    ~FaceSource() { FT_Done_Face(Face); }
};

namespace {

struct FaceMapping {
    const char* Windows;
    const char* Installed;
};

// The one face table: names as the system's code and its stored files give them.
constexpr FaceMapping Faces[] = {
    {"Arial", "Liberation Sans"},          {"MS Sans Serif", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},         {"Verdana", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},    {"Courier", "Liberation Mono"},
    {"Lucida Console", "Liberation Mono"}, {"Fixedsys", "Liberation Mono"},
    {"Terminal", "Liberation Mono"},       {"Times New Roman", "Liberation Serif"},
    {"Liberation Sans", "Liberation Sans"}, {"Liberation Mono", "Liberation Mono"},
    {"Liberation Serif", "Liberation Serif"}, {"DejaVu Sans", "DejaVu Sans"},
    {"DejaVu Sans Mono", "DejaVu Sans Mono"}, {"DejaVu Serif", "DejaVu Serif"},
};

std::string Lower(std::string_view Name)
{
    std::string key(Name);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

struct FaceKey {
    std::string Family;
    bool Bold;
    bool Italic;
    auto operator<=>(const FaceKey&) const = default;
};

// The faces loaded so far, and the engine they come from.
struct FaceCache {
    std::shared_ptr<const FontEngine> Engine = std::make_shared<const FontEngine>();
    std::map<FaceKey, std::shared_ptr<FaceSource>> Faces;
};

// Asks fontconfig for the file of a family and style.
std::shared_ptr<FaceSource> LoadFace(const std::shared_ptr<const FontEngine>& Engine, const FaceKey& Key)
{
    if (!Engine->Library || !Engine->FontConfig)
        return nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Key.Family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, Key.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, Key.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Configuration and default substitution fill in aliases and unset properties before matching,
    // so a family that is not installed still yields the closest match.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return nullptr;
    std::shared_ptr<FaceSource> face;
    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        auto source = std::make_shared<FaceSource>();
        source->Engine = Engine;
        if (FT_New_Face(Engine->Library, reinterpret_cast<const char*>(file), index, &source->Face) == 0) {
            // Bold is synthesised only when the match is lighter than demibold, and italic only
            // when the match is upright, so an oblique file is not slanted a second time.
            source->SynthBold = Key.Bold && weight < FC_WEIGHT_DEMIBOLD;
            source->SynthItalic = Key.Italic && slant == FC_SLANT_ROMAN;
            face = std::move(source);
        } else {
            source->Face = nullptr;
        }
    }
    FcPatternDestroy(match);
    return face;
}

std::shared_ptr<FaceSource> FindFace(const FaceKey& Key)
{
    static constinit TSystemObject<FaceCache> cache;
    auto it = cache->Faces.find(Key);
    if (it == cache->Faces.end())
        it = cache->Faces.emplace(Key, LoadFace(cache->Engine, Key)).first;
    return it->second;
}

int Scale(int Units, int PixelSize, int UnitsPerEm)
{
    // Rounds to nearest: for 1854 units, 11 pixels and 2048 per em, (20394 + 1024) / 2048 gives
    // 10. The product is taken in long long so that it cannot overflow int.
    return static_cast<int>((static_cast<long long>(Units) * PixelSize + UnitsPerEm / 2) / UnitsPerEm);
}

// Loads the glyph of Code at the face's current size, synthesising bold and
// italic when the file lacks them.
FT_GlyphSlot LoadGlyph(const FaceSource& Source, unsigned char Code)
{
    FT_Face f = Source.Face;
    // A code with no glyph gets index 0, which FreeType loads as the face's missing-glyph shape.
    const FT_UInt index = FT_Get_Char_Index(f, CodePointOf(Code));
    if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0)
        return nullptr;
    if (Source.SynthItalic)
        FT_GlyphSlot_Oblique(f->glyph);
    if (Source.SynthBold)
        FT_GlyphSlot_Embolden(f->glyph);
    return f->glyph;
}

int Advance(const FaceSource& Source, unsigned char Code)
{
    const FT_GlyphSlot slot = LoadGlyph(Source, Code);
    // advance.x is in 26.6 fixed point; adding 32 and shifting by 6 rounds to whole pixels, so 480
    // gives 8 and 460 gives 7.
    return slot ? static_cast<int>((slot->advance.x + 32) >> 6) : 0;
}

void Measure(FontInstance& Font)
{
    const FaceSource& source = *Font.Face;
    FT_Face f = source.Face;
    const int em = f->units_per_EM ? f->units_per_EM : 2048;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    const int ascent = os2 ? os2->usWinAscent : f->ascender;
    const int descent = os2 ? os2->usWinDescent : -f->descender;
    // Every width is at least 1: measuring code divides by them.
    for (int c = 0; c < 256; ++c)
        Font.Widths[c] = std::max(Advance(source, static_cast<unsigned char>(c)), 1);
    Font.Fixed = FT_IS_FIXED_WIDTH(f);
    if (Font.Fixed)
        Font.Widths.fill(Font.Widths['0']);
    TEXTMETRIC& m = Font.Metrics;
    m.tmAscent = std::max(Scale(ascent, Font.PixelSize, em), 1);
    m.tmDescent = std::max(Scale(descent, Font.PixelSize, em), 1);
    m.tmHeight = m.tmAscent + m.tmDescent;
    // Leading is what the cell adds over the em: an 11-pixel em with ascent 10 and descent 3 gives
    // height 13 and leading 2.
    m.tmInternalLeading = std::max(m.tmHeight - Font.PixelSize, 0);
    // Average width comes from the OS/2 table for a proportional face, and is the width of '0' for
    // a fixed face or for one without that table.
    const int average = os2 && !Font.Fixed ? Scale(os2->xAvgCharWidth, Font.PixelSize, em) : Font.Widths['0'];
    m.tmAveCharWidth = std::max(average, 1);
    m.tmMaxCharWidth = std::max(*std::max_element(Font.Widths.begin(), Font.Widths.end()), 1);
    m.tmWeight = Font.Log.lfWeight;
    m.tmItalic = Font.Log.lfItalic;
    m.tmUnderlined = Font.Log.lfUnderline;
    m.tmStruckOut = Font.Log.lfStrikeOut;
    m.tmCharSet = Font.Log.lfCharSet;
    // TMPF_FIXED_PITCH is set for a proportional face, so a monospaced face carries TMPF_TRUETYPE
    // only.
    m.tmPitchAndFamily = static_cast<std::uint8_t>((Font.Fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_TRUETYPE);
}

// The em size for a logical height: negative is the character height, positive
// the cell (ascent + descent).
int PixelSizeFor(const FaceSource& Source, int Height)
{
    if (Height < 0)
        return -Height;
    if (Height == 0)
        return 12;
    FT_Face f = Source.Face;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    const int cell = os2 ? os2->usWinAscent + os2->usWinDescent : f->ascender - f->descender;
    const int em = f->units_per_EM ? f->units_per_EM : 2048;
    // A positive cell height is scaled from the cell to the em: 16 pixels with em 2048 and cell
    // 2400 gives (32768 + 1200) / 2400 = 14.
    return std::max(Scale(Height, em, std::max(cell, 1)), 1);
}

} // namespace

std::string MappedFamily(std::string_view Name, std::uint8_t Pitch)
{
    const std::string key = Lower(Name);
    for (const FaceMapping& m : Faces)
        if (key == Lower(m.Windows))
            return m.Installed;
    // Only the low two pitch bits count: FIXED_PITCH picks the mono fallback, while default and
    // variable pitch pick the proportional one.
    return (Pitch & 3) == FIXED_PITCH ? "DejaVu Sans Mono" : "DejaVu Sans";
}

bool RealiseFont(FontInstance& Font)
{
    Font.Family = MappedFamily(Font.Log.lfFaceName, Font.Log.lfPitchAndFamily);
    Font.Face = FindFace(FaceKey{Font.Family, Font.Log.lfWeight >= 600, Font.Log.lfItalic != 0});
    if (!Font.Face)
        return false;
    Font.PixelSize = PixelSizeFor(*Font.Face, Font.Log.lfHeight);
    // The size is set before Measure because Advance loads its glyphs at the face's current size.
    if (FT_Set_Pixel_Sizes(Font.Face->Face, 0, static_cast<FT_UInt>(Font.PixelSize)) != 0)
        return false;
    Measure(Font);
    return true;
}

Glyph RenderGlyph(const FontInstance& Font, unsigned char Code)
{
    Glyph g;
    const FaceSource& source = *Font.Face;
    // The face is shared with the family's other sizes, so this instance's size is set again
    // before every render.
    if (FT_Set_Pixel_Sizes(source.Face, 0, static_cast<FT_UInt>(Font.PixelSize)) != 0)
        return g;
    FT_GlyphSlot slot = LoadGlyph(source, Code);
    if (!slot || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return g;
    const FT_Bitmap& b = slot->bitmap;
    g.Left = slot->bitmap_left;
    g.Top = slot->bitmap_top;
    g.Width = static_cast<int>(b.width);
    g.Rows = static_cast<int>(b.rows);
    // Rows are copied one at a time because FreeType's pitch can be wider than the width; Coverage
    // is packed at Width bytes per row.
    g.Coverage.resize(static_cast<std::size_t>(g.Width) * g.Rows);
    for (int y = 0; y < g.Rows; ++y)
        std::copy_n(b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch, g.Width,
                    g.Coverage.begin() + static_cast<std::ptrdiff_t>(y) * g.Width);
    return g;
}

} // namespace pfsys

std::vector<std::string> GetFontFaceNames() noexcept
{
    try {
        std::vector<std::string> names;
        for (const pfsys::FaceMapping& m : pfsys::Faces)
            names.emplace_back(m.Windows);
        return names;
    } catch (...) {
        return {};
    }
}
