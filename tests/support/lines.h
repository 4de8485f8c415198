// The lines of a string list as a vector, for comparing with expected rows.
#pragma once

#include "platform/classes/strings.h"

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

inline Lines LinesOf(const TStrings& S)
{
    Lines v;
    for (Integer i = 0; i < S.GetCount(); ++i)
        v.push_back(S.Get(i));
    return v;
}
