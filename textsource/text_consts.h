// The text source's message texts.
#pragma once

namespace TextConsts {
inline constexpr const char* SInvalidTabRack = "Invalid Tab Rack";
} // namespace TextConsts
