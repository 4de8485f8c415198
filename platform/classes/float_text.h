// Floating-point numbers as text, with "." as the decimal separator whatever
// the process locale.
#pragma once

#include <string>

// Up to Precision significant digits, no trailing zeros; exponent form
// ("1.5E20", "1E-5") for very large or very small magnitudes.
std::string FloatToGeneral(double Value, int Precision = 15);
// Exactly Decimals digits after the point, rounded on the exact binary value
// with halves away from zero; Thousands groups with ",".
std::string FloatToFixed(double Value, int Decimals, bool Thousands = false);
// "d.dddE+ddd" with Precision significant digits.
std::string FloatToExponent(double Value, int Precision);
