// Number rules the system's arithmetic relies on.
#pragma once

#include "platform/classes/types.h"

#include <algorithm>

// Number * Numerator / Denominator with a 64-bit product, rounded to the
// nearest integer with halves away from zero (for negative results too).
// A zero Denominator or a result outside 32 bits answers -1, as the platform's
// MulDiv does, instead of trapping.
Integer MulDiv(Integer Number, Integer Numerator, Integer Denominator);

// A 64-bit sum or product brought back into Integer, held at +-MaxInt so that
// it never meets the MaxInt sentinels from the wrong side.
inline Integer Saturated(Int64 Value)
{
    return static_cast<Integer>(std::clamp<Int64>(Value, -MaxInt, MaxInt));
}

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4). EInvalidOp for a value that is not finite or does not fit.
Int64 Round(double Value);
