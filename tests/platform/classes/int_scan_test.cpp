/*
 * Checks the integer scanner Val for 32- and 64-bit results, and the StrToInt family built on it,
 * through tables of text, expected error position and value. Val returns 0 on success, otherwise
 * the 1-based position of the offending character, and it sets the value to 0 on failure. Leading
 * blanks, one sign, and "$" or "0x" hex prefixes are accepted; anything after the digits is an
 * error.
 */
#include "platform/classes/exception.h"
#include "platform/classes/int_scan.h"

#include <gtest/gtest.h>

TEST(IntScan, ValuesAndErrorPositions)
{
    struct Row {
        std::string text;
        int error;
        Integer value;
    };
    // Error examples: "12a" fails at 3 (the 'a'); "-" fails at 2, one past the sign; "2147483648"
    // fails at 10, its last digit, where the value overflows; "$FFFFFFFF" is accepted as 32 raw
    // bits and reads as -1; a tab at position 1 is not skipped like a blank.
    const Row rows[] = {
        {"120", 0, 120},
        {" 120", 0, 120},
        {"   -7", 0, -7},
        {"+7", 0, 7},
        {"$FF", 0, 255},
        {"$ff", 0, 255},
        {"0x1F", 0, 31},
        {"0X1f", 0, 31},
        {"-$10", 0, -16},
        {"$FFFFFFFF", 0, -1},
        {"$80000005", 0, static_cast<Integer>(0x80000005u)},
        {"2147483647", 0, 2147483647},
        {"-2147483648", 0, -2147483647 - 1},
        {"007", 0, 7},
        {"12a", 3, 0},
        {"120 ", 4, 0},
        {"", 1, 0},
        {"-", 2, 0},
        {" ", 2, 0},
        {"$", 2, 0},
        {"0x", 3, 0},
        {"$G", 2, 0},
        {"1F", 2, 0},
        {"--1", 2, 0},
        {"\t1", 1, 0},
        {std::string("1\0", 2), 2, 0},
        {"2147483648", 10, 0},
        {"-2147483649", 11, 0},
        {"99999999999", 10, 0},
        {"$100000000", 10, 0},
    };
    for (const Row& r : rows) {
        // The 99 sentinel shows that Val writes the value on failure too, setting it to 0.
        Integer value = 99;
        EXPECT_EQ(Val(r.text, value), r.error) << '"' << r.text << '"';
        EXPECT_EQ(value, r.value) << '"' << r.text << '"';
    }
}

TEST(IntScan, SixtyFourBitRange)
{
    struct Row {
        std::string text;
        int error;
        Int64 value;
    };
    // "9223372036854775808" is one past the 64-bit maximum and fails at 19, its last digit.
    const Row rows[] = {
        {"9223372036854775807", 0, 9223372036854775807},
        {"-9223372036854775808", 0, -9223372036854775807 - 1},
        {"2147483648", 0, 2147483648},
        {"$FFFFFFFFFFFFFFFF", 0, -1},
        {"9223372036854775808", 19, 0},
        {"12 ", 3, 0},
    };
    for (const Row& r : rows) {
        Int64 value = 99;
        EXPECT_EQ(Val(r.text, value), r.error) << r.text;
        EXPECT_EQ(value, r.value) << r.text;
    }
}

TEST(IntScan, WrappersShareTheScanner)
{
    EXPECT_EQ(StrToInt(" 120"), 120);
    // The default comes back because of the trailing blank; the leading blank on the next line is
    // accepted.
    EXPECT_EQ(StrToIntDef("120 ", -5), -5);
    EXPECT_EQ(StrToIntDef(" 120", -5), 120);
    EXPECT_EQ(StrToInt64("-$1"), -1);
    EXPECT_EQ(StrToInt64Def("x", 3), 3);
    Integer i = 5;
    EXPECT_FALSE(TryStrToInt("12a", i));
    EXPECT_TRUE(TryStrToInt("0x10", i));
    EXPECT_EQ(i, 16);
    Int64 j = 0;
    EXPECT_TRUE(TryStrToInt64("4294967296", j));
    EXPECT_EQ(j, 4294967296);
}

TEST(IntScan, ConversionErrorQuotesTheTextAsGiven)
{
    // The message quotes the text exactly as given, trailing blank and empty string included.
    for (const std::string text : {"120 ", "", "abc", "2147483648"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.GetMessage(), "'" + text + "' is not a valid integer value");
        }
    }
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
}
