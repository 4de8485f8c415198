// The foundation's message texts.
#pragma once

namespace FoundationConsts {
inline constexpr const char* SDuplicateItem = "Can't insert duplicate item";
} // namespace FoundationConsts
