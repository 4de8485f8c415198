// The foundation's message texts.
#pragma once

namespace FoundationConsts {
// Plain texts that take no format arguments.
inline constexpr const char* SDuplicateItem = "Can't insert duplicate item";
// Printf-style format: the string argument comes first, then the integer position.
inline constexpr const char* SInvalidMask = "%s is invalid mask at (%d)";
inline constexpr const char* SRegTypeNotSupported = "This type isn't supported by WriteToRegistry";
} // namespace FoundationConsts
