// The URL pass over a parsed line: runs of address characters that form a
// web or e-mail address take the URL style.
#pragma once

#include "platform/classes/types.h"

#include <string_view>
#include <vector>

constexpr Byte UrlStyle = 12;

struct TUrlRun {
    Integer Start = 0; // character index, from 0
    Integer Length = 0;
    friend bool operator==(const TUrlRun&, const TUrlRun&) = default;
};

std::vector<TUrlRun> FindUrls(std::string_view Text);
