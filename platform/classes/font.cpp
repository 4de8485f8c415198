/*
 * Keeps a font's face name, pixel height, colour, style, charset and pitch as one comparable
 * value, and converts between points and pixels at the font's own resolution. Setters go through
 * Change. Changed drops the cached handle before passing the change on, so the next GetHandle
 * builds a new one from GetLogFont. The charset table lets streamed files name charsets by
 * identifier in both directions.
 */
#include "platform/classes/font.h"

#include "platform/classes/arithmetic.h"
#include "platform/classes/graphics_typinfo.h"
#include "platform/classes/ident_map.h"
#include "platform/classes/text_case.h"

namespace {

// One table serves both directions: CharsetToIdent looks up values in it and IdentToCharset looks
// up names.
constexpr TIdentMapEntry CharsetNames[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"},
    {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {MAC_CHARSET, "MAC_CHARSET"},
    {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
    {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {JOHAB_CHARSET, "JOHAB_CHARSET"},
    {GB2312_CHARSET, "GB2312_CHARSET"},
    {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},
    {TURKISH_CHARSET, "TURKISH_CHARSET"},
    {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"},
    {ARABIC_CHARSET, "ARABIC_CHARSET"},
    {BALTIC_CHARSET, "BALTIC_CHARSET"},
    {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {THAI_CHARSET, "THAI_CHARSET"},
    {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
};

} // namespace

bool CharsetToIdent(TFontCharset Charset, std::string& Ident)
{
    return IntToIdent(Charset, Ident, CharsetNames);
}

bool IdentToCharset(std::string_view Ident, TFontCharset& Charset)
{
    // Charset is written only when the name is found; on failure it keeps its value.
    Integer value = 0;
    if (!IdentToInt(Ident, value, CharsetNames))
        return false;
    Charset = static_cast<TFontCharset>(value);
    return true;
}

// A character height keeps its whole point size; a cell height scales.
int TFont::HeightAt(const TFont& Font, int Resolution)
{
    // Example: Height -13 at 96 ppi is 10 points, so at 600 it becomes -83; a cell height of 16 at
    // 96 becomes 32 at 192.
    if (Font.data.Height < 0)
        return -MulDiv(Font.GetSize(), Resolution, 72);
    return MulDiv(Font.data.Height, Resolution, Font.Ppi);
}

void TFont::Assign(TPersistent* Source)
{
    if (auto* font = dynamic_cast<TFont*>(Source)) {
        Data copy = font->data;
        // Only the copied height is converted to this font's resolution; this font keeps its own
        // Ppi.
        if (font->Ppi != Ppi)
            copy.Height = HeightAt(*font, Ppi);
        Change(data, copy);
        return;
    }
    inherited::Assign(Source);
}

void TFont::SetPixelsPerInch(int Value)
{
    if (Value <= 0 || Value == Ppi)
        return;
    Data copy = data;
    // HeightAt reads the old Ppi from *this, so the height must be converted before Ppi is
    // replaced.
    copy.Height = HeightAt(*this, Value);
    Ppi = Value;
    Change(data, copy);
}

void TFont::SetName(const std::string& Value)
{
    if (!Value.empty())
        Change(data.Name, Value);
}

int TFont::GetSize() const
{
    // Example: the default Height -11 at 96 ppi gives 8 points; a positive cell height gives a
    // negative size.
    return -MulDiv(data.Height, 72, Ppi);
}

void TFont::SetSize(int Value)
{
    // Always writes a character height, so a font that had a cell height switches to one.
    SetHeight(-MulDiv(Value, Ppi, 72));
}

LOGFONT TFont::GetLogFont() const
{
    LOGFONT f;
    f.lfHeight = data.Height;
    // Colour is left out, so fonts that differ only in colour map to the same LOGFONT; weight is
    // only FW_BOLD or FW_NORMAL.
    f.lfWeight = data.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    f.lfItalic = data.Style.Contains(fsItalic);
    f.lfUnderline = data.Style.Contains(fsUnderline);
    f.lfStrikeOut = data.Style.Contains(fsStrikeOut);
    f.lfCharSet = data.Charset;
    f.lfPitchAndFamily = data.Pitch == fpFixed ? FIXED_PITCH : data.Pitch == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    f.lfFaceName = data.Name;
    return f;
}

HFONT TFont::GetHandle() const
{
    // Created on first use and cached until Changed sets it back to 0.
    if (Handle == 0)
        Handle = CreateFontIndirect(GetLogFont());
    return Handle;
}

void TFont::Changed()
{
    // Cleared before the change is passed on, so listeners that ask for the handle get one built
    // from the new values.
    Handle = 0;
    inherited::Changed();
}

BEGIN_PUBLISHED(TFont)
    PROPERTY(Charset, GetCharset, SetCharset).As(CharsetTypeInfo()),
    PROPERTY(Color, GetColor, SetColor).As(ColorTypeInfo()),
    PROPERTY(Height, GetHeight, SetHeight),
    PROPERTY(Name, GetName, SetName).NotEmpty(),
    PROPERTY(Pitch, GetPitch, SetPitch).Default(fpDefault),
    // Height carries the size; Size is read but never written.
    PROPERTY(Size, GetSize, SetSize).Stored(false),
    PROPERTY(Style, GetStyle, SetStyle),
END_PUBLISHED
