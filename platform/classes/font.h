// A font as a value: what streamed files and option objects save and load.
// It needs no rasteriser; drawing code turns it into a face later.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/set.h"
#include "platform/classes/graphics_object.h"
#include "platform/system/fonts.h"
#include "platform/classes/typinfo.h"

#include <string>
#include <string_view>

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

enum TFontPitch { fpDefault, fpVariable, fpFixed };

using TFontCharset = Byte;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;
constexpr TFontCharset MAC_CHARSET = 77;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;
constexpr TFontCharset HANGEUL_CHARSET = 129;
constexpr TFontCharset JOHAB_CHARSET = 130;
constexpr TFontCharset GB2312_CHARSET = 134;
constexpr TFontCharset CHINESEBIG5_CHARSET = 136;
constexpr TFontCharset GREEK_CHARSET = 161;
constexpr TFontCharset TURKISH_CHARSET = 162;
constexpr TFontCharset VIETNAMESE_CHARSET = 163;
constexpr TFontCharset HEBREW_CHARSET = 177;
constexpr TFontCharset ARABIC_CHARSET = 178;
constexpr TFontCharset BALTIC_CHARSET = 186;
constexpr TFontCharset RUSSIAN_CHARSET = 204;
constexpr TFontCharset THAI_CHARSET = 222;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;
constexpr TFontCharset OEM_CHARSET = 255;

// Charset names as streamed files write them ("DEFAULT_CHARSET");
// IdentToCharset ignores case.
bool CharsetToIdent(TFontCharset Charset, std::string& Ident);
bool IdentToCharset(std::string_view Ident, TFontCharset& Charset);

class TFont : public TGraphicsObject {
    DECLARE_CLASS(TFont, TGraphicsObject)
    DECLARE_PUBLISHED(TFont)
public:
    // The screen's resolution, at which Size and Height convert unless the
    // font is told another: Size 10 is Height -13.
    static constexpr int PixelsPerInch = 96;

    // Copies every value of a TFont, firing OnChange once if any differed;
    // the point size is kept when the two resolutions differ.
    void Assign(TPersistent* Source) override;

    // A printer's canvas converts points at the printer's resolution (Size 10
    // at 600 DPI is Height -83). A change keeps the point size.
    int GetPixelsPerInch() const { return Ppi; }
    void SetPixelsPerInch(int Value);

    const std::string& GetName() const { return data.Name; }
    // An empty name is ignored: the writer leaves it out and the reader
    // refuses it, so it could never come back from a saved font.
    void SetName(const std::string& Value);
    // Points; a negative Height (character height) gives a positive size.
    int GetSize() const;
    void SetSize(int Value);
    // Pixels; negative for the character height, positive for the cell.
    int GetHeight() const { return data.Height; }
    void SetHeight(int Value) { Change(data.Height, Value); }
    TColor GetColor() const { return data.Color; }
    void SetColor(TColor Value) { Change(data.Color, Value); }
    TFontStyles GetStyle() const { return data.Style; }
    void SetStyle(TFontStyles Value) { Change(data.Style, Value); }
    TFontCharset GetCharset() const { return data.Charset; }
    void SetCharset(TFontCharset Value) { Change(data.Charset, Value); }
    TFontPitch GetPitch() const { return data.Pitch; }
    void SetPitch(TFontPitch Value) { Change(data.Pitch, Value); }

    // The system's font for everything but the colour: fonts that differ only
    // in colour share one handle. The handle lives as long as the process.
    HFONT GetHandle() const;
    LOGFONT GetLogFont() const;

protected:
    void Changed() override;

private:
    struct Data {
        std::string Name = "MS Sans Serif";
        int Height = -11;  // 8 points
        TColor Color = clWindowText;
        TFontStyles Style;
        TFontCharset Charset = DEFAULT_CHARSET;
        TFontPitch Pitch = fpDefault;
        bool operator==(const Data&) const = default;
    };
    static int HeightAt(const TFont& Font, int Resolution);

    Data data;
    int Ppi = PixelsPerInch;
    // Looked up once per change: painting and measuring ask for it per run.
    mutable HFONT Handle = 0;
};
