// The foundation's message texts.
#pragma once

namespace FoundationConsts {
inline constexpr const char* SDuplicateItem = "Can't insert duplicate item";
inline constexpr const char* SInvalidMask = "%s is invalid mask at (%d)";
} // namespace FoundationConsts
