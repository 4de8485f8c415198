#include "platform/system/code_page_1252.h"

namespace {

// Code points of the bytes 0x80..0x9F; 0 where the code page has no character.
constexpr char32_t HighControls[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// The default character, written for what a conversion cannot carry.
constexpr char Unmapped = '?';

// The character a byte travels as: an empty byte as the control of its number.
char32_t CarriedCodePoint(unsigned char Code)
{
    const char32_t point = pfsys::CodePointOf(Code);
    return point != 0 ? point : Code;
}

void AppendUtf8(std::string& Out, char32_t C)
{
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

// Decodes one character at Pos and moves past it; -1 for a malformed
// sequence, passing over the longest start of it that a character could
// still have begun with, so that each malformed piece counts once. Overlong
// forms, surrogates and what lies past U+10FFFF are malformed.
long NextCodePoint(std::string_view Text, std::size_t& Pos)
{
    const auto lead = static_cast<unsigned char>(Text[Pos++]);
    if (lead < 0x80)
        return lead;
    const int extra = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : -1;
    if (extra < 0)
        return -1;
    // Only the second byte's range depends on the lead.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    long c = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (Pos == Text.size())
            return -1;
        const auto b = static_cast<unsigned char>(Text[Pos]);
        if (b < low || b > high)
            return -1;
        c = (c << 6) | (b & 0x3F);
        ++Pos;
        low = 0x80;
        high = 0xBF;
    }
    return c;
}

} // namespace

namespace pfsys {

char32_t CodePointOf(unsigned char Code)
{
    return Code >= 0x80 && Code < 0xA0 ? HighControls[Code - 0x80] : Code;
}

int Cp1252Of(char32_t CodePoint)
{
    if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint < 0x100))
        return static_cast<int>(CodePoint);
    for (int i = 0; i < 32; ++i)
        if (CarriedCodePoint(static_cast<unsigned char>(0x80 + i)) == CodePoint)
            return 0x80 + i;
    return -1;
}

std::string Utf8FromCp1252(std::string_view Text)
{
    std::string out;
    out.reserve(Text.size());
    for (const char c : Text)
        AppendUtf8(out, CarriedCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Cp1252FromUtf8(std::string_view Text)
{
    std::u32string missing;
    return Cp1252FromUtf8(Text, missing);
}

std::string Cp1252FromUtf8(std::string_view Text, std::u32string& Missing)
{
    std::string out;
    out.reserve(Text.size());
    for (std::size_t pos = 0; pos < Text.size();) {
        const long point = NextCodePoint(Text, pos);
        const int code = point < 0 ? -1 : Cp1252Of(static_cast<char32_t>(point));
        if (code >= 0) {
            out += static_cast<char>(code);
        } else {
            out += Unmapped;
            Missing += point < 0 ? U'\uFFFD' : static_cast<char32_t>(point);
        }
    }
    return out;
}

std::string ShownUtf8(std::string_view Text)
{
    std::string out;
    out.reserve(Text.size());
    for (std::size_t pos = 0; pos < Text.size();) {
        const long point = NextCodePoint(Text, pos);
        AppendUtf8(out, point < 0 ? U'\uFFFD' : static_cast<char32_t>(point));
    }
    return out;
}

std::string Latin1FromCp1252(std::string_view Text)
{
    std::string out;
    out.reserve(Text.size());
    for (const char c : Text) {
        const char32_t point = CarriedCodePoint(static_cast<unsigned char>(c));
        out += point < 0x100 ? static_cast<char>(point) : Unmapped;
    }
    return out;
}

std::string Cp1252FromLatin1(std::string_view Text)
{
    std::string out;
    out.reserve(Text.size());
    for (const char c : Text) {
        const int code = Cp1252Of(static_cast<unsigned char>(c));
        out += code >= 0 ? static_cast<char>(code) : Unmapped;
    }
    return out;
}

} // namespace pfsys
