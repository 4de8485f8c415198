// The reference prefix searches that ignore letter case are held to: ASCII
// letters folded by a loop of its own. A reference calling the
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
