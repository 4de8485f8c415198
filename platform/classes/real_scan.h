// Real numbers from text, with "." as the decimal separator whatever the
// process locale: leading blanks, an optional sign, digits with an optional
// fraction (at least one digit in all), an optional exponent "E" or "e" with
// an optional sign and at least one digit. Errors are positioned as the
// integer scanner's are (int_scan.h); a value too large for a double fails at
// its last character, one too small to represent reads as zero.
#pragma once

#include <string_view>

// 0 on success with Value set; else the 1-based error position, Value 0.
int Val(std::string_view S, double& Value);

// EConvertError "'<S>' is not a valid floating point value" on any error.
double StrToFloat(std::string_view S);
bool TryStrToFloat(std::string_view S, double& Value);
