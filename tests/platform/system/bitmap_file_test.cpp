/*
 * Tests BMP and PNG reading and writing through HBITMAP handles. Round trips compare the pixels
 * read back with the source's. Hand-built files check palette lookup, row order for positive and
 * negative heights, RLE8 and RLE4 decoding, and the exact reason ReadBmp gives for each malformed
 * input. The PNG case also checks that saving over an existing file leaves no extra files named
 * after it.
 */
#include "draw_surface.h"

#include "platform/system/png_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::vector<std::uint32_t> PixelsOf(HBITMAP B)
{
    std::vector<std::uint32_t> p;
    EXPECT_TRUE(GetBitmapPixels(B, p));
    return p;
}

TEST(BitmapFile, ColourAndMonochromeBitmapsRoundTripThroughBmp)
{
    const std::uint32_t colour[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};
    const std::uint32_t mono[] = {0xFFFFFF, 0, 0, 0xFFFFFF, 0xFFFFFF, 0};
    // A 3 by 2 bitmap is tried at 32 bits and at 1 bit. The monochrome data uses only white and
    // black, so it survives the single bit.
    for (UINT bits : {32u, 1u}) {
        const HBITMAP b = CreateBitmap(3, 2, 1, bits, bits == 32 ? colour : mono);
        std::vector<std::uint8_t> file;
        ASSERT_TRUE(WriteBmp(b, file));
        std::string error;
        const HBITMAP back = ReadBmp(file, error);
        ASSERT_NE(back, 0u) << error;
        BITMAP info;
        GetObject(back, info);
        EXPECT_EQ(info.bmWidth, 3);
        EXPECT_EQ(info.bmHeight, 2);
        EXPECT_EQ(PixelsOf(back), PixelsOf(b)) << bits;
        DeleteObject(b);
        DeleteObject(back);
    }
}

// A 2 x 2 file by hand: 4 bits per pixel with a palette, rows bottom-up or top-down.
std::vector<std::uint8_t> FourBitFile(int Height)
{
    // The file header has its size and reserved fields at zero and a pixel offset of 14 + 40 + 64,
    // which is past both headers and 16 four-byte palette entries. The info header follows,
    // starting with its size 40 and a width of 2.
    std::vector<std::uint8_t> f = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14 + 40 + 16 * 4, 0, 0, 0,
                                   40, 0, 0, 0, 2, 0, 0, 0};
    const std::uint32_t h = static_cast<std::uint32_t>(Height);
    for (int i = 0; i < 4; ++i)
        f.push_back(static_cast<std::uint8_t>(h >> (8 * i)));
    // Planes 1, 4 bits, no compression, image size 8, two zero resolutions, 16 colours used and 0
    // important.
    const std::uint8_t rest[] = {1, 0, 4, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0};
    f.insert(f.end(), std::begin(rest), std::end(rest));
    for (int i = 0; i < 16; ++i) {
        // Entry i is stored as blue, green, red, reserved, that is i*16, 0, 255-i*16, 0. Read as
        // 0x00RRGGBB, this is the value the colour lambda builds.
        const std::uint8_t entry[] = {static_cast<std::uint8_t>(i * 16), 0, static_cast<std::uint8_t>(255 - i * 16), 0};
        f.insert(f.end(), std::begin(entry), std::end(entry));
    }
    // Two rows of two 4-bit pixels, each padded to 4 bytes: indexes 1 and 2, then 3 and 4.
    const std::uint8_t rows[] = {0x12, 0, 0, 0, 0x34, 0, 0, 0};
    f.insert(f.end(), std::begin(rows), std::end(rows));
    return f;
}

TEST(BitmapFile, PalettedRowsReadBottomUpAndTopDown)
{
    std::string error;
    const HBITMAP up = ReadBmp(FourBitFile(2), error);
    ASSERT_NE(up, 0u) << error;
    const HBITMAP down = ReadBmp(FourBitFile(-2), error);
    ASSERT_NE(down, 0u) << error;
    auto colour = [](int i) { return static_cast<std::uint32_t>(((255 - i * 16) << 16) | (i * 16)); };
    // With a positive height the first stored row is the bottom one, so 3 and 4 come out on top. A
    // negative height keeps the stored order.
    EXPECT_EQ(PixelsOf(up), (std::vector<std::uint32_t>{colour(3), colour(4), colour(1), colour(2)}));
    EXPECT_EQ(PixelsOf(down), (std::vector<std::uint32_t>{colour(1), colour(2), colour(3), colour(4)}));
    DeleteObject(up);
    DeleteObject(down);
}

