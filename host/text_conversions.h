// The small text and number conversions every part of a plug-in shares.
// Numbers read and write with "." as the decimal separator whatever the
// process locale.
#pragma once

#include "platform/classes/types.h"

#include <string>
#include <string_view>

// Equal ignoring the case of a-z only.
bool TextEqualsIgnoreCase(std::string_view A, std::string_view B);
// Identical, or equal ignoring the case of a-z once both lose the bytes
// <= 0x20 at their ends.
bool SameTrimmedText(std::string_view A, std::string_view B);

// The platform's scanner, with the empty text read as 0. On failure Value
// is the 1-based position of the first offending character ("12a" gives 3).
bool TryTextToInt(std::string_view Text, Integer& Value);
bool TryTextToReal(std::string_view Text, double& Value);

std::string IntToText(Integer Value);
// The value as the single-precision number it is stored as, with exactly
// two decimals: 2.675 gives "2.67" because its single lies just below.
std::string RealToText(double Value);
