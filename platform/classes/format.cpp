/*
 * Expands a printf-style pattern against a typed argument list. Format walks the pattern and
 * copies plain characters through. For each %, it reads an optional "-", a width and a precision
 * into a Spec, then the type letter, and hands the next argument to IntegerText, FloatText or the
 * %s and %p cases. Arguments are taken strictly left to right, and a "*" width or precision takes
 * one before the value does. Any missing argument, kind mismatch or unknown letter ends in
 * Invalid, which throws EConvertError. Space padding to the width comes last.
 */
#include "platform/classes/format.h"

#include "platform/classes/exception.h"
#include "platform/classes/float_text.h"

#include <charconv>
#include <vector>

namespace {

// -1 in Width or Precision means none was written; Type is held lower-case.
struct Spec {
    bool Left = false;
    int Width = -1;
    int Precision = -1;
    char Type = 0;
};

[[noreturn]] void Invalid(std::string_view pattern)
{
    throw EConvertError("Format '" + std::string(pattern) + "' invalid or incompatible with argument");
}

// Upper-cases the letters to_chars writes, so 255 in base 16 gives "FF"; 32 characters hold any
// 64-bit value in base 10 or 16.
std::string Digits(std::uint64_t v, int base)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, base);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 0x20);
    return s;
}

std::string IntegerText(const FormatArg& a, const Spec& spec, std::string_view pattern)
{
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (a.kind == FormatArg::Kind::Int) {
        negative = a.i < 0;
        // Negating through the unsigned type keeps INT64_MIN in range: its magnitude 2^63 fits in
        // uint64, where -a.i would overflow.
        magnitude = negative ? 0 - static_cast<std::uint64_t>(a.i) : static_cast<std::uint64_t>(a.i);
    } else if (a.kind == FormatArg::Kind::UInt) {
        magnitude = a.u;
    } else {
        Invalid(pattern);
    }
    if (spec.Type == 'u' && negative) {
        // %u shows the 32-bit pattern of a negative value, as the platform does.
        magnitude = static_cast<std::uint32_t>(static_cast<std::int32_t>(a.i));
        negative = false;
    }
    // For %x, a negative value within 32-bit range shows as 32 bits (-1 gives FFFFFFFF), and a
    // smaller one shows all 64 bits of its two's complement.
    if (spec.Type == 'x' && negative) {
        magnitude = a.i >= INT32_MIN ? static_cast<std::uint32_t>(static_cast<std::int32_t>(a.i))
                                     : static_cast<std::uint64_t>(a.i);
        negative = false;
    }
    std::string digits = Digits(magnitude, spec.Type == 'x' ? 16 : 10);
    // Zeros are added before the sign goes on, so %.4d of -7 gives "-0007".
    if (spec.Precision > static_cast<int>(digits.size()))
        digits.insert(0, spec.Precision - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string FloatText(const FormatArg& a, const Spec& spec, std::string_view pattern)
{
    double v;
    if (a.kind == FormatArg::Kind::Float)
        v = a.f;
    else if (a.kind == FormatArg::Kind::Int)
        v = static_cast<double>(a.i);
    else if (a.kind == FormatArg::Kind::UInt)
        v = static_cast<double>(a.u);
    else
        Invalid(pattern);
    switch (spec.Type) {
    // f, n and m default to 2 decimals, e and g to 15 digits; n and m pass true as the third
    // argument, where f passes false.
    case 'f': return FloatToFixed(v, spec.Precision < 0 ? 2 : spec.Precision, false);
    case 'n': return FloatToFixed(v, spec.Precision < 0 ? 2 : spec.Precision, true);
    case 'm': return FloatToFixed(v, spec.Precision < 0 ? 2 : spec.Precision, true);
    case 'e': return FloatToExponent(v, spec.Precision < 0 ? 15 : spec.Precision);
    default: return FloatToGeneral(v, spec.Precision < 0 ? 15 : spec.Precision);
    }
}

} // namespace

std::string Format(std::string_view Pattern, std::initializer_list<FormatArg> Args)
{
    std::vector<const FormatArg*> args;
    for (const FormatArg& a : Args)
        args.push_back(&a);
    size_t next = 0;
    // Throws rather than reading past the list, so a pattern with more specifiers than arguments
    // is rejected.
    auto take = [&]() -> const FormatArg& {
        if (next >= args.size())
            Invalid(Pattern);
        return *args[next++];
    };
    auto number = [&](size_t& p) -> int {
        if (p < Pattern.size() && Pattern[p] == '*') {
            ++p;
            const FormatArg& a = take();
            if (a.kind != FormatArg::Kind::Int && a.kind != FormatArg::Kind::UInt)
                Invalid(Pattern);
            return static_cast<int>(a.kind == FormatArg::Kind::Int ? a.i : static_cast<std::int64_t>(a.u));
        }
        int n = 0;
        bool any = false;
        while (p < Pattern.size() && Pattern[p] >= '0' && Pattern[p] <= '9') {
            n = n * 10 + (Pattern[p++] - '0');
            any = true;
            // The cap keeps n from overflowing int and the padding from growing without bound.
            if (n > 100000)
                Invalid(Pattern);
        }
        return any ? n : -1;
    };

    std::string out;
    for (size_t p = 0; p < Pattern.size();) {
        const char c = Pattern[p++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (p < Pattern.size() && Pattern[p] == '%') {
            out += '%';
            ++p;
            continue;
        }
        Spec spec;
        if (p < Pattern.size() && Pattern[p] == '-') {
            spec.Left = true;
            ++p;
        }
        spec.Width = number(p);
        if (p < Pattern.size() && Pattern[p] == '.') {
            ++p;
            spec.Precision = number(p);
            // A bare "." with no digits means precision 0.
            if (spec.Precision < 0)
                spec.Precision = 0;
        }
        if (p >= Pattern.size())
            Invalid(Pattern);
        spec.Type = Pattern[p++];
        // Type letters ignore case: %D is handled as %d.
        if (spec.Type >= 'A' && spec.Type <= 'Z')
            spec.Type = static_cast<char>(spec.Type + 0x20);
        const FormatArg& a = take();
        std::string field;
        switch (spec.Type) {
        case 'd':
        case 'u':
        case 'x': field = IntegerText(a, spec, Pattern); break;
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': field = FloatText(a, spec, Pattern); break;
        case 's':
            if (a.kind != FormatArg::Kind::Text)
                Invalid(Pattern);
            field = spec.Precision >= 0 && static_cast<size_t>(spec.Precision) < a.text.size()
                        ? a.text.substr(0, spec.Precision)
                        : a.text;
            break;
        case 'p':
            if (a.kind != FormatArg::Kind::Pointer)
                Invalid(Pattern);
            field = Digits(a.u, 16);
            // Zero-fills the pointer to at least 16 hex digits.
            field.insert(0, field.size() < 16 ? 16 - field.size() : 0, '0');
            break;
        default: Invalid(Pattern);
        }
        if (spec.Width > static_cast<int>(field.size()))
            field.insert(spec.Left ? field.size() : 0, spec.Width - field.size(), ' ');
        out += field;
    }
    return out;
}