TEST(BitmapFile, MalformedFilesAreRefusedWithAReason)
{
    std::vector<std::uint8_t> good = FourBitFile(2);
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Data;
        const char* Reason;
    };
    // Copies the good file with one byte changed. Offsets 14, 18, 28 and 30 are the info header's
    // size, width, bit count and compression.
    auto with = [&](std::size_t At, std::uint8_t V) { auto d = good; d[At] = V; return d; };
    const Case cases[] = {
        {"empty", {}, "not a BMP file"},
        {"signature", with(0, 'X'), "not a BMP file"},
        {"bits", with(28, 7), "unsupported bits per pixel"},
        {"compression", with(30, 1), "compressed BMP files are not supported"},
        {"width", with(18, 0), "bad BMP dimensions"},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.end() - 5), "truncated BMP pixels"},
        {"header size", with(14, 20), "unknown BMP header size"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ReadBmp(c.Data, error), 0u) << c.Name;
        EXPECT_EQ(error, c.Reason) << c.Name;
    }
}

// A run-length encoded file by hand (compression 1 for 8 bits, 2 for 4),
// with the 16 colours of FourBitFile's palette.
std::vector<std::uint8_t> RleFile(int Bits, int Width, int Height, const std::vector<std::uint8_t>& Runs)
{
    // Same layout as FourBitFile, with the width, height, bit count, compression and image size
    // taken from the arguments; the image size is the length of the run data.
    std::vector<std::uint8_t> f = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14 + 40 + 16 * 4, 0, 0, 0, 40, 0, 0, 0};
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            f.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put32(static_cast<std::uint32_t>(Width));
    put32(static_cast<std::uint32_t>(Height));
    f.push_back(1);
    f.push_back(0);
    f.push_back(static_cast<std::uint8_t>(Bits));
    f.push_back(0);
    put32(Bits == 8 ? 1 : 2);
    put32(static_cast<std::uint32_t>(Runs.size()));
    put32(0);
    put32(0);
    put32(16);
    put32(0);
    for (int i = 0; i < 16; ++i) {
        const std::uint8_t entry[] = {static_cast<std::uint8_t>(i * 16), 0, static_cast<std::uint8_t>(255 - i * 16), 0};
        f.insert(f.end(), std::begin(entry), std::end(entry));
    }
    f.insert(f.end(), Runs.begin(), Runs.end());
    return f;
}

std::uint32_t PaletteColour(int i)
{
    return static_cast<std::uint32_t>(((255 - i * 16) << 16) | (i * 16));
}

TEST(BitmapFile, RunLengthEncodedFilesDecodeRunsSpansAndMoves)
{
    // First row, 4 by 3: 4,1 fills the bottom row with index 1 and 0,0 ends the line. Then 0,3
    // copies the literal 2,3,4 and skips one pad byte to keep the span even, and 1,5 adds a 5. On
    // the top row, 1,6 paints one pixel and 0,1 ends the bitmap, leaving the rest at 0.
    const struct {
        const char* Name;
        int Bits, Width, Height;
        std::vector<std::uint8_t> Runs;
        std::vector<int> Indexes; // top row first
    } rows[] = {
        {"RLE8 runs, a padded span, a skipped tail", 8, 4, 3,
         {4, 1, 0, 0, /**/ 0, 3, 2, 3, 4, 0, 1, 5, 0, 0, /**/ 1, 6, 0, 1},
         {6, 0, 0, 0, /**/ 2, 3, 4, 5, /**/ 1, 1, 1, 1}},
        {"RLE8 delta", 8, 4, 2, {1, 7, 0, 2, 1, 1, 2, 8, 0, 1}, {0, 0, 8, 8, /**/ 7, 0, 0, 0}},
        {"RLE8 without the closing mark", 8, 2, 1, {2, 9, 0, 0}, {9, 9}},
        {"RLE4 alternating run", 4, 5, 1, {5, 0x12, 0, 1}, {1, 2, 1, 2, 1}},
        {"RLE4 span of three", 4, 4, 1, {0, 3, 0x34, 0x50, 1, 0xF0, 0, 1}, {3, 4, 5, 15}},
    };
    for (const auto& row : rows) {
        std::string error;
        // In the delta row, 0,2,1,1 moves one right and one up without painting, so 2,8 lands at x
        // 2 of the top row. In RLE4 a byte holds two indexes, high nibble first, and a run
        // alternates them.
        const HBITMAP b = ReadBmp(RleFile(row.Bits, row.Width, row.Height, row.Runs), error);
        ASSERT_NE(b, 0u) << row.Name << ": " << error;
        std::vector<std::uint32_t> expected;
        for (int i : row.Indexes)
            expected.push_back(PaletteColour(i));
        EXPECT_EQ(PixelsOf(b), expected) << row.Name;
        DeleteObject(b);
    }
}

