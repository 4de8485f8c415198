/*
 * Formats doubles through std::to_chars, which ignores the process locale, then reshapes its
 * output. General form writes "E" with no plus sign or leading exponent zeros. Exponent form pads
 * the exponent to three signed digits. Fixed form rounds halves away from zero by working on the
 * digit string itself. Every form writes non-finite values as "NAN", "INF" or "-INF".
 */
#include "platform/classes/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::string Chars(double v, std::chars_format fmt, int precision)
{
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
    return std::string(buf, r.ptr);
}

// Fixed notation rounded on the exact binary value with halves away from
// zero (0.125 -> "0.13"), as the platform rounds; to_chars alone would round
// an exact half to even. 1100 digits hold every double's exact expansion.
std::string FixedHalfAway(double v, int decimals)
{
    constexpr int exactDigits = 1100;
    decimals = std::max(decimals, 0);
    // At 1100 or more decimals the expansion is already exact, so no rounding is needed.
    if (decimals >= exactDigits)
        return Chars(v, std::chars_format::fixed, decimals);
    char buf[1500];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, exactDigits);
    std::string s(buf, r.ptr);
    const size_t point = s.find('.');
    const size_t keep = decimals > 0 ? point + 1 + static_cast<size_t>(decimals) : point;
    // The first dropped digit decides the rounding, and an exact half such as 0.125 to 2 decimals
    // has '5' there, so it rounds up.
    const bool up = s[point + 1 + static_cast<size_t>(decimals)] >= '5';
    s.resize(keep);
    if (!up)
        return s;
    // Carries leftwards, skipping the point and stopping at the sign. With every digit a 9, a "1"
    // is prefixed: "9.99" to 1 decimal goes "9.9" → "0.0" → "10.0".
    size_t i = s.size();
    while (i-- > 0) {
        if (s[i] == '.')
            continue;
        if (s[i] == '-')
            break;
        if (s[i] != '9') {
            ++s[i];
            return s;
        }
        s[i] = '0';
    }
    s.insert(s[0] == '-' ? 1 : 0, "1");
    return s;
}

std::string NonFinite(double v)
{
    if (std::isnan(v))
        return "NAN";
    return v < 0 ? "-INF" : "INF";
}

// "1.5e+20" -> "1.5E20", "1e-05" -> "1E-5".
std::string ShortExponent(std::string s)
{
    const size_t e = s.find('e');
    if (e == std::string::npos)
        return s;
    std::string mantissa = s.substr(0, e);
    std::string exponent = s.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        if (exponent[0] == '-')
            sign = "-";
        exponent.erase(0, 1);
    }
    // Leading exponent zeros are stripped, and an all-zero exponent keeps one "0": "1e+00" becomes
    // "1E0".
    exponent.erase(0, exponent.find_first_not_of('0'));
    if (exponent.empty())
        exponent = "0";
    return mantissa + "E" + sign + exponent;
}

} // namespace

std::string FloatToGeneral(double Value, int Precision)
{
    if (!std::isfinite(Value))
        return NonFinite(Value);
    if (Value == 0)
        return "0";
    return ShortExponent(Chars(Value, std::chars_format::general, Precision));
}

std::string FloatToFixed(double Value, int Decimals, bool Thousands)
{
    if (!std::isfinite(Value))
        return NonFinite(Value);
    std::string s = FixedHalfAway(Value, Decimals);
    // A result made only of zeros loses its minus sign, so -0.001 to 2 decimals gives "0.00".
    if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos)
        if (s[0] == '-')
            s.erase(0, 1);
    if (Thousands) {
        const size_t start = s[0] == '-' ? 1 : 0;
        size_t point = s.find('.');
        if (point == std::string::npos)
            point = s.size();
        // Inserts commas from the point leftwards, skipping any sign: "1234567.5" → "1234,567.5" →
        // "1,234,567.5".
        for (size_t i = point; i > start + 3; i -= 3)
            s.insert(i - 3, ",");
    }
    return s;
}

std::string FloatToExponent(double Value, int Precision)
{
    if (!std::isfinite(Value))
        return NonFinite(Value);
    // Precision significant digits means one digit before the point and Precision - 1 after it.
    std::string s = Chars(Value, std::chars_format::scientific, Precision > 0 ? Precision - 1 : 0);
    const size_t e = s.find('e');
    // The exponent's sign is kept and its digits are padded to three, so 1.5e+20 becomes
    // "1.5E+020".
    std::string exponent = s.substr(e + 2);
    while (exponent.size() < 3)
        exponent.insert(0, "0");
    return s.substr(0, e) + "E" + s[e + 1] + exponent;
}
