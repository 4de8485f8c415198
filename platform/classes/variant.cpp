/*
 * Implements the Variant's named constructors and its conversions. Each factory builds through a
 * public constructor to fill the right field (ord, real or text) and then overwrites the type
 * code, so one field layout serves several types. The conversions branch on the type code:
 * ordinals and Boolean read ord, reals read real, and text goes through the integer and float
 * scanners. A case with no conversion ends in CannotConvert's EVariantError.
 */
#include "platform/classes/variant.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/float_text.h"
#include "platform/classes/format.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/real_scan.h"
#include "platform/classes/text_case.h"

#include "platform/system/date_time.h"

#include <cmath>

namespace {

// The date alone at midnight, the time alone on day 0, else both.
std::string DateTimeText(double Value)
{
    // trunc goes toward zero. So 45000.0 shows only the date, 0.25 only the time, and 45000.5
    // both.
    const double day = std::trunc(Value);
    if (Value == day)
        return DateToStr(Value);
    if (day == 0)
        return TimeToStr(Value);
    return DateToStr(Value) + " " + TimeToStr(Value);
}

} // namespace

Variant Variant::Null()
{
    Variant v;
    v.type = varNull;
    return v;
}

Variant Variant::Smallint(std::int16_t Value)
{
    // The brace form widens int16 to Integer without narrowing, then the type code is replaced.
    Variant v(Integer{Value});
    v.type = varSmallint;
    return v;
}

Variant Variant::Byte(std::uint8_t Value)
{
    Variant v(Integer{Value});
    v.type = varByte;
    return v;
}

Variant Variant::Single(float Value)
{
    Variant v(static_cast<double>(Value));
    v.type = varSingle;
    return v;
}

Variant Variant::Date(double Value)
{
    Variant v(Value);
    v.type = varDate;
    return v;
}

Variant Variant::OleStr(std::string Value)
{
    Variant v(std::move(Value));
    v.type = varOleStr;
    return v;
}

bool Variant::IsOrdinal() const
{
    return type == varSmallint || type == varInteger || type == varByte || type == varBoolean;
}

bool Variant::IsReal() const
{
    return type == varSingle || type == varDouble || type == varDate;
}

void Variant::CannotConvert(TVarType To) const
{
    throw EVariantError(Format(Consts::SVarTypeCouldNotConvert, {VarTypeAsText(type), VarTypeAsText(To)}));
}

Integer Variant::AsInteger() const
{
    if (type == varEmpty)
        return 0;
    // True is stored as 1 by the bool constructor but converts to -1.
    if (type == varBoolean)
        return ord ? -1 : 0;
    if (IsOrdinal())
        return static_cast<Integer>(ord);
    double value = 0;
    if (IsReal())
        value = real;
    else if (type == varCurrency)
        value = Currency{ord}.ToDouble();
    else if (IsText()) {
        Integer parsed = 0;
        // Integer text is tried first so that "12" is exact. Float text is rounded afterwards:
        // "2.5" gives 2 and "3.5" gives 4.
        if (TryStrToInt(text, parsed))
            return parsed;
        if (!TryStrToFloat(text, value))
            CannotConvert(varInteger);
    } else
        CannotConvert(varInteger);
    const double rounded = std::nearbyint(value); // banker's rounding
    // The negated range test also refuses NaN, which fails both comparisons.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        CannotConvert(varInteger);
    return static_cast<Integer>(rounded);
}

double Variant::AsDouble() const
{
    if (type == varEmpty)
        return 0;
    if (type == varBoolean)
        return ord ? -1 : 0;
    if (IsOrdinal())
        return static_cast<double>(ord);
    if (IsReal())
        return real;
    if (type == varCurrency)
        return Currency{ord}.ToDouble();
    double value = 0;
    if (!IsText() || !TryStrToFloat(text, value))
        CannotConvert(varDouble);
    return value;
}

bool Variant::AsBoolean() const
{
    // "True" and "False" are matched ignoring case before any numeric reading. Other text such as
    // "0" or "1.5" goes through AsDouble.
    if (IsText()) {
        if (SameText(text, "True"))
            return true;
        if (SameText(text, "False"))
            return false;
    }
    // Null is refused here so the message names Boolean; AsDouble would raise the same error
    // naming Double.
    if (type == varNull)
        CannotConvert(varBoolean);
    return AsDouble() != 0;
}

Currency Variant::AsCurrency() const
{
    // Currency keeps its scaled value directly instead of passing through double.
    if (type == varCurrency)
        return Currency{ord};
    return Currency::FromDouble(AsDouble());
}

std::string Variant::AsString() const
{
    switch (type) {
    case varEmpty:
        return {};
    case varBoolean:
        return ord ? "True" : "False";
    case varSingle:
        // The numbers are significant digits: 7 for single, 15 for double and 19 for currency.
        return FloatToGeneral(real, 7);
    case varDouble:
        return FloatToGeneral(real, 15);
    case varDate:
        return DateTimeText(real);
    case varCurrency:
        return FloatToGeneral(Currency{ord}.ToDouble(), 19);
    case varString:
    case varOleStr:
        return text;
    default:
        // Smallint, Integer and Byte come out as decimal. Null and unknown codes raise.
        if (IsOrdinal())
            return std::to_string(ord);
        CannotConvert(varString);
    }
}

bool operator==(const Variant& a, const Variant& b)
{
    // The type is compared first, so Integer 1 and Double 1.0 differ. Fields a type does not use
    // keep their defaults, so comparing all three is exact.
    if (a.type != b.type)
        return false;
    // NaN counts as equal to NaN, so a Variant holding NaN equals a copy of itself.
    return a.ord == b.ord && a.text == b.text &&
           (a.real == b.real || (std::isnan(a.real) && std::isnan(b.real)));
}

std::string VarToStr(const Variant& V)
{
    return V.IsNull() ? std::string() : V.AsString();
}

std::string VarTypeAsText(TVarType Type)
{
    switch (Type) {
    case varEmpty: return "Empty";
    case varNull: return "Null";
    case varSmallint: return "Smallint";
    case varInteger: return "Integer";
    case varSingle: return "Single";
    case varDouble: return "Double";
    case varCurrency: return "Currency";
    case varDate: return "Date";
    case varOleStr: return "OleStr";
    case varBoolean: return "Boolean";
    case varByte: return "Byte";
    case varString: return "String";
    // Codes without a name are shown as four hex digits, so 0x0014 gives "$0014".
    default: return Format("$%.4x", {Type});
    }
}
