// The Windows-1252 code page in terms of Unicode, for the places where the
// system's 8-bit text meets the outside world (glyphs, the display's keys and
// clipboard) and for nothing else.
#pragma once

#include "platform/system/api.h"

#include <string>
#include <string_view>

namespace pfsys {

// The code point of a byte; 0 for the five bytes the code page leaves empty.
char32_t CodePointOf(unsigned char Code);
// The byte that stands for a code point, or -1 when the code page has none.
int Cp1252Of(char32_t CodePoint);

// UTF-8 of Windows-1252 text; the empty bytes are passed over.
PFSYS_API std::string Utf8FromCp1252(std::string_view Text);
// Windows-1252 of UTF-8 text: characters the code page lacks and malformed
// sequences are dropped, never replaced by a stand-in.
std::string Cp1252FromUtf8(std::string_view Text);
// The same, and each character dropped goes to Missing, in order; a
// malformed sequence goes there as U+FFFD. For text that must say what it
// cannot carry.
PFSYS_API std::string Cp1252FromUtf8(std::string_view Text, std::u32string& Missing);

} // namespace pfsys
