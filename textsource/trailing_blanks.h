// Loading cuts only blanks (space and tab) from line ends: any other byte,
// NUL and control characters included, belongs to the file and must come
// back when it is saved.
#pragma once

#include <string_view>

// A loop, not find_last_not_of: the cursor leaving a line asks this of it,
// and most lines end in a character that is no blank.
inline std::size_t LengthWithoutTrailingBlanks(std::string_view S)
{
    std::size_t n = S.size();
    while (n > 0 && (S[n - 1] == ' ' || S[n - 1] == '\t'))
        --n;
    return n;
}
