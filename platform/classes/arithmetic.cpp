/*
 * Integer scaling and rounding done in 64-bit and double arithmetic: MulDiv rounds its quotient
 * with halves away from zero, Round rounds halves to even, and each rejects a result that does not
 * fit.
 */
#include "platform/classes/arithmetic.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"

#include <cmath>
#include <limits>

Integer MulDiv(Integer Number, Integer Numerator, Integer Denominator)
{
    if (Denominator == 0)
        return -1;
    const Int64 product = Int64{Number} * Numerator;
    // Division truncates toward zero. For example, 5 * 3 / -2 gives a product of 15, a quotient of
    // -7 and a remainder of 1; because 2 >= 2 and the signs differ, the result becomes -8.
    Int64 quotient = product / Denominator;
    const Int64 remainder = product % Denominator;
    // |remainder| < |Denominator| <= 2^31, so doubling it cannot overflow.
    if (2 * std::abs(remainder) >= std::abs(Int64{Denominator}))
        quotient += (product < 0) == (Denominator < 0) ? 1 : -1;
    if (quotient < std::numeric_limits<Integer>::min() || quotient > std::numeric_limits<Integer>::max())
        return -1;
    return static_cast<Integer>(quotient);
}

Int64 Round(double Value)
{
    // 2^63 is exact as a double; anything from there up does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(Value) || Value >= limit || Value < -limit)
        throw EInvalidOp(Consts::SInvalidOp);
    // Example: -2.5 has floor -3 and fraction 0.5, and -3 is odd, so the result is -2.
    double whole = std::floor(Value);
    const double fraction = Value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    if (whole >= limit)
        throw EInvalidOp(Consts::SInvalidOp);
    return static_cast<Int64>(whole);
}
