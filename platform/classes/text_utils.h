// Basic text functions over Windows-1252 byte strings. Positions that the
// system's code passes around stay 1-based here (0 = not found), as the
// system's code counts them; the conversion to 0-based offsets happens once,
// inside these functions.
#pragma once

#include "platform/classes/set.h"
#include "platform/classes/types.h"

#include <string>
#include <string_view>

// Trimming removes every byte <= 0x20 (blanks and control characters).
std::string Trim(std::string_view S);
std::string TrimLeft(std::string_view S);
std::string TrimRight(std::string_view S);
// Trim's answer as a view into S, for comparisons that keep nothing.
std::string_view TrimmedView(std::string_view S);

// 1-based position of the first Substr in S, 0 when absent or Substr is empty.
int Pos(std::string_view Substr, std::string_view S);
// Like Pos, searching from the 1-based position Offset on; 0 for an Offset
// outside S.
int PosEx(std::string_view Substr, std::string_view S, int Offset);
// Count characters from the 1-based Index; an Index below 1 counts from the
// first character, ranges past the end are cut, a negative Count gives "".
std::string Copy(std::string_view S, int Index, int Count);

enum TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = TSet<TReplaceFlag>;
// Replaces the first (or every) OldPattern; rfIgnoreCase matches under the
// Windows-1252 case map. An empty OldPattern replaces nothing.
std::string StringReplace(std::string_view S, std::string_view OldPattern,
                          std::string_view NewPattern, TReplaceFlags Flags);

// S between Quote characters, inner Quote characters doubled.
std::string AnsiQuotedStr(std::string_view S, char Quote);
std::string QuotedStr(std::string_view S);
// Reads a quoted text from the start of Src and advances Src past it. A Src
// that does not start with Quote gives "" and is left as it was; a text
// without its closing quote runs to the end of Src.
std::string AnsiExtractQuotedStr(std::string_view& Src, char Quote);

std::string IntToStr(Integer Value);
std::string IntToStr(Int64 Value);
// Unsigned decimal: a system colour such as clWindow gives "2147483653".
std::string UIntToStr(Cardinal Value);
// Upper-case hex with at least Digits digits; a negative value shows all of
// its 8 (or 16) two's-complement digits.
std::string IntToHex(Integer Value, int Digits);
std::string IntToHex(Int64 Value, int Digits);
