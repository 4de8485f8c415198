// The reference prefix searches, sorts and comparisons that ignore letter
// case are held to: ASCII letters folded by a loop of its own. A reference calling the
// library's comparison that the measured work calls would slow with it and
// hide its slowdown. The texts these compare are ASCII, where the fold
// agrees with the code page's.
#pragma once

#include <cstddef>
#include <string_view>

inline char PlainUp(char C)
{
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

inline bool PlainStartsIgnoringCase(std::string_view Text, std::string_view Prefix)
{
    if (Text.size() < Prefix.size())
        return false;
    for (std::size_t i = 0; i < Prefix.size(); ++i)
        if (PlainUp(Text[i]) != PlainUp(Prefix[i]))
            return false;
    return true;
}

// Below zero, zero or above zero as A sorts before, with or after B, letter
// case ignored.
inline int PlainCompareIgnoringCase(std::string_view A, std::string_view B)
{
    const std::size_t n = A.size() < B.size() ? A.size() : B.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char a = static_cast<unsigned char>(PlainUp(A[i])), b = static_cast<unsigned char>(PlainUp(B[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}
