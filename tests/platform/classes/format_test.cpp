/*
 * Checks Format's directives and its failures, and the text from FloatToGeneral and FloatToFixed.
 * Most cases are tables of produced text against expected text. Format takes a list of arguments,
 * and a missing argument, the wrong kind of argument or an unknown or unfinished directive throws
 * EConvertError. FloatToFixed rounds exact halves away from zero, judged on the binary value
 * actually stored.
 */
#include "platform/classes/exception.h"
#include "platform/classes/float_text.h"
#include "platform/classes/format.h"

#include <gtest/gtest.h>

TEST(Format, Patterns)
{
    struct Row {
        std::string got, want;
    };
    // Some rows traced: "%.4d" pads 7 to 0007 but leaves 12345 whole, "%x" prints -1 as 32 bits,
    // "%*d" takes the width 4 from the list before the value, and "%n" groups thousands with
    // commas and keeps two decimals.
    const Row rows[] = {
        {Format("List index out of bounds (%d)", {-1}), "List index out of bounds (-1)"},
        {Format("%.4d|%.4d", {7, 12345}), "0007|12345"},
        {Format("%.10d %.10d", {1, 22}), "0000000001 0000000022"},
        {Format("($%.4x)", {0xAB}), "($00AB)"},
        {Format("%x", {-1}), "FFFFFFFF"},
        {Format("%u", {static_cast<unsigned>(0x80000005)}), "2147483653"},
        {Format("%5s|%-5s|%.2s", {"ab", "cd", "xyz"}), "   ab|cd   |xy"},
        {Format("100%% %s", {std::string("done")}), "100% done"},
        {Format("%*d", {4, 7}), "   7"},
        {Format("%.2f %g %g", {2.5, 0.1, 1e20}), "2.50 0.1 1E20"},
        {Format("%n", {1234567.891}), "1,234,567.89"},
        {Format("%e", {1000.0}), "1.00000000000000E+003"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.want);
}

TEST(Format, BadPatternsAndArgumentsAreConvertErrors)
{
    // In order: no argument, a string for %d, an integer for %s, the unknown directive %q and a
    // lone % at the end of the pattern.
    EXPECT_THROW(Format("%d", {}), EConvertError);
    EXPECT_THROW(Format("%d", {"text"}), EConvertError);
    EXPECT_THROW(Format("%s", {3}), EConvertError);
    EXPECT_THROW(Format("%q", {3}), EConvertError);
    EXPECT_THROW(Format("trailing %", {3}), EConvertError);
}

TEST(FloatText, GeneralFixedAndNegativeZero)
{
    EXPECT_EQ(FloatToGeneral(12.5), "12.5");
    EXPECT_EQ(FloatToGeneral(0.00001), "1E-5");
    EXPECT_EQ(FloatToGeneral(0.0001), "0.0001");
    EXPECT_EQ(FloatToGeneral(1.0 / 3), "0.333333333333333");
    // -0.001 rounds to zero and is printed without a minus sign, while -1.5 keeps its sign.
    EXPECT_EQ(FloatToFixed(-0.001, 2), "0.00");
    EXPECT_EQ(FloatToFixed(-1.5, 2), "-1.50");
}

TEST(FloatText, FixedRoundsExactHalvesAwayFromZero)
{
    struct Row {
        double value;
        int decimals;
        std::string want;
    };
    // Only values whose stored double or float is exactly half or above round up: 0.125 is exact,
    // so it gives 0.13; 12.345f is stored slightly above, so it gives 12.35; 2.675f is stored
    // slightly below, so it gives 2.67.
    const Row rows[] = {
        {0.125, 2, "0.13"},
        {-1.125, 2, "-1.13"},
        {2.5, 0, "3"},
        {-0.5, 0, "-1"},
        {9.995, 2, "9.99"},               // the double lies below the half
        {99.5, 0, "100"},
        {-999.9999, 3, "-1000.000"},
        {12.345f, 2, "12.35"},            // single-precision values as stored
        {2.675f, 2, "2.67"},
        {-1.5f, 2, "-1.50"},
        {0.5f, 2, "0.50"},
        {1e22, 1, "10000000000000000000000.0"},
        {5e-324, 3, "0.000"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FloatToFixed(r.value, r.decimals), r.want) << r.value;
    // Format's %.2f and %n follow the same rule: 0.625 is exact and gives 0.63, and 1234.125 gives
    // 1,234.13.
    EXPECT_EQ(Format("%.2f", {0.625}), "0.63");
    EXPECT_EQ(Format("%n", {1234.125}), "1,234.13");
}
