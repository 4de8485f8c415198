/*
 * Tests two things: that GetGlobalBuffer gives a zero handle in a plain test run, and that
 * painting a black-to-white run of bands into a bitmap works as expected. The painting is logged
 * only as solid fills, so empty bands leave no entry, and the painted pixels have the expected
 * greys.
 */
#include "platform/classes/bitmap.h"
#include "platform/classes/global_buffer.h"
#include "platform/system/dc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(GlobalBuffer, NoneWithoutAHostThatSharesOne)
{
    EXPECT_EQ(GetGlobalBuffer(), HBITMAP{0});
}

// Bands of a vertical run from black to white, as a gradient paints them:
// band i ends at Height * (i + 1) / Bands.
std::vector<std::string> PaintBands(TBitmap& Bitmap, int Bands)
{
    const HDC dc = Bitmap.GetCanvas()->GetHandle();
    StartDrawLog(dc);
    int top = 0;
    // Each band starts where the last one ended, so when Height is less than Bands some bands get
    // bottom == top and are empty. For example, with Height 10 and 256 bands, bands 0 to 24 all
    // end at row 0.
    for (int i = 0; i < Bands; ++i) {
        const int bottom = Bitmap.GetHeight() * (i + 1) / Bands;
        // Band i gets grey 255 * i / (Bands - 1), so the first band is black and the last is
        // white. The max with 1 avoids dividing by zero when Bands is 1.
        const auto v = static_cast<COLORREF>(255 * i / std::max(Bands - 1, 1));
        // The same level is put in the red, green and blue bytes, which gives a neutral grey.
        FillSolidBand(dc, TRect{0, top, Bitmap.GetWidth(), bottom}, v | v << 8 | v << 16);
        top = bottom;
    }
    return GetDrawLog(dc);
}

TEST(GlobalBuffer, BandsAreSolidFillsAndEmptyOnesDrawNothing)
{
    const struct {
        int Height;
        std::size_t Fills;
        TColor Top; // the first non-empty band's
    } rows[] = {{256, 256, 0x000000}, {10, 10, 0x191919}, {300, 256, 0x000000}};
    for (const auto& row : rows) {
        TBitmap bitmap;
        bitmap.SetSize(4, row.Height);
        const std::vector<std::string> log = PaintBands(bitmap, 256);
        EXPECT_EQ(log.size(), row.Fills) << row.Height;
        EXPECT_TRUE(std::all_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("fill "); }));
        TCanvas* canvas = bitmap.GetCanvas();
        EXPECT_EQ(canvas->GetPixel(1, 0), row.Top) << row.Height;
        EXPECT_EQ(canvas->GetPixel(1, row.Height - 1), TColor(0xFFFFFF)) << row.Height;
    }
    TBitmap rows256;
    rows256.SetSize(2, 256);
    PaintBands(rows256, 256);
    // With 256 rows and 256 bands, band y covers exactly row y and its grey is 255 * y / 255 = y.
    for (int y : {1, 100, 254})
        EXPECT_EQ(rows256.GetCanvas()->GetPixel(0, y), TColor(y | y << 8 | y << 16)) << "one row per band";
}

} // namespace
