// The raster paths against a pixel-by-pixel reference written here: fills
// through every blit code and brush kind, and text in several fonts, each
// under a table of clip regions, on colour and monochrome surfaces.
#include "draw_surface.h"

#include "platform/system/fonts.h"
#include "platform/system/raster.h"
#include "platform/system/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The canvas size. The fill target and the shape both reach past it, so the paths must also clip
// to the surface.
constexpr int kWidth = 80;
constexpr int kHeight = 48;
using Pixels = std::vector<std::uint32_t>;

// Clipped false means no clip region is selected. Clipped true with no rectangles means an empty
// region, which must leave every pixel as it was.
struct ClipCase {
    const char* Name;
    bool Clipped;
    std::vector<TRect> Rects; // device pixels; their union is the clip
};

// Built once, on the first call, and shared by all three tests.
const std::vector<ClipCase>& ClipCases()
{
    static const std::vector<ClipCase> cases = {
        {"none", false, {}},
        {"empty", true, {}},
        {"partial", true, {{10, 5, 50, 30}}},
        {"partly off the canvas", true, {{-20, -10, 30, 200}}},
        {"wholly off the canvas", true, {{100, 100, 200, 200}}},
        {"one pixel", true, {{17, 9, 18, 10}}},
        {"several rectangles",
         true,
         {{0, 0, 20, 10}, {30, 5, 70, 12}, {5, 20, 60, 21}, {40, 30, 90, 45}, {2, 40, 3, 41}}},
    };
    return cases;
}

// The reference side of the clip. Unclipped accepts every pixel; otherwise a pixel counts if any
// rectangle holds it, with right and bottom edges exclusive, so {17, 9, 18, 10} holds only (17,
// 9).
bool InClip(const ClipCase& C, int X, int Y)
{
    if (!C.Clipped)
        return true;
    for (const TRect& r : C.Rects)
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom)
            return true;
    return false;
}

// Selecting 0 removes any clip. Otherwise the rectangles are ORed one by one into a region that
// starts empty, so an empty list selects an empty region.
void SelectClip(HDC Dc, const ClipCase& C)
{
    if (!C.Clipped) {
        SelectClipRgn(Dc, 0);
        return;
    }
    const HRGN all = CreateRectRgn(0, 0, 0, 0);
    for (const TRect& r : C.Rects) {
        const HRGN one = CreateRectRgnIndirect(r);
        CombineRgn(all, all, one, RGN_OR);
        DeleteObject(one);
    }
    SelectClipRgn(Dc, all);
    DeleteObject(all);
}

