// Ordering of version texts such as "4.11 build 7".
#pragma once

#include <string_view>

// -1, 0 or 1. Blanks are dropped, then the texts are compared run by run:
// runs of digits as numbers (aligned on their last eight digits), runs of
// other characters by byte; texts equal run by run fall back to byte order
// of the blank-free texts, which answers -1 when those are identical too.
// Only identical inputs answer 0.
int CompareVersionStrings(std::string_view A, std::string_view B);
