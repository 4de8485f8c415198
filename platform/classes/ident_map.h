// Tables that pair integer values with the identifiers streamed files write
// for them (colour names, charset names). Where two names share a value, the
// first one in the table is written; reading ignores ASCII case.
#pragma once

#include "platform/classes/text_case.h"
#include "platform/classes/types.h"

#include <span>
#include <string>
#include <string_view>

struct TIdentMapEntry {
    Integer Value;
    const char* Name;
};

inline bool IntToIdent(Integer Value, std::string& Ident, std::span<const TIdentMapEntry> Map)
{
    for (const TIdentMapEntry& e : Map)
        if (e.Value == Value) {
            Ident = e.Name;
            return true;
        }
    return false;
}

inline bool IdentToInt(std::string_view Ident, Integer& Value, std::span<const TIdentMapEntry> Map)
{
    for (const TIdentMapEntry& e : Map)
        if (SameText(Ident, e.Name)) {
            Value = e.Value;
            return true;
        }
    return false;
}
