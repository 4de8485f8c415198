// The component stream's binary vocabulary: the platform's value tags and
// object-prefix flags, kept at their numbers so that binary files written by
// the original load unchanged.
#pragma once

#include "platform/classes/types.h"

#include <string_view>

enum TValueType : Byte {
    vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue,
    vaBinary, vaSet, vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString,
    vaInt64, vaUTF8String, vaDouble
};

// The bits of an object's prefix byte (0xF0 | flags); a record without flags
// has no prefix.
using TFilerFlags = Byte;
inline constexpr TFilerFlags ffInherited = 1;
inline constexpr TFilerFlags ffChildPos = 2;
inline constexpr TFilerFlags ffInline = 4;

inline constexpr std::string_view FilerSignature = "TPF0";

// How deeply objects, lists and collections may nest in one stream; a deeper
// stream is refused rather than recursed into.
inline constexpr int MaxStreamNesting = 64;