// A context over a bitmap holding a busy pattern, so that every mix and
// blend meets many destination values.
struct Canvas : TestSurface {
    // For a monochrome canvas, Old is put back first so the base bitmap is no longer selected when
    // it is deleted; a 1-bit bitmap of the same size then takes its place.
    explicit Canvas(bool Mono) : TestSurface(kWidth, kHeight)
    {
        if (Mono) {
            SelectObject(Dc, Old);
            DeleteObject(Bitmap);
            Bitmap = CreateBitmap(kWidth, kHeight, 1, 1, nullptr);
            SelectObject(Dc, Bitmap);
        }
        // Each pixel comes from x and y passed through a fixed multiplier, so neighbours differ in
        // many bits. The 24-bit mask keeps only the three colour channels, the same bits Mix works
        // on.
        Pixels p(static_cast<std::size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                p[static_cast<std::size_t>(y) * kWidth + x] =
                    static_cast<std::uint32_t>((x * 37 + y * 91 + 5) * 2654435761u) & 0xFFFFFF;
        SetBitmapPixels(Bitmap, p);
    }
    // Pixels come back row-major, index y * kWidth + x, as every comparison below indexes them.
    Pixels Read() const
    {
        Pixels p;
        GetBitmapPixels(Bitmap, p);
        return p;
    }
};

// COLORREF keeps red in its low byte; a pixel keeps red in bits 16..23. Red and blue swap, so
// kBrushColour 0xAA1EC8 becomes 0xC81EAA.
std::uint32_t Pixel(COLORREF C)
{
    return ((C & 0xFF) << 16) | (C & 0xFF00) | ((C >> 16) & 0xFF);
}

// The reference for a 1-bit surface: white when the channels sum to at least 384. kBrushColour
// sums to 400 and goes white; kBackColour sums to 350 and goes black, so hatch lines and gaps stay
// apart.
std::uint32_t ToMono(std::uint32_t P)
{
    return ((P >> 16 & 0xFF) + (P >> 8 & 0xFF) + (P & 0xFF)) >= 384 ? 0xFFFFFF : 0;
}

// Bit i of a blit code's table is the result for pattern, source and
// destination bits (i >> 2, i >> 1 & 1, i & 1).
std::uint32_t Mix(std::uint8_t Table, std::uint32_t Pattern, std::uint32_t Source, std::uint32_t Dest)
{
    std::uint32_t out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        // Each of the 24 bits is looked up on its own. With table 0x5A, pattern bit 1, source 0
        // and destination 1, i is 5 and bit 5 of 0x5A is 0.
        const unsigned i = (Pattern >> bit & 1) << 2 | (Source >> bit & 1) << 1 | (Dest >> bit & 1);
        out |= static_cast<std::uint32_t>(Table >> i & 1) << bit;
    }
    return out;
}

// 8 x 8 hatches, bit 7 leftmost, in the order of the HS_ codes.
constexpr std::uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08}, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
};

struct BrushCase {
    const char* Name;
    LOGBRUSH Brush;
    // Decides whether the gaps of a hatch take the background colour (OPAQUE) or keep the
    // destination (TRANSPARENT).
    int BkMode;
};

constexpr COLORREF kBrushColour = RGB(200, 30, 170);
constexpr COLORREF kBackColour = RGB(20, 240, 90);

const BrushCase kBrushes[] = {
    {"solid", {BS_SOLID, kBrushColour, 0}, OPAQUE},
    {"hatched, opaque", {BS_HATCHED, kBrushColour, HS_DIAGCROSS}, OPAQUE},
    {"hatched, transparent", {BS_HATCHED, kBrushColour, HS_CROSS}, TRANSPARENT},
    {"null", {BS_NULL, 0, 0}, OPAQUE},
};

// What a fill with the brush and Table leaves at (X, Y); false where the
// brush paints nothing there. A blit reads the brush only when its code uses
// the pattern; a shape always does.
bool ReferenceFill(const BrushCase& B, std::uint8_t Table, bool ReadsBrush, int X, int Y, std::uint32_t Dest,
                   std::uint32_t& Out)
{
    // When the code ignores the pattern it stays 0, so the result depends only on the destination.
    // The source is always 0 because a pattern blit has no source.
    std::uint32_t pattern = 0;
    if (ReadsBrush) {
        // A null brush leaves the pixel as it was, whatever the code.
        if (B.Brush.lbStyle == BS_NULL)
            return false;
        // Hatches are anchored to device pixels with period 8. For example, (9, 2) reads row 2 at
        // bit 7 - 1 = 6.
        const bool on = B.Brush.lbStyle != BS_HATCHED ||
                        (kHatches[B.Brush.lbHatch][Y & 7] >> (7 - (X & 7)) & 1);
        if (!on && B.BkMode == TRANSPARENT)
            return false;
        // Lit hatch bits take the brush colour and opaque gaps the background colour, each swapped
        // into pixel order.
        pattern = Pixel(on ? B.Brush.lbColor : kBackColour);
    }
    Out = Mix(Table, pattern, 0, Dest);
    return true;
}

