/*
 * Val first checks the text's shape with ScanShape, which finds leading blanks, the sign, the
 * integer digits, the fraction and the exponent, and returns an error position if the text is
 * malformed. A well-formed span, from the sign to the end, goes to std::from_chars. When that
 * reports out of range, TooLarge decides whether to fail or to read a signed zero. StrToFloat and
 * TryStrToFloat only turn Val's position into an exception or a bool.
 */
#include "platform/classes/real_scan.h"

#include "platform/classes/char_set.h"
#include "platform/classes/consts.h"
#include "platform/classes/exception.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The shape of a scanned number, as offsets into the text.
struct RealText {
    size_t start = 0;        // sign or first digit
    size_t intBegin = 0, intEnd = 0;
    size_t fracBegin = 0, fracEnd = 0;
    size_t end = 0;
    // Capped at 100000 so a long exponent cannot overflow int; any exponent that large is already
    // beyond a double's range either way.
    int exponent = 0;        // saturated; only its magnitude class matters
};

size_t SkipDigits(std::string_view S, size_t i)
{
    while (i < S.size() && IsAsciiDigit(S[i]))
        ++i;
    return i;
}

// Answers the error position, or 0 when S holds exactly one number.
int ScanShape(std::string_view S, RealText& t)
{
    size_t i = 0;
    // Only spaces count as leading blanks; tabs fail at their position.
    while (i < S.size() && S[i] == ' ')
        ++i;
    t.start = i;
    if (i < S.size() && (S[i] == '+' || S[i] == '-'))
        ++i;
    t.intBegin = i;
    t.intEnd = i = SkipDigits(S, i);
    t.fracBegin = t.fracEnd = i;
    if (i < S.size() && S[i] == '.') {
        t.fracBegin = ++i;
        t.fracEnd = i = SkipDigits(S, i);
    }
    // Neither integer nor fraction digits: "-" fails at 2, "." at 2.
    if (t.intEnd == t.intBegin && t.fracEnd == t.fracBegin)
        return static_cast<int>(i) + 1;
    if (i < S.size() && (S[i] == 'E' || S[i] == 'e')) {
        ++i;
        const bool negative = i < S.size() && S[i] == '-';
        if (i < S.size() && (S[i] == '+' || S[i] == '-'))
            ++i;
        const size_t digits = i;
        for (; i < S.size() && IsAsciiDigit(S[i]); ++i)
            t.exponent = std::min(t.exponent * 10 + (S[i] - '0'), 100000);
        // An exponent with no digits fails just past it: "1e" gives 3, "1e+" gives 4.
        if (i == digits)
            return static_cast<int>(i) + 1;
        if (negative)
            t.exponent = -t.exponent;
    }
    t.end = i;
    // Anything after the number, trailing blanks included, fails at its 1-based position: "
    // 1.5e3x" returns 7, the "x".
    return i < S.size() ? static_cast<int>(i) + 1 : 0;
}

// Whether a number out of a double's range is too large rather than too
// small: the decimal exponent of its first significant digit decides.
bool TooLarge(std::string_view S, const RealText& t)
{
    // The span excludes the sign. "123e306" gives 3 leading digits + 306 = 309 > 0, too large.
    // "0.001e-400" has no significant integer digit, so the fraction's first nonzero index 2 gives
    // -2 - 400 < 0, too small.
    const std::string_view whole = S.substr(t.intBegin, t.intEnd - t.intBegin);
    const size_t lead = whole.find_first_not_of('0');
    if (lead != std::string_view::npos)
        return static_cast<long>(whole.size() - lead) + t.exponent > 0;
    const std::string_view fraction = S.substr(t.fracBegin, t.fracEnd - t.fracBegin);
    return -static_cast<long>(fraction.find_first_not_of('0')) + t.exponent > 0;
}

} // namespace

int Val(std::string_view S, double& Value)
{
    // Cleared first so every error return leaves Value 0.
    Value = 0;
    RealText t;
    if (const int error = ScanShape(S, t))
        return error;
    std::string text(S.substr(t.start, t.end - t.start));
    // std::from_chars rejects a leading '+'. The text always holds a digit, so text[0] exists.
    if (text[0] == '+')
        text.erase(0, 1);
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        if (TooLarge(S, t))
            return static_cast<int>(t.end);
        // An underflow keeps its sign: "-1e-400" reads as -0.0.
        value = text[0] == '-' ? -0.0 : 0.0;
    }
    Value = value;
    return 0;
}

double StrToFloat(std::string_view S)
{
    double value;
    if (Val(S, value) != 0)
        throw EConvertError(Consts::SInvalidFloat, {S});
    return value;
}

bool TryStrToFloat(std::string_view S, double& Value)
{
    return Val(S, Value) == 0;
}
