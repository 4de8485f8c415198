/*
 * One templated scanner serves both integer types: ScanPrefix reads blanks, sign and hex mark, and
 * Scan adds digits under a bound chosen from base and sign; the public functions only return,
 * raise or replace its error position.
 */
#include "platform/classes/int_scan.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"

#include <limits>
#include <type_traits>

namespace {

int DigitValue(char C, unsigned Base)
{
    int d = -1;
    if (C >= '0' && C <= '9')
        d = C - '0';
    else if (C >= 'A' && C <= 'F')
        d = C - 'A' + 10;
    else if (C >= 'a' && C <= 'f')
        d = C - 'a' + 10;
    // A digit at or above the base counts as no digit, so "A" ends a decimal scan.
    return d >= 0 && static_cast<unsigned>(d) < Base ? d : -1;
}

struct Prefix {
    size_t next;  // first digit
    bool negative;
    bool hex;
};

Prefix ScanPrefix(std::string_view S)
{
    Prefix p{0, false, false};
    // Only spaces are skipped, and the sign comes before the hex mark, so "-$10" is -16.
    while (p.next < S.size() && S[p.next] == ' ')
        ++p.next;
    if (p.next < S.size() && (S[p.next] == '+' || S[p.next] == '-'))
        p.negative = S[p.next++] == '-';
    if (p.next < S.size() && S[p.next] == '$') {
        p.hex = true;
        ++p.next;
    } else if (p.next + 1 < S.size() && S[p.next] == '0' && (S[p.next + 1] == 'x' || S[p.next + 1] == 'X')) {
        p.hex = true;
        p.next += 2;
    }
    return p;
}

template <class T>
int Scan(std::string_view S, T& Value)
{
    using U = std::make_unsigned_t<T>;
    Value = 0;
    const Prefix p = ScanPrefix(S);
    const unsigned base = p.hex ? 16 : 10;
    const U limit = p.hex ? std::numeric_limits<U>::max()
                          : static_cast<U>(std::numeric_limits<T>::max()) + (p.negative ? 1 : 0);
    U magnitude = 0;
    size_t i = p.next;
    for (; i < S.size(); ++i) {
        const int d = DigitValue(S[i], base);
        if (d < 0)
            break;
        // Checked before multiplying: for Integer, 214748364 then "8" fails positive ((2147483647
        // - 8) / 10 is 214748363) but passes negative, giving the minimum.
        if (magnitude > (limit - static_cast<U>(d)) / base)
            return static_cast<int>(i) + 1;
        magnitude = magnitude * base + static_cast<U>(d);
    }
    // Stopping on any character, or finding no digit, fails at that place: "12a" gives 3, "$"
    // gives 2.
    if (i < S.size() || i == p.next)
        return static_cast<int>(i) + 1;
    // Modular conversion: hex keeps the bit pattern, "-2147483648" fits.
    Value = static_cast<T>(p.negative ? U{0} - magnitude : magnitude);
    return 0;
}

template <class T>
T Convert(std::string_view S)
{
    T value;
    if (Scan(S, value) != 0)
        throw EConvertError(Consts::SInvalidInteger, {S});
    return value;
}

} // namespace

int Val(std::string_view S, Integer& Value)
{
    return Scan(S, Value);
}

int Val(std::string_view S, Int64& Value)
{
    return Scan(S, Value);
}

Integer StrToInt(std::string_view S)
{
    return Convert<Integer>(S);
}

Int64 StrToInt64(std::string_view S)
{
    return Convert<Int64>(S);
}

Integer StrToIntDef(std::string_view S, Integer Default)
{
    Integer value;
    // Any failure, even a trailing blank, gives Default.
    return Scan(S, value) == 0 ? value : Default;
}

Int64 StrToInt64Def(std::string_view S, Int64 Default)
{
    Int64 value;
    return Scan(S, value) == 0 ? value : Default;
}

bool TryStrToInt(std::string_view S, Integer& Value)
{
    return Scan(S, Value) == 0;
}

bool TryStrToInt64(std::string_view S, Int64& Value)
{
    return Scan(S, Value) == 0;
}
