/*
 * Checks the fixed colour table behind GetSysColor and the byte order of RGB.
 */
#include "platform/system/sys_colors.h"

#include <gtest/gtest.h>

TEST(SysColors, ClassicDefaults)
{
    struct Row {
        int index;
        COLORREF rgb;
    };
    const Row rows[] = {
        {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_HIGHLIGHT, RGB(10, 36, 106)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_BTNFACE, RGB(212, 208, 200)},
        {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_GRAYTEXT, RGB(128, 128, 128)},
        {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_3DDKSHADOW, RGB(64, 64, 64)},
        {COLOR_INFOBK, RGB(255, 255, 225)},
        {COLOR_INFOTEXT, RGB(0, 0, 0)},
        {COLOR_MENUBAR, RGB(212, 208, 200)},
        {-1, 0},
        {31, 0},
        {255, 0},
    };
    // Indices outside the table, whether below zero or past the end, give 0.
    for (const Row& r : rows)
        EXPECT_EQ(GetSysColor(r.index), r.rgb) << r.index;
    // RGB keeps red in the lowest byte and blue in the third.
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}