TEST(BitmapFile, MalformedRunsAreRefusedBeforeTheyWritePastTheBitmap)
{
    // Every file is 4 wide, so runs of 5 or 6 and a span of 5 pass the row end. A delta of 5
    // columns or 2 rows leaves the bitmap. Data that stops without the 0,1 mark is accepted after
    // the last row's line end but refused while rows are left.
    const struct {
        const char* Name;
        int Bits, Height;
        std::vector<std::uint8_t> Runs;
        const char* Reason;
    } rows[] = {
        {"run past the row", 8, 2, {5, 1, 0, 1}, "RLE run past the end of a row"},
        {"RLE4 run past the row", 4, 2, {6, 0x11, 0, 1}, "RLE run past the end of a row"},
        {"span past the row", 8, 2, {0, 5, 1, 1, 1, 1, 1, 0, 0, 1}, "RLE run past the end of a row"},
        {"past the last row", 8, 2, {0, 0, 0, 0, 1, 1}, "RLE data past the end of the bitmap"},
        {"line end past the last row", 8, 1, {0, 0, 0, 0}, "RLE data past the end of the bitmap"},
        {"delta past the end", 8, 2, {0, 2, 0, 2}, "RLE delta past the end of the bitmap"},
        {"delta past the row", 8, 2, {0, 2, 5, 0}, "RLE delta past the end of the bitmap"},
        {"span cut short", 8, 2, {0, 4, 1, 2}, "truncated RLE data"},
        {"delta cut short", 8, 2, {0, 2, 1}, "truncated RLE data"},
        {"rows left undone", 8, 2, {4, 1}, "truncated RLE data"},
        {"no runs", 8, 2, {}, "truncated RLE data"},
        {"palette index", 8, 2, {1, 20, 0, 1}, "BMP palette index out of range"},
        {"top-down", 8, -2, {4, 1, 0, 1}, "a run-length encoded BMP file cannot be top-down"},
    };
    for (const auto& row : rows) {
        std::string error;
        EXPECT_EQ(ReadBmp(RleFile(row.Bits, 4, row.Height, row.Runs), error), 0u) << row.Name;
        EXPECT_EQ(error, row.Reason) << row.Name;
    }
}

TEST(BitmapFile, PngFilesRoundTripAndReplaceTheOldFile)
{
    TestSurface s(5, 4);
    SetPixel(s.Dc, 1, 2, RGB(10, 20, 30));
    SetPixel(s.Dc, 4, 3, kRed);
    const std::string path = (std::filesystem::temp_directory_path() / "snapshot.png").string();
    std::string error;
    // The second save goes to the same path, so it must replace the file the first one wrote. The
    // scan then looks for leftover names starting with "snapshot.png.".
    ASSERT_TRUE(SaveDcPng(s.Dc, path, error)) << error;
    ASSERT_TRUE(SavePng(s.Bitmap, path, error)) << error;
    const HBITMAP back = LoadPng(path, error);
    ASSERT_NE(back, 0u) << error;
    EXPECT_EQ(PixelsOf(back), PixelsOf(s.Bitmap));
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        EXPECT_EQ(entry.path().filename().string().rfind("snapshot.png.", 0), std::string::npos) << "left behind";
    EXPECT_FALSE(SavePng(s.Bitmap, "/nonexistent-folder/x.png", error));
    EXPECT_EQ(LoadPng("/nonexistent-folder/x.png", error), 0u);
    DeleteObject(back);
}

} // namespace
