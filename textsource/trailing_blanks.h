// Loading cuts only blanks (space and tab) from line ends: any other byte,
// NUL and control characters included, belongs to the file and must come
// back when it is saved.
#pragma once

#include <string_view>

inline std::size_t LengthWithoutTrailingBlanks(std::string_view S)
{
    const std::size_t last = S.find_last_not_of(" \t");
    return last == std::string_view::npos ? 0 : last + 1;
}
