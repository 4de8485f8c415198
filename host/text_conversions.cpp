#include "host/text_conversions.h"

#include "platform/classes/float_text.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/real_scan.h"
#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"

#include <cmath>
#include <limits>

bool TextEqualsIgnoreCase(std::string_view A, std::string_view B)
{
    return SameText(A, B);
}

bool SameTrimmedText(std::string_view A, std::string_view B)
{
    return A == B || SameText(TrimmedView(A), TrimmedView(B));
}

namespace {

// Val's contract: 0 and the number, or the error position; the empty text
// counts as "0" here.
template <class T>
bool TryScan(std::string_view Text, T& Value)
{
    if (Text.empty()) {
        Value = 0;
        return true;
    }
    T number = 0;
    const int error = Val(Text, number);
    Value = error == 0 ? number : static_cast<T>(error);
    return error == 0;
}

// Narrowing a double beyond the single range is undefined; it saturates to
// an infinity, as the hardware's conversion does.
float ToSingle(double Value)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::isfinite(Value) && std::fabs(Value) > std::numeric_limits<float>::max())
        return Value > 0 ? infinity : -infinity;
    return static_cast<float>(Value);
}

} // namespace

bool TryTextToInt(std::string_view Text, Integer& Value)
{
    return TryScan(Text, Value);
}

bool TryTextToReal(std::string_view Text, double& Value)
{
    return TryScan(Text, Value);
}

std::string IntToText(Integer Value)
{
    return IntToStr(Value);
}

std::string RealToText(double Value)
{
    return FloatToFixed(ToSingle(Value), 2);
}
