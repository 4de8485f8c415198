// Conversions between the system's Windows-1252 text and other encodings.
// The system's text itself is never transcoded; these serve the places that
// meet another character set (wide-character input, the OEM conversion).
#pragma once

#include "platform/classes/types.h"

#include <string>
#include <string_view>

// The OEM conversion of edit controls. The system keeps it off by default and
// works in one code page throughout, so it copies the bytes unchanged.
void CharToOemBuff(const char* Src, char* Dst, Cardinal Length);

// UTF-16 or UTF-32 text to Windows-1252; a character the code page does not
// have becomes "?" (a surrogate pair is one character, a lone surrogate is
// unmappable). Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to and from the
// control characters of the same number, so every byte round-trips.
std::string WideToCp1252(std::u16string_view Text);
std::string WideToCp1252(std::u32string_view Text);
std::u16string Cp1252ToWide(std::string_view Text);

// The system's ANSI code page, which is Windows-1252.
constexpr Cardinal CP_ACP = 0;
constexpr Cardinal CP_WINDOWS_1252 = 1252;

// Src (SrcLength units; -1 for up to and including its terminating #0) in
// Windows-1252, as WideToCp1252 gives it, into Dst of DstSize bytes.
// Answers the bytes written; with DstSize 0, the bytes needed. 0 for
// another code page, a negative size or a Dst too small (nothing written).
// UsedDefaultChar, when given, tells whether some character became "?".
Integer WideCharToMultiByte(Cardinal CodePage, Cardinal Flags, const char16_t* Src, Integer SrcLength, char* Dst,
                            Integer DstSize, const char* DefaultChar, bool* UsedDefaultChar);