TEST(RasterPaths, FillsMatchThePixelReferenceForEveryCodeBrushAndClip)
{
    // Starts left of the canvas and ends below it; the reference keeps only the part on the 80 x
    // 48 surface.
    const TRect target{-6, 3, 75, 60};
    for (const bool mono : {false, true})
        for (const ClipCase& clip : ClipCases())
            for (const BrushCase& brush : kBrushes)
                for (int table = 0; table < 256; ++table) {
                    // Every code with a solid and a hatched brush on one clip
                    // of a colour surface; the common ones everywhere.
                    const bool common = table == 0xF0 || table == 0x5A || table == 0x55 || table == 0x00 ||
                                        table == 0xFF || table == 0xA0 || table == 0xFA;
                    const bool everyCode = !mono && std::string(clip.Name) == "several rectangles" &&
                                           brush.BkMode == OPAQUE && brush.Brush.lbStyle != BS_NULL;
                    if (!common && !everyCode)
                        continue;
                    // A fresh canvas for each case, so no earlier fill shows in the before
                    // snapshot.
                    Canvas c(mono);
                    const Pixels before = c.Read();
                    const HBRUSH handle = CreateBrushIndirect(brush.Brush);
                    const HGDIOBJ old = SelectObject(c.Dc, handle);
                    SetBkColor(c.Dc, kBackColour);
                    SetBkMode(c.Dc, brush.BkMode);
                    SelectClip(c.Dc, clip);
                    // The table sits in bits 16..23 of the raster code, so 0xF0 becomes 0xF00000.
                    const DWORD rop = static_cast<DWORD>(table) << 16;
                    PatBlt(c.Dc, target.Left, target.Top, target.Width(), target.Height(), rop);
                    SelectObject(c.Dc, old);
                    DeleteObject(handle);
                    const Pixels after = c.Read();
                    int wrong = 0;
                    for (int y = 0; y < kHeight; ++y)
                        for (int x = 0; x < kWidth; ++x) {
                            const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
                            std::uint32_t expected = before[i];
                            // The high nibble holds the results for pattern 1 and the low nibble
                            // those for pattern 0. Equal nibbles, as in 0x55 or 0x00, mean the
                            // brush is not read, so even the null brush changes pixels there.
                            if (InClip(clip, x, y) && x >= target.Left && x < target.Right && y >= target.Top &&
                                y < target.Bottom && ReferenceFill(brush, static_cast<std::uint8_t>(table),
                                                                   (table >> 4) != (table & 0x0F), x, y, before[i],
                                                                   expected))
                                expected = mono ? ToMono(expected) : expected;
                            // Mismatches are counted, so each case fails with one message naming
                            // it.
                            wrong += after[i] != expected;
                        }
                    EXPECT_EQ(wrong, 0) << "clip " << clip.Name << ", brush " << brush.Name << ", table "
                                        << table << (mono ? ", monochrome" : "");
                }
}

// A shape's interior mixes its brush as a line mixes its pen: bit
// (p << 1 | d) of the mode's table (mode - 1).
TEST(RasterPaths, ShapeInteriorsMixByTheLineMixMode)
{
    const TRect shape{-4, 6, 70, 70}; // without a pen the fill stops one short
    for (const ClipCase& clip : ClipCases())
        for (const BrushCase& brush : kBrushes)
            for (int mode = 1; mode <= 16; ++mode) {
                Canvas c(false);
                const Pixels before = c.Read();
                const HBRUSH handle = CreateBrushIndirect(brush.Brush);
                const HGDIOBJ oldBrush = SelectObject(c.Dc, handle);
                const HGDIOBJ oldPen = SelectObject(c.Dc, GetStockObject(NULL_PEN));
                SetBkColor(c.Dc, kBackColour);
                SetBkMode(c.Dc, brush.BkMode);
                SetROP2(c.Dc, mode);
                SelectClip(c.Dc, clip);
                Rectangle(c.Dc, shape.Left, shape.Top, shape.Right, shape.Bottom);
                SelectObject(c.Dc, oldPen);
                SelectObject(c.Dc, oldBrush);
                DeleteObject(handle);
                const Pixels after = c.Read();
                // The blit table that reads pattern and destination as the mode does.
                std::uint8_t table = 0;
                // Blit index i has pattern i >> 2 and destination i & 1, and copies bit (p << 1 |
                // d) of mode - 1; the source is ignored. Mode 7, table 6, gives 0x5A.
                for (unsigned i = 0; i < 8; ++i)
                    if ((mode - 1) >> ((i >> 2) << 1 | (i & 1)) & 1)
                        table = static_cast<std::uint8_t>(table | 1u << i);
                int wrong = 0;
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x) {
                        const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
                        std::uint32_t expected = before[i];
                        if (InClip(clip, x, y) && x >= shape.Left && x < shape.Right - 1 && y >= shape.Top &&
                            y < shape.Bottom - 1)
                            ReferenceFill(brush, table, true, x, y, before[i], expected);
                        wrong += after[i] != expected;
                    }
                EXPECT_EQ(wrong, 0) << "clip " << clip.Name << ", brush " << brush.Name << ", mode " << mode;
            }
}

