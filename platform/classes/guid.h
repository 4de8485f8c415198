// GUIDs as the class library handles them: the system's 16-byte GUID, its
// registry text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (38
// characters, upper-case hex when written, either case when read) and new
// random GUIDs.
#pragma once

#include "platform/system/com.h"

#include <string>
#include <string_view>

using TGUID = GUID;

namespace GuidText {

constexpr int HexValue(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

// Reads Count hex digits at Text[At]; false on a non-digit.
constexpr bool ReadHex(std::string_view Text, std::size_t At, std::size_t Count, std::uint32_t& Value)
{
    Value = 0;
    for (std::size_t i = At; i < At + Count; ++i) {
        const int digit = HexValue(Text[i]);
        if (digit < 0)
            return false;
        Value = Value << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
}

// Parses the registry text form exactly: braces, 8-4-4-4-12 hex digits and
// the four minus signs, nothing around it.
constexpr bool Parse(std::string_view Text, TGUID& Guid)
{
    if (Text.size() != 38 || Text[0] != '{' || Text[37] != '}')
        return false;
    for (std::size_t dash : {9u, 14u, 19u, 24u})
        if (Text[dash] != '-')
            return false;
    std::uint32_t v = 0;
    if (!ReadHex(Text, 1, 8, v))
        return false;
    Guid.D1 = v;
    if (!ReadHex(Text, 10, 4, v))
        return false;
    Guid.D2 = static_cast<std::uint16_t>(v);
    if (!ReadHex(Text, 15, 4, v))
        return false;
    Guid.D3 = static_cast<std::uint16_t>(v);
    constexpr std::size_t bytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (std::size_t i = 0; i < 8; ++i) {
        if (!ReadHex(Text, bytePos[i], 2, v))
            return false;
        Guid.D4[i] = static_cast<std::uint8_t>(v);
    }
    return true;
}

} // namespace GuidText

// A GUID written in the source, checked while compiling:
//   static constexpr TGUID IID = GuidLiteral("{E41CD335-2DA9-45DA-84BB-7A2065F0E107}");
consteval TGUID GuidLiteral(std::string_view Text)
{
    TGUID guid;
    if (!GuidText::Parse(Text, guid))
        throw "malformed GUID literal";
    return guid;
}

std::string GUIDToString(const TGUID& Guid);
bool TryStringToGUID(std::string_view Text, TGUID& Guid);
// Raises EConvertError "'<text>' is not a valid GUID value".
TGUID StringToGUID(std::string_view Text);
// A new random GUID; raises EOSError when the system has no random source.
TGUID CreateGUID();
