// The one integer scanner under every text-to-integer conversion: leading
// blanks, an optional sign, "$" or "0x" for hex, then digits up to the end of
// the text. Anything else, a missing digit or a value out of range fails at
// the 1-based position of the offending character (the end of the text counts
// as position Length + 1). Hex takes every bit of the type, so "$FFFFFFFF" is
// -1 and a streamed system colour "$80000005" reads back.
#pragma once

#include "platform/classes/types.h"

#include <string_view>

// 0 on success with Value set; else the error position, with Value 0.
int Val(std::string_view S, Integer& Value);
int Val(std::string_view S, Int64& Value);

// EConvertError "'<S>' is not a valid integer value" on any error, a
// trailing blank included.
Integer StrToInt(std::string_view S);
Int64 StrToInt64(std::string_view S);
Integer StrToIntDef(std::string_view S, Integer Default);
Int64 StrToInt64Def(std::string_view S, Int64 Default);
bool TryStrToInt(std::string_view S, Integer& Value);
bool TryStrToInt64(std::string_view S, Int64& Value);
