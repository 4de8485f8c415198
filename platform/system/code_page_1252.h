// The Windows-1252 code page in terms of Unicode, for the places where the
// system's 8-bit text meets the outside world (glyphs, the display's keys and
// clipboard) and for nothing else.
#pragma once

#include "platform/system/api.h"

#include <string>
#include <string_view>

namespace pfsys {

// The code point whose glyph draws a byte; 0 for the five bytes the code
// page leaves empty (0x81, 0x8D, 0x8F, 0x90, 0x9D), which have no glyph.
char32_t CodePointOf(unsigned char Code);
// The byte that stands for a code point, or -1 when the code page has none.
// The five empty bytes stand for the control characters of the same number,
// so that text carrying them to other programs brings them back.
int Cp1252Of(char32_t CodePoint);

// UTF-8 of Windows-1252 text; an empty byte goes as its control character.
PFSYS_API std::string Utf8FromCp1252(std::string_view Text);
// Windows-1252 of UTF-8 text: a character the code page lacks becomes "?",
// as does each piece of a sequence that is not UTF-8 (a lone byte, or a
// start that breaks off), so nothing vanishes without a trace.
PFSYS_API std::string Cp1252FromUtf8(std::string_view Text);
// The same, and each "?" written for a character goes to Missing, in order;
// a malformed piece goes there as U+FFFD. For text that must say what it
// cannot carry.
PFSYS_API std::string Cp1252FromUtf8(std::string_view Text, std::u32string& Missing);
// UTF-8 as a desktop shows bytes that should be UTF-8 (a file name): each
// piece that is not UTF-8 becomes U+FFFD, the replacement character, and
// the rest stays as it is.
PFSYS_API std::string ShownUtf8(std::string_view Text);

// Latin-1 (the display's STRING) of Windows-1252 text, and back: Latin-1 is
// the code points up to U+00FF, so each side writes "?" for a character the
// other lacks, and the empty bytes go as their control characters.
PFSYS_API std::string Latin1FromCp1252(std::string_view Text);
PFSYS_API std::string Cp1252FromLatin1(std::string_view Text);

} // namespace pfsys
