/*
 * Decides whether a run of URL characters is a hyperlink: either it starts with a web prefix in
 * any case, or it looks like an e-mail address.
 */
#include "foundation/hyperlink.h"

#include "platform/classes/text_case.h"

#include <algorithm>

bool IsUrlStartChar(unsigned char C)
{
    return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
}

bool IsUrlChar(unsigned char C)
{
    return IsUrlStartChar(C) || std::string_view("-./:=?@~").find(char(C)) != std::string_view::npos;
}

namespace {

bool StartsWithText(std::string_view S, std::string_view Prefix)
{
    return S.size() >= Prefix.size() && SameText(S.substr(0, Prefix.size()), Prefix);
}

} // namespace

bool IsURLPrefix(std::string_view S)
{
    for (std::string_view prefix : {"WWW.", "HTTP://", "GOPHER://", "FTP://"})
        if (StartsWithText(S, prefix))
            return true;
    return false;
}

bool IsEmailAddress(std::string_view S)
{
    if (StartsWithText(S, "MAILTO:"))
        return true;
    if (std::count(S.begin(), S.end(), '@') != 1)
        return false;
    const auto at = S.find('@');
    const auto dot = S.rfind('.');
    return dot != std::string_view::npos && dot > at && at + 1 < S.size() &&
           IsUrlStartChar(static_cast<unsigned char>(S[at + 1]));
}

bool IsHyperlink(std::string_view Candidate)
{
    return IsURLPrefix(Candidate) || IsEmailAddress(Candidate);
}