// Each glyph's coverage where it lands: the character alone, white on black,
// blends to exactly its coverage in each channel.
std::vector<Pixels> GlyphCoverage(HFONT Font, const std::string& Text, TPoint At)
{
    // Each character is drawn alone at its advancing pen position, on a surface cleared to black
    // before it. Each entry therefore holds one glyph's coverage and no earlier glyph's.
    std::vector<Pixels> out;
    TestSurface s(kWidth, kHeight);
    SelectObject(s.Dc, Font);
    SetBkMode(s.Dc, TRANSPARENT);
    SetTextColor(s.Dc, kWhite);
    std::vector<int> widths(256);
    // Advances for byte values 0 to 255. They are indexed through unsigned char, so bytes such as
    // \xC0 do not go negative.
    GetCharWidth32(s.Dc, 0, 255, widths);
    int x = At.X;
    for (const char ch : Text) {
        FillRect(s.Dc, TRect{0, 0, kWidth, kHeight}, GetStockObject(BLACK_BRUSH));
        TextOut(s.Dc, x, At.Y, std::string(1, ch));
        Pixels p;
        GetBitmapPixels(s.Bitmap, p);
        out.push_back(std::move(p));
        x += widths[static_cast<unsigned char>(ch)];
    }
    // Another font is selected so Font is no longer in the surface's context when s goes away; the
    // caller goes on using Font.
    SelectObject(s.Dc, GetStockObject(SYSTEM_FONT));
    return out;
}

struct TextCase {
    const char* Name;
    UINT Options;
    int BkMode;
};

