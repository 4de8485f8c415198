/*
 * Tests the decimal scanner behind Val, StrToFloat and TryStrToFloat. Val returns 0 on success or
 * a 1-based error position, and on every row it writes its output, which is 0 on failure.
 * StrToFloat reads '.' as the decimal point whatever the process locale says, and throws
 * EConvertError on bad text.
 */
#include "platform/classes/exception.h"
#include "platform/classes/real_scan.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

TEST(RealScan, ValuesAndErrorPositions)
{
    struct Row {
        std::string text;
        int error;
        double value;
    };
    // The error is the 1-based position of the first character not taken, so "1,5" gives 2 and
    // "1.5 " gives 4. Text that ends too early or overflows a double points one past its end:
    // "1e+" gives 4 and "1e400" gives 5. "1e-400" underflows to 0 with no error.
    const Row rows[] = {
        {"1.5", 0, 1.5},
        {"  -2.25", 0, -2.25},
        {"+3", 0, 3},
        {".5", 0, 0.5},
        {"5.", 0, 5},
        {"1e3", 0, 1000},
        {"1.5E-2", 0, 0.015},
        {"2e+2", 0, 200},
        {"0.1", 0, 0.1},
        {"1e-400", 0, 0},
        {"1.5 ", 4, 0},
        {"1,5", 2, 0},
        {"", 1, 0},
        {"-", 2, 0},
        {".", 2, 0},
        {"e5", 1, 0},
        {"1e", 3, 0},
        {"1e+", 4, 0},
        {"1.2.3", 4, 0},
        {"$10", 1, 0},
        {"nan", 1, 0},
        {"inf", 1, 0},
        {"1e400", 5, 0},
        {"-1e309", 6, 0},
    };
    for (const Row& r : rows) {
        double value = 99;
        EXPECT_EQ(Val(r.text, value), r.error) << '"' << r.text << '"';
        EXPECT_EQ(value, r.value) << '"' << r.text << '"';
    }
}

TEST(RealScan, DecimalPointIgnoresTheProcessLocale)
{
    // setlocale returns a pointer that a later call may overwrite, so the old name is copied
    // before switching.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
        << "no locale with a decimal comma installed (scripts/install-deps.sh makes one)";
    EXPECT_EQ(StrToFloat("2.5"), 2.5);
    EXPECT_THROW(StrToFloat("2,5"), EConvertError);
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(RealScan, Wrappers)
{
    double d = 0;
    EXPECT_TRUE(TryStrToFloat("-0.75", d));
    EXPECT_EQ(d, -0.75);
    EXPECT_FALSE(TryStrToFloat("0.75x", d));
    try {
        StrToFloat("1.5 ");
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.GetMessage(), "'1.5 ' is not a valid floating point value");
    }
}
