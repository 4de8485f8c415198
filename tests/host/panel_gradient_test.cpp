/*
 * Checks the panel gradient. PanelGradientBottom turns a near-grey shadow colour into a warm
 * bottom colour, and GetPanelGradientColors pairs that colour with the button face.
 * FillVerticalGradient paints a rectangle in horizontal bands that run from a top colour to a
 * bottom colour. Surface gives each drawing test a bitmap and reads a pixel's red channel as its
 * grey level.
 */
#include "host/panel_gradient.h"

#include "platform/classes/bitmap.h"
#include "platform/classes/canvas.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"

#include <gtest/gtest.h>

namespace {

// A white bitmap of Width x Height drawn on through its context.
struct Surface {
    TBitmap Bitmap;
    HDC Dc;

    Surface(int Width, int Height)
    {
        Bitmap.SetSize(Width, Height);
        Dc = Bitmap.GetCanvas()->GetHandle();
    }
    // Reading red alone is enough because every colour drawn in these tests, including the white
    // background, has equal channels.
    int Grey(int X, int Y) const { return GetRValue(GetPixel(Dc, X, Y)); }
};

} // namespace

TEST(PanelGradient, NeutralGreyShadowsTurnWarmAndClamp)
{
    // Channels within 3 of each other count as grey. A grey below 150 is lifted to 150, then red
    // gains 4 and blue loses 7, so 128 gives 154,150,143. For 253, red would reach 257 and is
    // clamped to 255.
    const struct {
        COLORREF Shadow, Expected;
    } rows[] = {
        {RGB(128, 128, 128), RGB(154, 150, 143)}, // lifted to 150
        {RGB(128, 128, 160), RGB(128, 128, 160)}, // not grey: unchanged
        {RGB(131, 128, 128), RGB(154, 150, 143)}, // within 3
        {RGB(132, 128, 128), RGB(132, 128, 128)},
        {RGB(200, 202, 199), RGB(204, 200, 193)},
        {RGB(253, 253, 253), RGB(255, 253, 246)}, // red would pass 255
        {RGB(0, 0, 0), RGB(154, 150, 143)},
    };
    for (const auto& r : rows)
        EXPECT_EQ(PanelGradientBottom(r.Shadow), r.Expected) << std::hex << r.Shadow;

    COLORREF top = 0;
    COLORREF bottom = 0;
    // Here the face is 212,208,200 and the shadow is grey 128, so the bottom colour equals the
    // first row above.
    GetPanelGradientColors(top, bottom);
    EXPECT_EQ(top, RGB(212, 208, 200)) << "the button face";
    EXPECT_EQ(bottom, RGB(154, 150, 143)) << "from the button shadow RGB(128, 128, 128)";
}

TEST(PanelGradient, ARectangle256HighGetsOneRowPerBand)
{
    Surface s(6, 258);
    FillVerticalGradient(s.Dc, TRect{1, 1, 5, 257}, RGB(0, 0, 0), RGB(100, 100, 100));
    // The rectangle spans rows 1..256, one band each, so row Y is band Y-1. The greys fit
    // round(i*100/255) for band i: band 2 gives 0.78, which rounds to 1, and band 254 gives 99.6,
    // which rounds to 100. Rows 0 and 257 lie outside and stay white.
    const struct {
        int Y, Grey;
    } rows[] = {{1, 0}, {2, 0}, {3, 1}, {52, 20}, {129, 50}, {255, 100}, {256, 100}, {0, 255}, {257, 255}};
    for (const auto& r : rows)
        EXPECT_EQ(s.Grey(2, r.Y), r.Grey) << "row " << r.Y;
    EXPECT_EQ(s.Grey(0, 100), 255) << "left of the rectangle";
    EXPECT_EQ(s.Grey(5, 100), 255) << "right edge excluded";
}

TEST(PanelGradient, BandsWithoutRowsAreNotDrawn)
{
    Surface s(2, 10);
    StartDrawLog(s.Dc);
    FillVerticalGradient(s.Dc, TRect{0, 0, 2, 10}, RGB(0, 0, 0), RGB(255, 255, 255));
    // Ten rows take exactly ten fills. The top row shows 12 rather than 0 and the bottom row 243
    // rather than 255, because bands that reach no row are never drawn.
    EXPECT_EQ(GetDrawLog(s.Dc).size(), 10u) << "one fill per row";
    EXPECT_EQ(s.Grey(0, 0), 12) << "the first band that reaches a row";
    EXPECT_EQ(s.Grey(0, 9), 243);

    Surface none(2, 10);
    StartDrawLog(none.Dc);
    // A top equal to the bottom gives no height, and a top of 8 over a bottom of 2 gives a
    // negative one; neither issues a fill.
    FillVerticalGradient(none.Dc, TRect{0, 5, 2, 5}, RGB(0, 0, 0), RGB(255, 255, 255));
    FillVerticalGradient(none.Dc, TRect{0, 8, 2, 2}, RGB(0, 0, 0), RGB(255, 255, 255));
    EXPECT_TRUE(GetDrawLog(none.Dc).empty()) << "empty and upside-down rectangles";
}
