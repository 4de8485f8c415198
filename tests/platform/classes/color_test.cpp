/*
 * Checks the colour helpers: the values of the named constants, how RGB packs channels and
 * GetRValue, GetGValue and GetBValue unpack them, how ColorToRGB resolves system colours and
 * SameColor compares them, and how ColorToString and StringToColor convert between colours and
 * text in both directions.
 */
#include "platform/classes/color.h"
#include "platform/classes/exception.h"
#include "platform/classes/text_utils.h"

#include <gtest/gtest.h>

TEST(Color, ConstantsAndChannels)
{
    // -2147483640 is 0x80000008 read as a signed 32-bit value. System colours have the top bit
    // set, so as a TColor they are negative.
    EXPECT_EQ(clWindowText, -2147483640);
    EXPECT_EQ(UIntToStr(static_cast<Cardinal>(clWindow)), "2147483653");
    EXPECT_EQ(static_cast<Cardinal>(cl3DDkShadow), 0x80000015u);
    EXPECT_EQ(static_cast<Cardinal>(clInfoBk), 0x80000018u);
    EXPECT_EQ(clNone, 0x1FFFFFFF);
    EXPECT_EQ(clDefault, 0x20000000);
    // RGB puts red in the low byte and blue in the high one, so red 0x00, green 0x80 and blue 0xFF
    // pack to 0xFF8000.
    EXPECT_EQ(static_cast<TColor>(RGB(0x00, 0x80, 0xFF)), 0xFF8000);
    // 255 + 255*256 + 232*65536 = 15269887, which is 0xE8FFFF.
    EXPECT_EQ(RGB(255, 255, 232), 15269887u);
    EXPECT_EQ(GetRValue(clTeal), 0x00);
    EXPECT_EQ(GetGValue(clTeal), 0x80);
    EXPECT_EQ(GetBValue(clTeal), 0x80);
}

TEST(Color, SystemColoursResolveThroughTheSystemTable)
{
    struct Row {
        TColor color;
        COLORREF rgb;
    };
    const Row rows[] = {
        {clWindow, RGB(255, 255, 255)},
        {clWindowText, RGB(0, 0, 0)},
        {clHighlight, RGB(10, 36, 106)},
        {clBtnFace, RGB(212, 208, 200)},
        {clGrayText, RGB(128, 128, 128)},
        {clInfoBk, RGB(255, 255, 225)},
        {clRed, RGB(255, 0, 0)},
        {clNone, 0x1FFFFFFF},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(static_cast<COLORREF>(ColorToRGB(r.color)), r.rgb) << ColorToString(r.color);
        // A system colour and the RGB value it shows are one colour.
        EXPECT_TRUE(SameColor(r.color, static_cast<TColor>(r.rgb))) << ColorToString(r.color);
        // Flipping the low bit changes red by one, so a near miss must not count as the same
        // colour.
        EXPECT_FALSE(SameColor(r.color, static_cast<TColor>(r.rgb ^ 1))) << ColorToString(r.color);
    }
}

TEST(Color, TextRoundTrips)
{
    struct Row {
        TColor color;
        std::string text;
    };
    const Row rows[] = {
        {clWindow, "clWindow"},
        {clWindowText, "clWindowText"},
        {clBlack, "clBlack"},
        {clSilver, "clSilver"},
        {clFuchsia, "clFuchsia"},
        {clNone, "clNone"},
        {clDefault, "clDefault"},
        {cl3DDkShadow, "cl3DDkShadow"},
        {0xFF8000, "$00FF8000"},
        {static_cast<TColor>(0x80000019u), "$80000019"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ColorToString(r.color), r.text);
        EXPECT_EQ(StringToColor(r.text), r.color) << r.text;
    }
    // Names match ignoring case, and plain decimal text is accepted even when it is negative. An
    // unknown name throws, and so does a trailing space.
    EXPECT_EQ(StringToColor("CLWINDOW"), clWindow);
    EXPECT_EQ(StringToColor("-2147483640"), clWindowText);
    EXPECT_EQ(StringToColor("15269887"), 15269887);
    EXPECT_THROW(StringToColor("clNoSuchColour"), EConvertError);
    EXPECT_THROW(StringToColor("$00FF8000 "), EConvertError);
    std::string ident;
    EXPECT_FALSE(ColorToIdent(0x123456, ident));
}
