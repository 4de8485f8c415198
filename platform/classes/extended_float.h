// The 10-byte x87 extended format in which the binary component stream keeps
// floating-point property values, converted to and from double without
// relying on the compiler's long double.
#pragma once

#include <array>
#include <cstdint>

using TExtendedBytes = std::array<std::uint8_t, 10>;

TExtendedBytes DoubleToExtended(double Value);
// Out-of-range magnitudes become infinities or zeros, as a cast would.
double ExtendedToDouble(const TExtendedBytes& Bytes);

// Finite and rounding to a finite single: below the midpoint between the
// largest single and 2^128, so the largest single's written form
// (3.40282346638529E38) still fits.
bool FitsSingle(double Value);
