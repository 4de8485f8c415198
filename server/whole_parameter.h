// A path carried in a parameter string is read whole: cut at 255 characters
// it would name another file.
#pragma once

#include "host/parameter_list.h"

#include <string>
#include <string_view>

// The trimmed value of the first item of that name; false when absent.
bool GetWholeParameterValue(const TParameterList& List, std::string_view Name, std::string& Value);
