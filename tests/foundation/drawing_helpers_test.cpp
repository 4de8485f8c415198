/*
 * Checks the font helpers against the text metrics a font reports. Also checks that
 * TransparentCopyRect copies a glyph without its key colour, at the same size and stretched.
 */
#include "foundation/font_helpers.h"
#include "foundation/transparent_copy.h"

#include "platform/classes/font.h"
#include "tests/platform/system/draw_surface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TFont> MakeFont(const std::string& Name, int Size)
{
    auto font = std::make_unique<TFont>();
    font->SetName(Name);
    font->SetSize(Size);
    return font;
}

} // namespace

TEST(FontHelpers, PitchAndMeasures)
{
    const auto mono = MakeFont("Courier New", 10);
    const auto sans = MakeFont("Arial", 10);
    EXPECT_TRUE(IsFixedPitchFont(mono.get()));
    EXPECT_FALSE(IsFixedPitchFont(sans.get()));

    for (const TFont* font : {mono.get(), sans.get()}) {
        TEXTMETRIC metrics;
        GetFontMetrics(font, metrics);
        EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
        // The line height is the cell height plus one. Both the text height and the x height equal
        // the cell height.
        EXPECT_EQ(GetFontLineHeight(font), metrics.tmHeight + 1);
        EXPECT_EQ(GetFontAveCharWidth(font), metrics.tmAveCharWidth);
        EXPECT_GE(GetFontAveCharWidth(font), 1);
        // A text extent is as high as the font's cell, whatever the text.
        EXPECT_EQ(GetFontTextHeight(font), metrics.tmHeight);
        EXPECT_EQ(GetFontXHeight(font), metrics.tmHeight);
    }
    const auto big = MakeFont("Courier New", 20);
    // Doubling the size must raise both the text height and the average width.
    EXPECT_GT(GetFontTextHeight(big.get()), GetFontTextHeight(mono.get()));
    EXPECT_GT(GetFontAveCharWidth(big.get()), GetFontAveCharWidth(mono.get()));
}

TEST(TransparentCopy, LeavesOutTheTransparentColour)
{
    // A 2 x 2 glyph: red and blue on a white background.
    TestSurface glyph(2, 2);
    SetPixel(glyph.Dc, 0, 0, kRed);
    SetPixel(glyph.Dc, 1, 1, kBlue);
    TestSurface target(8, 8);
    // The target starts all black, so any pixel the copy skips reads black afterwards.
    FillRect(target.Dc, TRect{0, 0, 8, 8}, GetStockObject(BLACK_BRUSH));

    TransparentCopyRect(glyph.Dc, target.Dc, TRect{0, 0, 2, 2}, kWhite, TRect{1, 1, 3, 3});
    EXPECT_EQ(target.At(1, 1), kRed);
    EXPECT_EQ(target.At(2, 2), kBlue);
    EXPECT_EQ(target.At(2, 1), kBlack);  // white was left out
    EXPECT_EQ(target.At(1, 2), kBlack);
    EXPECT_EQ(target.At(3, 3), kBlack);

    // Stretched to twice the size.
    TransparentCopyRect(glyph.Dc, target.Dc, TRect{0, 0, 2, 2}, kWhite, TRect{4, 4, 8, 8});
    EXPECT_EQ(target.At(5, 5), kRed);
    EXPECT_EQ(target.At(6, 6), kBlue);
    EXPECT_EQ(target.At(7, 7), kBlue);
    EXPECT_EQ(target.At(6, 5), kBlack);
}
