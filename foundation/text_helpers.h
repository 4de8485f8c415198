// Small text and character-set helpers that the editor component's units
// share: indentation, doubling of prefix characters, padding and sets built
// from user text.
#pragma once

#include "platform/classes/char_set.h"
#include "platform/classes/types.h"

#include <initializer_list>
#include <string>
#include <string_view>

class TStrings;

// 1-based index of the first character that is not a blank (#32);
// Length(S) + 1 when there is none, so 1 for "".
Integer FirstNonBlank(std::string_view S);
// Every Ch in S becomes Count + 1 copies of Ch ("&" doubled with Count 1).
std::string ExpandChar(std::string_view S, char Ch, Integer Count);
// S without the characters in Chars.
std::string RemoveChars(const TSysCharSet& Chars, std::string_view S);
// Base plus the characters of S; without CaseSensitive also their
// Windows-1252 upper- and lower-case forms.
TSysCharSet MakeCharSet(const TSysCharSet& Base, std::string_view S, bool CaseSensitive);
// The largest value; Values must not be empty.
Integer MaxOfArray(std::initializer_list<Integer> Values);
// Count blanks ("" for Count <= 0).
std::string BlankString(Integer Count);
// Appends blanks to S up to Len characters; a longer S stays as it is.
void PadWithBlanks(std::string& S, Integer Len);
// Replaces the content of Strings by Values, in one update.
void SetStringsFromArray(TStrings* Strings, std::initializer_list<std::string_view> Values);
