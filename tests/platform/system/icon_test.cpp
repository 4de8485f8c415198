/*
 * Checks that system icons load as shared handles and that DrawIcon and DrawIconEx paint through a
 * 1-bit, 32-pixel-wide mask. Pixels the mask leaves out keep whatever lay beneath.
 */
#include "tests/platform/system/draw_surface.h"

#include "platform/system/icons.h"

#include <gtest/gtest.h>

namespace {

TEST(Icon, SystemIconsAreSharedAndDrawnThroughTheirMask)
{
    struct Row {
        UINT Id;
        TPoint At; // inside the shape, away from its sign
        COLORREF Inside;
    };
    const Row rows[] = {
        {IDI_HAND, {5, 16}, RGB(255, 0, 0)},
        {IDI_QUESTION, {5, 16}, RGB(255, 255, 255)},
        {IDI_EXCLAMATION, {8, 26}, RGB(255, 255, 0)},
        {IDI_ASTERISK, {5, 16}, RGB(255, 255, 255)},
    };
    for (const Row& r : rows) {
        const HICON icon = LoadIcon(r.Id);
        ASSERT_NE(icon, 0u) << r.Id;
        EXPECT_EQ(LoadIcon(r.Id), icon);
        TestSurface s(40, 40);
        const HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
        // A green background sets the mask's transparent pixels apart from the white surface and
        // from the icons' own colours.
        FillRect(s.Dc, TRect{0, 0, 40, 40}, green);
        DeleteObject(green);
        ASSERT_TRUE(DrawIcon(s.Dc, 4, 4, icon));
        EXPECT_EQ(s.At(4, 4), RGB(0, 128, 0)) << r.Id << ": the corner is transparent";
        // (30, 34) lies inside the 32-pixel square drawn from (4, 4), yet it must still show
        // green, so the mask leaves it transparent.
        EXPECT_EQ(s.At(4 + 26, 4 + 26 + 4), RGB(0, 128, 0)) << r.Id;
        EXPECT_EQ(s.At(4 + r.At.X, 4 + r.At.Y), r.Inside) << r.Id;
        ICONINFO info;
        ASSERT_TRUE(GetIconInfo(icon, info));
        BITMAP mask;
        GetObject(info.hbmMask, mask);
        EXPECT_EQ(mask.bmBitsPixel, 1);
        EXPECT_EQ(mask.bmWidth, 32);
    }
    EXPECT_NE(LoadIcon(IDI_HAND), LoadIcon(IDI_QUESTION));
    // Id 1 is not a system icon, so LoadIcon returns 0, and GetIconInfo on the 0 handle fails.
    EXPECT_EQ(LoadIcon(1), 0u);
    ICONINFO info;
    EXPECT_FALSE(GetIconInfo(0, info));
}

TEST(Icon, StretchedDrawing)
{
    TestSurface s(80, 80);
    // The icon is stretched to 64 by 64: (10, 32) falls on the red shape, and (70, 70), outside
    // that square, stays white.
    ASSERT_TRUE(DrawIconEx(s.Dc, 0, 0, LoadIcon(IDI_HAND), 64, 64));
    EXPECT_EQ(s.At(10, 32), RGB(255, 0, 0));
    EXPECT_EQ(s.At(70, 70), kWhite);
}

} // namespace
