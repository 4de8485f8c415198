/*
 * Tests Variant, a tagged value, against fixed tables of type codes, type names, conversions,
 * error messages and equality. Conversions to Integer round halves to even, Booleans become -1 and
 * 0, and strings are parsed, with a leading '$' meaning hex. A failed conversion throws
 * EVariantError naming the source and target types. Equality requires the same type code as well
 * as the same value.
 */
#include "platform/classes/exception.h"
#include "platform/classes/variant.h"

#include "platform/system/date_time.h"

#include <gtest/gtest.h>

TEST(Variant, TypeCodesAreThePlatforms)
{
    const struct {
        Variant value;
        TVarType type;
        const char* name;
    } rows[] = {
        {Variant(), 0x0000, "Empty"},          {Variant::Null(), 0x0001, "Null"},
        {Variant::Smallint(-3), 0x0002, "Smallint"}, {Variant(7), 0x0003, "Integer"},
        {Variant::Single(1.5f), 0x0004, "Single"},   {Variant(2.5), 0x0005, "Double"},
        {Variant(Currency{15000}), 0x0006, "Currency"}, {Variant::Date(1.0), 0x0007, "Date"},
        {Variant::OleStr("w"), 0x0008, "OleStr"},    {Variant(true), 0x000B, "Boolean"},
        {Variant::Byte(200), 0x0011, "Byte"},        {Variant("s"), 0x0100, "String"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(VarType(row.value), row.type) << row.name;
        EXPECT_EQ(VarTypeAsText(row.type), row.name);
    }
    // A code without a name prints as '$' followed by four hex digits.
    EXPECT_EQ(VarTypeAsText(0x0015), "$0015");
    EXPECT_TRUE(VarIsNull(Variant::Null()));
    // Unassigned() is Empty, which is not Null.
    EXPECT_TRUE(VarIsEmpty(Unassigned()));
    EXPECT_FALSE(VarIsNull(Unassigned()));
}

TEST(Variant, ConvertsToIntegerDoubleAndString)
{
    // Currency{15000} holds 1.5 with four implied decimals, so it rounds to 2. The date converts
    // to its day number, and AsString prints it as day/month/year.
    const struct {
        Variant value;
        Integer integer;
        double real;
        const char* text;
    } rows[] = {
        {Variant(), 0, 0, ""},
        {Variant(-42), -42, -42, "-42"},
        {Variant::Byte(200), 200, 200, "200"},
        {Variant(true), -1, -1, "True"},
        {Variant(false), 0, 0, "False"},
        {Variant(2.5), 2, 2.5, "2.5"},     // banker's rounding
        {Variant(3.5), 4, 3.5, "3.5"},
        {Variant::Single(0.25f), 0, 0.25, "0.25"},
        {Variant(Currency{15000}), 2, 1.5, "1.5"},
        {Variant("31"), 31, 31, "31"},
        {Variant(" 12"), 12, 12, " 12"},
        {Variant("2.5"), 2, 2.5, "2.5"},
        {Variant::Date(EncodeDate(2024, 2, 29)), 45351, 45351, "29/02/2024"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.value.AsInteger(), row.integer) << row.text;
        EXPECT_EQ(row.value.AsDouble(), row.real) << row.text;
        EXPECT_EQ(row.value.AsString(), row.text);
    }
    EXPECT_EQ(Variant::Date(EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 0, 0)).AsString(), "29/02/2024 13:05:00");
    // "$1F" parses as hex 31, and "true" is accepted as a Boolean even though AsString writes
    // "True".
    EXPECT_EQ(Variant("$1F").AsInteger(), 31);
    EXPECT_TRUE(Variant("true").AsBoolean());
    EXPECT_FALSE(Variant(0).AsBoolean());
}

TEST(Variant, ImpossibleConversionsRaiseVariantErrors)
{
    // Trailing junk, Null and a Double beyond the Integer range all fail.
    const struct {
        Variant value;
        const char* message;
    } rows[] = {
        {Variant("12a"), "Could not convert variant of type (String) into type (Integer)"},
        {Variant::Null(), "Could not convert variant of type (Null) into type (Integer)"},
        {Variant(3e9), "Could not convert variant of type (Double) into type (Integer)"},
    };
    for (const auto& row : rows) {
        try {
            row.value.AsInteger();
            ADD_FAILURE() << row.message;
        } catch (const EVariantError& e) {
            EXPECT_EQ(e.GetMessage(), row.message);
        }
    }
    // Null has no string form and throws, whereas VarToStr turns it into an empty string.
    EXPECT_THROW(Variant::Null().AsString(), EVariantError);
    EXPECT_EQ(VarToStr(Variant::Null()), "");
    EXPECT_THROW(Variant("x").AsDouble(), EVariantError);
}

TEST(Variant, ValuesOfDifferentTypesNeverCompareEqual)
{
    EXPECT_EQ(Variant(5), Variant(5));
    EXPECT_EQ(Variant("a"), Variant("a"));
    EXPECT_EQ(Variant::Null(), Variant::Null());
    // 5 against "5", Integer against Smallint, 1 against true and String against OleStr all differ
    // in type code, so none are equal. Strings also compare with case.
    EXPECT_FALSE(Variant(5) == Variant("5"));
    EXPECT_FALSE(Variant(5) == Variant::Smallint(5));
    EXPECT_FALSE(Variant(1) == Variant(true));
    EXPECT_FALSE(Variant("a") == Variant::OleStr("a"));
    EXPECT_FALSE(Variant("a") == Variant("A"));
    EXPECT_FALSE(Variant::Null() == Unassigned());
}
