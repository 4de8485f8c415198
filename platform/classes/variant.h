// The class library's tagged value: what option objects, the object-parameter
// registry and the property helpers pass around when the type is only known
// at run time. The type codes are the platform's, because messages show them
// ("($0001)") and stored data depends on them.
#pragma once

#include "platform/classes/currency.h"
#include "platform/classes/types.h"

#include <string>

using TVarType = Word;
inline constexpr TVarType varEmpty = 0x0000;
inline constexpr TVarType varNull = 0x0001;
inline constexpr TVarType varSmallint = 0x0002;
inline constexpr TVarType varInteger = 0x0003;
inline constexpr TVarType varSingle = 0x0004;
inline constexpr TVarType varDouble = 0x0005;
inline constexpr TVarType varCurrency = 0x0006;
inline constexpr TVarType varDate = 0x0007;
inline constexpr TVarType varOleStr = 0x0008;
inline constexpr TVarType varBoolean = 0x000B;
inline constexpr TVarType varByte = 0x0011;
inline constexpr TVarType varString = 0x0100;

class Variant {
public:
    // Unassigned (varEmpty).
    Variant() = default;
    Variant(Integer Value) : type(varInteger), ord(Value) {}
    Variant(bool Value) : type(varBoolean), ord(Value) {}
    Variant(double Value) : type(varDouble), real(Value) {}
    Variant(Currency Value) : type(varCurrency), ord(Value.Scaled) {}
    Variant(std::string Value) : type(varString), text(std::move(Value)) {}
    Variant(const char* Value) : Variant(std::string(Value)) {}

    static Variant Null();
    static Variant Smallint(std::int16_t Value);
    static Variant Byte(std::uint8_t Value);
    static Variant Single(float Value);
    static Variant Date(double Value);
    // A wide string; text stays 8-bit inside the program.
    static Variant OleStr(std::string Value);

    TVarType VarType() const { return type; }
    bool IsEmpty() const { return type == varEmpty; }
    bool IsNull() const { return type == varNull; }

    // Conversions as the platform casts: EVariantError "Could not convert
    // variant of type (Null) into type (Integer)" where none exists. True is
    // -1 as an integer; texts convert by the integer and float scanners.
    Integer AsInteger() const;
    double AsDouble() const;
    bool AsBoolean() const;
    Currency AsCurrency() const;
    std::string AsString() const;

    // Equal only when both the type and the value are.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    [[noreturn]] void CannotConvert(TVarType To) const;
    bool IsOrdinal() const;
    bool IsReal() const;
    bool IsText() const { return type == varString || type == varOleStr; }

    TVarType type = varEmpty;
    Int64 ord = 0;    // smallint, integer, byte, boolean, currency (scaled)
    double real = 0;  // single, double, date
    std::string text; // string, olestr
};

// A function, not a constant: a constant Variant would be destroyed at exit,
// and a plug-in registers no destructor with the C runtime.
inline Variant Unassigned() { return {}; }

inline TVarType VarType(const Variant& V) { return V.VarType(); }
inline bool VarIsNull(const Variant& V) { return V.IsNull(); }
inline bool VarIsEmpty(const Variant& V) { return V.IsEmpty(); }
// The text of V; "" for Null and Unassigned.
std::string VarToStr(const Variant& V);
// "Integer", "String", "Null"...; "$hhhh" for codes without a name.
std::string VarTypeAsText(TVarType Type);