TEST(RasterPaths, TextMatchesThePixelReferenceForEachFontAndClip)
{
    // Includes a one-pixel height and a face that does not exist; each must still yield a font, as
    // the check below requires.
    const LOGFONT fonts[] = {FontDescription("Courier New", -13), FontDescription("Arial", -15, FW_BOLD),
                             FontDescription("Times New Roman", -20, FW_NORMAL, true), FontDescription("Courier New", -1),
                             FontDescription("No Such Face", -12)};
    const TextCase modes[] = {{"transparent", 0, TRANSPARENT},
                              {"opaque cell", 0, OPAQUE},
                              {"opaque rectangle, clipped", ETO_OPAQUE | ETO_CLIPPED, TRANSPARENT},
                              {"clipped to the rectangle", ETO_CLIPPED, OPAQUE}};
    // Mixes descenders, narrow glyphs, a space and bytes above 127.
    const std::string text = "Wg|fi \xC0\xFFQ%j";
    const TPoint at{-3, 8};
    const TRect rect{4, 6, 44, 26};
    const COLORREF colour = RGB(250, 10, 120), back = RGB(5, 60, 230);
    for (const LOGFONT& f : fonts) {
        const HFONT font = CreateFontIndirect(f);
        ASSERT_NE(font, 0) << f.lfFaceName;
        const std::vector<Pixels> glyphs = GlyphCoverage(font, text, at);
        // Only fonts at least 12 pixels tall (lfHeight -12 or lower) must ink more than 100 pixels
        // over all glyphs; the -1 font is exempt.
        if (f.lfHeight <= -12) {
            int inked = 0;
            for (const Pixels& g : glyphs)
                for (const std::uint32_t p : g)
                    inked += p != 0;
            EXPECT_GT(inked, 100) << f.lfFaceName;
        }
        for (const bool mono : {false, true})
            for (const TextCase& mode : modes)
                for (const ClipCase& clip : ClipCases()) {
                    Canvas c(mono);
                    Pixels expected = c.Read();
                    SelectObject(c.Dc, font);
                    TEXTMETRIC m;
                    // The metrics and extent give the cell that an OPAQUE background mode fills.
                    GetTextMetrics(c.Dc, m);
                    TSize size;
                    GetTextExtentPoint32(c.Dc, text, size);
                    SetTextColor(c.Dc, colour);
                    SetBkColor(c.Dc, back);
                    SetBkMode(c.Dc, mode.BkMode);
                    SelectClip(c.Dc, clip);
                    ExtTextOut(c.Dc, at.X, at.Y, mode.Options, &rect, text, {});
                    const Pixels after = c.Read();
                    SelectObject(c.Dc, GetStockObject(SYSTEM_FONT));

                    // With ETO_CLIPPED, both background and glyphs stay inside rect. Pixels
                    // outside the clip or the rect keep the canvas value.
                    const bool toRect = mode.Options & ETO_CLIPPED;
                    // The cell runs from the text origin for the whole string's width and one
                    // line's height, so it starts at x = -3, partly off the canvas.
                    const TRect cell{at.X, at.Y, at.X + size.cx, at.Y + m.tmHeight};
                    // ETO_OPAQUE fills rect whatever the background mode, which is how the
                    // transparent "opaque rectangle, clipped" case still fills. Without it, only
                    // an OPAQUE mode fills, over the cell.
                    const TRect& backRect = (mode.Options & ETO_OPAQUE) ? rect : cell;
                    const bool backFill = (mode.Options & ETO_OPAQUE) || mode.BkMode == OPAQUE;
                    const auto store = [&](std::uint32_t P) { return mono ? ToMono(P) : P; };
                    for (int y = 0; y < kHeight; ++y)
                        for (int x = 0; x < kWidth; ++x) {
                            if (!InClip(clip, x, y) || (toRect && !rect.Contains(TPoint{x, y})))
                                continue;
                            const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
                            // The background goes down first and glyphs land on it in string
                            // order, so overlapping glyphs blend onto what the earlier ones left.
                            if (backFill && backRect.Contains(TPoint{x, y}))
                                expected[i] = store(Pixel(back));
                            for (const Pixels& g : glyphs) {
                                // Coverage is read from the low byte; white on black gives the
                                // same value in each channel.
                                const unsigned coverage = g[i] & 0xFF;
                                if (coverage == 0)
                                    continue;
                                // On a monochrome surface a glyph pixel is set when coverage is at
                                // least 128. The text colour sums to 380, so it stores black.
                                if (mono)
                                    expected[i] = coverage >= 128 ? store(Pixel(colour)) : expected[i];
                                else
                                    expected[i] = pfsys::BlendCoverage(Pixel(colour), expected[i], coverage);
                            }
                        }
                    int wrong = 0;
                    // The whole surface is compared, so pixels outside the clip and the rectangle
                    // must also be unchanged.
                    for (std::size_t i = 0; i < after.size(); ++i)
                        wrong += after[i] != expected[i];
                    EXPECT_EQ(wrong, 0) << f.lfFaceName << " " << f.lfHeight << ", " << mode.Name << ", clip "
                                        << clip.Name << (mono ? ", monochrome" : "");
                }
    }
}

} // namespace
