/*
 * Tests three integer helpers against tables of inputs and wanted results. MulDiv should round
 * halves away from zero and give -1 for a zero divisor or a result outside Integer. Round should
 * round halves to even and throw EInvalidOp outside Int64 or on NaN. Saturated should clamp an
 * Int64 to plus or minus MaxInt. Each loop streams its inputs into the failure message, so a
 * failing row names itself.
 */
#include "platform/classes/arithmetic.h"
#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

// Worked case: 10*96/72 is 960/72, which is 13.33 and rounds to 13. -3*1/2 is -1.5, and halving
// away from zero gives -2, not -1.
TEST(Arithmetic, MulDivRoundsHalvesAwayFromZero)
{
    struct Row {
        Integer number, numerator, denominator, want;
    };
    // A negative denominator sets the sign as a negative number would: 3*1/-2 is -1.5, which gives
    // -2.
    const Row rows[] = {
        {10, 96, 72, 13},     // 13.33
        {8, 96, 72, 11},      // 10.67
        {-13, 72, 96, -10},   // -9.75
        {-11, 72, 96, -8},    // -8.25
        {3, 1, 2, 2},         // 1.5
        {-3, 1, 2, -2},       // -1.5
        {3, 1, -2, -2},
        {-3, 1, -2, 2},
        {5, 1, 2, 3},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {0, 5, 7, 0},
        {2000000000, 2000000000, 2000000000, 2000000000},  // 64-bit product
        {-2147483647 - 1, 1, 1, -2147483647 - 1},
        {7, 1, 0, -1},        // zero divisor
        {0, 0, 0, -1},
        {2147483647, 2, 1, -1},  // result does not fit
    };
    for (const Row& r : rows)
        EXPECT_EQ(MulDiv(r.number, r.numerator, r.denominator), r.want)
            << r.number << "*" << r.numerator << "/" << r.denominator;
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 1.25*96 is exactly 120, so it
// needs no rounding.
TEST(Arithmetic, RoundIsBankers)
{
    struct Row {
        double value;
        Int64 want;
    };
    const Row rows[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0},  {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7},   {1.25 * 96, 120},
        {4503599627370497.0, 4503599627370497},  // beyond 2^52: already whole
        {-9223372036854775808.0, std::numeric_limits<Int64>::min()},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Round(r.value), r.want) << r.value;
    // 2^63 is one past the Int64 maximum and throws, while -2^63 in the table above still fits.
    for (double bad : {9223372036854775808.0, -1e19, std::nan(""), HUGE_VAL})
        EXPECT_THROW(Round(bad), EInvalidOp) << bad;
}

TEST(Arithmetic, SaturatedHoldsAtPlusMinusMaxInt)
{
    const std::pair<Int64, Integer> rows[] = {
        {0, 0},
        {-7, -7},
        {MaxInt, MaxInt},
        {Int64(MaxInt) + 1, MaxInt},
        {Int64(MaxInt) * 3, MaxInt},
        {-Int64(MaxInt), -MaxInt},
        // MinInt itself would sit beyond the sentinel -MaxInt.
        {-Int64(MaxInt) - 1, -MaxInt},
        {std::numeric_limits<Int64>::min(), -MaxInt},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(Saturated(in), out) << in;
}
