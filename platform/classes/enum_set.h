// A set of enumeration values, as the class library's set properties are
// (font styles, replace flags, options): at most 32 members, stored as one
// bit per ordinal so that the set streams as a plain number.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

template <class E>
    requires std::is_enum_v<E>
class TEnumSet {
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> Members)
    {
        for (E m : Members)
            Include(m);
    }

    static constexpr TEnumSet FromBits(std::uint32_t Bits)
    {
        TEnumSet s;
        s.bits = Bits;
        return s;
    }
    constexpr std::uint32_t Bits() const { return bits; }

    constexpr bool Contains(E Member) const { return (bits & Bit(Member)) != 0; }
    constexpr bool Empty() const { return bits == 0; }
    constexpr void Include(E Member) { bits |= Bit(Member); }
    constexpr void Exclude(E Member) { bits &= ~Bit(Member); }

    friend constexpr TEnumSet operator+(TEnumSet a, TEnumSet b) { return FromBits(a.bits | b.bits); }
    friend constexpr TEnumSet operator*(TEnumSet a, TEnumSet b) { return FromBits(a.bits & b.bits); }
    friend constexpr TEnumSet operator-(TEnumSet a, TEnumSet b) { return FromBits(a.bits & ~b.bits); }
    friend constexpr bool operator==(TEnumSet a, TEnumSet b) = default;

private:
    static constexpr std::uint32_t Bit(E Member)
    {
        return std::uint32_t{1} << static_cast<unsigned>(Member);
    }

    std::uint32_t bits = 0;
};
