// The editor component's settings in the current user's registry: value
// paths below one fixed root key, and typed reads and writes of single
// values. Each routine opens its key on its own registry object and closes
// it again, also on failure.
#pragma once

#include "platform/classes/types.h"
#include "platform/classes/variant.h"

#include <string>

class TStrings;

// Every path the component stores lies below this key of HKEY_CURRENT_USER.
inline constexpr const char* ComponentRegistryRoot = "Software\\Vorstal (Zovud UZA)\\Ruvavid Udevav\\Version 4.11";

// Name is a path below the root ("SearchOptions\\TextToFind"). ValueName is
// what follows the last "\" or ":", KeyPath what precedes it (the root
// included), without its trailing "\".
void SplitRegistryPath(const std::string& Name, std::string& KeyPath, std::string& ValueName);

// Nothing when Name or a part of its split is empty; the key is created when
// missing. ERegistryException "Failed to set data for '%s'" when it cannot be.
void WriteRegistryBinary(const std::string& Name, const void* Buffer, Integer Size);
// -1 when the key or the value is missing.
Integer GetRegistryDataSize(const std::string& Name);
// The bytes read: 0 when Name is empty or the key or the value is missing.
// "Invalid data type for '%s'" when the value is not binary or exceeds Size.
Integer ReadRegistryBinary(const std::string& Name, void* Buffer, Integer Size);

// By V's type: the integer kinds and Booleans (0 or 1) as REG_DWORD, single,
// double and date as an 8-byte binary double, currency as its 8-byte scaled
// integer, strings as REG_SZ. Any other type raises Exception "This type
// isn't supported by WriteToRegistry". Nothing for an empty Name.
void WriteVariantToRegistry(const std::string& Name, const Variant& V);
// V := Default, then, when the value exists, the value read by Default's
// type into V. Then a Default of another type raises "This type isn't
// supported by WriteToRegistry($hhhh)" with its type code, and a stored
// value of another registry type ERegistryException "Invalid data type for
// '%s'".
void ReadVariantFromRegistry(const std::string& Name, const Variant& Default, Variant& V);

// The list's whole text as one string value; loading keeps the text when
// the value is missing.
void SaveStringsToRegistry(const std::string& Name, TStrings* Strings);
void LoadStringsFromRegistry(const std::string& Name, TStrings* Strings);
