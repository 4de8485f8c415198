/*
 * Converts between UTF-16, UTF-32 and Windows-1252 with one table for bytes 0x80 to 0x9F; every
 * other byte maps to the code point of equal value. Encode does the per-character lookup for both
 * wide forms. WideCharToMultiByte builds on the UTF-16 form and then swaps its question marks for
 * the caller's default character.
 */
#include "platform/classes/code_page.h"

#include <cstring>

namespace {

// Characters of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char Encode(char32_t C)
{
    // Below 0x80, and from 0xA0 to 0xFF, the byte equals the code point, so no lookup is needed.
    if (C < 0x80 || (C >= 0xA0 && C <= 0xFF))
        return static_cast<char>(C);
    // Any other code point is searched for in the table; the byte is 0x80 plus the index found.
    for (unsigned i = 0; i < 32; ++i)
        if (HighControls[i] == C)
            return static_cast<char>(0x80 + i);
    return '?';
}

bool IsHighSurrogate(char16_t C)
{
    return C >= 0xD800 && C <= 0xDBFF;
}

bool IsLowSurrogate(char16_t C)
{
    return C >= 0xDC00 && C <= 0xDFFF;
}

} // namespace

void CharToOemBuff(const char* Src, char* Dst, Cardinal Length)
{
    if (Src != Dst && Length > 0)
        std::memmove(Dst, Src, Length);
}

std::string WideToCp1252(std::u16string_view Text)
{
    std::string result;
    result.reserve(Text.size());
    for (size_t i = 0; i < Text.size(); ++i) {
        // A valid pair moves i to its low half, which then counts as a surrogate and becomes a
        // single '?', so each pair yields one byte.
        if (IsHighSurrogate(Text[i]) && i + 1 < Text.size() && IsLowSurrogate(Text[i + 1]))
            ++i;
        const bool surrogate = IsHighSurrogate(Text[i]) || IsLowSurrogate(Text[i]);
        result += surrogate ? '?' : Encode(Text[i]);
    }
    return result;
}

std::string WideToCp1252(std::u32string_view Text)
{
    std::string result;
    result.reserve(Text.size());
    for (char32_t c : Text)
        result += Encode(c);
    return result;
}

std::u16string Cp1252ToWide(std::string_view Text)
{
    std::u16string result;
    result.reserve(Text.size());
    for (char c : Text) {
        const auto b = static_cast<unsigned char>(c);
        // Only 0x80 to 0x9F go through the table; e.g. byte 0x41 gives u'A' directly.
        result += b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : static_cast<char16_t>(b);
    }
    return result;
}

Integer WideCharToMultiByte(Cardinal CodePage, Cardinal Flags, const char16_t* Src, Integer SrcLength, char* Dst,
                            Integer DstSize, const char* DefaultChar, bool* UsedDefaultChar)
{
    if ((CodePage != CP_ACP && CodePage != CP_WINDOWS_1252) || !Src || SrcLength < -1 || DstSize < 0 ||
        (DstSize > 0 && !Dst))
        return 0;
    // With -1 the terminator is included, so the NUL is converted and counted: u"ab" answers 3.
    const std::u16string_view wide =
        SrcLength == -1 ? std::u16string_view(Src, std::char_traits<char16_t>::length(Src) + 1)
                        : std::u16string_view(Src, static_cast<size_t>(SrcLength));
    std::string narrow = WideToCp1252(wide);
    const char fill = DefaultChar ? *DefaultChar : '?';
    bool usedDefault = false;
    // A "?" the text did not hold stands for a character the page lacks.
    for (size_t i = 0, w = 0; i < narrow.size(); ++i) {
        // w walks wide in step with narrow and skips two units for a pair, matching the single
        // byte WideToCp1252 gave that pair.
        const bool pair = w + 1 < wide.size() && wide[w] >= 0xD800 && wide[w] <= 0xDBFF && wide[w + 1] >= 0xDC00 &&
                          wide[w + 1] <= 0xDFFF;
        // A '?' that was a real question mark in the input is kept.
        if (narrow[i] == '?' && wide[w] != u'?') {
            narrow[i] = fill;
            usedDefault = true;
        }
        w += pair ? 2 : 1;
    }
    if (UsedDefaultChar)
        *UsedDefaultChar = usedDefault;
    const auto needed = static_cast<Integer>(narrow.size());
    if (DstSize == 0)
        return needed;
    // A Dst that is too small receives nothing at all rather than a cut-off text.
    if (needed > DstSize)
        return 0;
    std::memcpy(Dst, narrow.data(), narrow.size());
    return needed;
}
