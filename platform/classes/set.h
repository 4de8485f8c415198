// Sets of enumeration values, as the class library's option and state sets
// are: ComponentState, font styles, editor options. Elements are the
// enumeration's ordinals 0..63; the bits are what a component stream stores.
#pragma once

#include "platform/classes/types.h"

#include <cassert>
#include <initializer_list>

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Elements)
    {
        for (E e : Elements)
            Include(e);
    }

    static constexpr TSet FromBits(UInt64 Bits)
    {
        TSet s;
        s.Mask = Bits;
        return s;
    }
    constexpr UInt64 Bits() const { return Mask; }

    constexpr bool Contains(E Element) const { return (Mask & Bit(Element)) != 0; }
    constexpr bool Empty() const { return Mask == 0; }
    constexpr void Include(E Element) { Mask |= Bit(Element); }
    constexpr void Exclude(E Element) { Mask &= ~Bit(Element); }

    friend constexpr bool operator==(TSet A, TSet B) { return A.Mask == B.Mask; }
    friend constexpr TSet operator+(TSet A, TSet B) { return FromBits(A.Mask | B.Mask); }
    friend constexpr TSet operator*(TSet A, TSet B) { return FromBits(A.Mask & B.Mask); }
    friend constexpr TSet operator-(TSet A, TSet B) { return FromBits(A.Mask & ~B.Mask); }

private:
    static constexpr UInt64 Bit(E Element)
    {
        const auto ordinal = static_cast<unsigned>(Element);
        assert(ordinal < 64);
        return UInt64{1} << ordinal;
    }

    UInt64 Mask = 0;
};
