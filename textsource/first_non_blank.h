// The 1-based index of the first character of S that is not a blank, or
// length + 1 when there is none: where the indentation of a line ends.
#pragma once

#include "platform/classes/types.h"

#include <string_view>

inline Integer FirstNonBlank(std::string_view S)
{
    const std::size_t at = S.find_first_not_of(' ');
    return at == std::string_view::npos ? Integer(S.size()) + 1 : Integer(at) + 1;
}
