// A set of bit flags named by an enumeration whose values are the bits, so
// that a set is never confused with a plain integer.
#pragma once

#include <type_traits>

template <class E>
class TFlagSet {
public:
    using Bits = std::underlying_type_t<E>;

    constexpr TFlagSet() = default;
    constexpr TFlagSet(E Flag) : Value(static_cast<Bits>(Flag)) {}
    static constexpr TFlagSet FromBits(Bits B)
    {
        TFlagSet s;
        s.Value = B;
        return s;
    }

    constexpr Bits ToBits() const { return Value; }
    constexpr bool Contains(E Flag) const { return (Value & static_cast<Bits>(Flag)) != 0; }
    constexpr bool Empty() const { return Value == 0; }
    constexpr TFlagSet& Include(TFlagSet Other) { Value |= Other.Value; return *this; }
    constexpr TFlagSet& Exclude(TFlagSet Other) { Value &= static_cast<Bits>(~Other.Value); return *this; }
    constexpr TFlagSet& Set(E Flag, bool On) { return On ? Include(Flag) : Exclude(Flag); }

    friend constexpr TFlagSet operator|(TFlagSet A, TFlagSet B) { return A.Include(B); }
    friend constexpr TFlagSet operator&(TFlagSet A, TFlagSet B) { return FromBits(A.Value & B.Value); }
    friend constexpr TFlagSet operator-(TFlagSet A, TFlagSet B) { return A.Exclude(B); }
    friend constexpr bool operator==(TFlagSet, TFlagSet) = default;

private:
    Bits Value = 0;
};
