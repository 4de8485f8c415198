// The fixed-point money type of the class library: a 64-bit integer scaled by
// 10000, so four decimals are exact.
#pragma once

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/types.h"

#include <cmath>

struct Currency {
    Int64 Scaled = 0;

    // Rounds half to even, as the floating-point unit does; EMathError
    // when the value does not fit (NaN included).
    static Currency FromDouble(double Value)
    {
        const double scaled = std::nearbyint(Value * 10000.0);
        if (!(scaled > -9.2233720368547758e18 && scaled < 9.2233720368547758e18))
            throw EMathError(Consts::SOverflow);
        return Currency{static_cast<Int64>(scaled)};
    }
    double ToDouble() const { return static_cast<double>(Scaled) / 10000.0; }

    friend bool operator==(Currency a, Currency b) = default;
};
