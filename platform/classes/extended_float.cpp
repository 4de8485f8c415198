/*
 * Converts between double and the 10-byte extended layout: bytes 0–7 hold a 64-bit mantissa, low
 * byte first, whose top bit is an explicit integer bit, and bytes 8–9 hold a 15-bit exponent with
 * the sign in bit 15. Both directions work only on raw bits, using bit_cast, shifts and ldexp.
 * Double to extended is exact, because the extended mantissa and exponent range are wider.
 * Extended to double rounds once, in the final ldexp sum.
 */
#include "platform/classes/extended_float.h"

#include <bit>
#include <cmath>

namespace {

constexpr int ExtendedBias = 16383;
constexpr int DoubleBias = 1023;
// Double leaves the leading 1 implicit; the extended format stores it here, at the top of the
// mantissa.
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

TExtendedBytes Pack(bool Negative, std::uint16_t Exponent, std::uint64_t Mantissa)
{
    TExtendedBytes b{};
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<std::uint8_t>(Mantissa >> (8 * i));
    const std::uint16_t top = static_cast<std::uint16_t>(Exponent | (Negative ? 0x8000 : 0));
    b[8] = static_cast<std::uint8_t>(top);
    b[9] = static_cast<std::uint8_t>(top >> 8);
    return b;
}

} // namespace

TExtendedBytes DoubleToExtended(double Value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(Value);
    const bool negative = bits >> 63;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) // infinity keeps only the integer bit, NaN its payload too
        return Pack(negative, 0x7FFF, IntegerBit | (fraction << 11));
    if (exponent == 0 && fraction == 0)
        return Pack(negative, 0, 0);
    if (exponent == 0) { // subnormal: normalise, the extended range holds it
        // Moves the top set bit up to bit 52, where a normal double's implicit bit would be. For
        // the smallest subnormal (fraction 1): shift = 63 - 11 = 52, and e = 1 - 1023 - 52 + 16383
        // = 15309.
        const int shift = std::countl_zero(fraction) - 11;
        fraction <<= shift;
        const int e = 1 - DoubleBias - shift + ExtendedBias;
        return Pack(negative, static_cast<std::uint16_t>(e), (fraction << 11) | IntegerBit);
    }
    // Rebiases the exponent, e.g. 1.0: 1023 - 1023 + 16383 = 16383. The 52 fraction bits shift
    // left by 11 to sit just under the integer bit.
    const int e = exponent - DoubleBias + ExtendedBias;
    return Pack(negative, static_cast<std::uint16_t>(e), IntegerBit | (fraction << 11));
}

bool FitsSingle(double Value)
{
    return std::isfinite(Value) && std::fabs(Value) < 0x1.ffffffp127;
}

double ExtendedToDouble(const TExtendedBytes& Bytes)
{
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | Bytes[i];
    const std::uint16_t top = static_cast<std::uint16_t>(Bytes[8] | (Bytes[9] << 8));
    const bool negative = top & 0x8000;
    const int exponent = top & 0x7FFF;
    double magnitude;
    if (exponent == 0x7FFF)
        magnitude = (mantissa << 1) == 0 ? HUGE_VAL : std::nan("");
    else {
        // Split the 64-bit mantissa so that no bit is lost before scaling.
        const double high = static_cast<double>(mantissa >> 11);
        const double low = static_cast<double>(mantissa & 0x7FF);
        // The value is mantissa * 2^(exponent - 16383 - 63). For 1.0, scale is -63, high is 2^52,
        // and ldexp(2^52, -52) gives 1; low is 0.
        const int scale = exponent - ExtendedBias - 63;
        magnitude = std::ldexp(high, scale + 11) + std::ldexp(low, scale);
    }
    return negative ? -magnitude : magnitude;
}
