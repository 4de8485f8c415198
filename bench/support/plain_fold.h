// The references searches and sorts that ignore letter case are held to:
// ASCII letters folded by loops of their own. A reference calling the
// library's comparison that the measured work calls would slow with it and
// hide its slowdown. The texts these compare are ASCII, where the fold
// agrees with the code page's.
#pragma once

#include <algorithm>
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

// A before B, folded letters compared as unsigned bytes, a prefix first.
inline bool PlainLessIgnoringCase(std::string_view A, std::string_view B)
{
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
        return static_cast<unsigned char>(PlainUp(X)) < static_cast<unsigned char>(PlainUp(Y));
    });
}

inline bool PlainSameIgnoringCase(std::string_view A, std::string_view B)
{
    return A.size() == B.size() && PlainStartsIgnoringCase(A, B);
}
