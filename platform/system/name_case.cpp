/*
 * Compares and orders names ignoring ASCII case, and trims blanks from string views.
 */
#include "platform/system/name_case.h"

#include <algorithm>

namespace pfsys {
unsigned char FoldAscii(char C)
{
    const auto U = static_cast<unsigned char>(C);
    // Only a to z are folded, to upper case; every other byte, including those from 0x80 up,
    // compares unchanged.
    return U >= 'a' && U <= 'z' ? static_cast<unsigned char>(U - 32) : U;
}

bool SameName(std::string_view A, std::string_view B)
{
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(),
                                              [](char X, char Y) { return FoldAscii(X) == FoldAscii(Y); });
}

bool NameLess::operator()(std::string_view A, std::string_view B) const
{
    // Folds exactly as SameName does, so two names that SameName calls equal are neither less than
    // the other.
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(),
                                        [](char X, char Y) { return FoldAscii(X) < FoldAscii(Y); });
}

std::string_view TrimBlanks(std::string_view S)
{
    // Space and every control byte count as blank; the result is a view into S's characters.
    const auto Blank = [](char C) { return static_cast<unsigned char>(C) <= 0x20; };
    while (!S.empty() && Blank(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && Blank(S.back()))
        S.remove_suffix(1);
    return S;
}

} // namespace pfsys
