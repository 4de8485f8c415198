/*
 * Tests the software drawing surface: fills, outlines, lines and pens, hatch brushes, line and
 * blit mix codes, clipping, the viewport origin, focus rectangles, object handles, device caps,
 * save and restore, and the draw log. Each test draws through a TestSurface's Dc and reads pixels
 * back with At. Pixels start white, so an expected kWhite means untouched. Tests that select their
 * own pen or brush put a stock object back before deleting theirs, so the context ends on stock
 * objects.
 */
#include "draw_surface.h"

#include "platform/system/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// One pixel expectation in surface coordinates.
struct PixelCase {
    int X, Y;
    COLORREF Expected;
};

// Uses EXPECT rather than ASSERT, so every failing pixel is reported with its coordinates, not
// just the first.
void ExpectPixels(const TestSurface& S, std::initializer_list<PixelCase> Cases)
{
    for (const PixelCase& c : Cases)
        EXPECT_EQ(S.At(c.X, c.Y), c.Expected) << "at " << c.X << "," << c.Y;
}

TEST(DrawRaster, FillRectCoversLeftTopAndLeavesRightBottomOut)
{
    TestSurface s(20, 20);
    const HBRUSH red = CreateSolidBrush(kRed);
    // The rectangle {2, 3, 10, 8} covers x 2..9 and y 3..7: (9, 7) is red, while (10, 7) and (9,
    // 8) stay white.
    EXPECT_EQ(FillRect(s.Dc, TRect{2, 3, 10, 8}, red), 1);
    ExpectPixels(s, {{2, 3, kRed}, {9, 7, kRed}, {10, 7, kWhite}, {9, 8, kWhite}, {1, 3, kWhite}, {2, 2, kWhite}});
    // A system colour index + 1 stands for its brush.
    FillRect(s.Dc, TRect{0, 0, 1, 1}, static_cast<HBRUSH>(COLOR_HIGHLIGHT + 1));
    EXPECT_EQ(s.At(0, 0), RGB(10, 36, 106));
    DeleteObject(red);
}

TEST(DrawRaster, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    TestSurface s(20, 20);
    const HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
    const HBRUSH brush = CreateSolidBrush(kRed);
    SelectObject(s.Dc, pen);
    SelectObject(s.Dc, brush);
    // With a pen, Rectangle(2, 2, 8, 6) outlines x 2..7 and y 2..5, so right and bottom are
    // exclusive. The brush fills the inside, from (3, 3) to (6, 4).
    Rectangle(s.Dc, 2, 2, 8, 6);
    ExpectPixels(s, {{2, 2, kBlue}, {7, 2, kBlue}, {7, 5, kBlue}, {2, 5, kBlue}, {3, 3, kRed}, {6, 4, kRed},
                     {8, 2, kWhite}, {2, 6, kWhite}});
    // Without a pen the fill stops one pixel short on the right and bottom.
    SelectObject(s.Dc, GetStockObject(NULL_PEN));
    // Here only 10..12 in each axis is filled, so (13, 12) and (12, 13) stay white.
    Rectangle(s.Dc, 10, 10, 14, 14);
    ExpectPixels(s, {{10, 10, kRed}, {12, 12, kRed}, {13, 12, kWhite}, {12, 13, kWhite}});
    SelectObject(s.Dc, GetStockObject(BLACK_PEN));
    SelectObject(s.Dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST(DrawRaster, LinesLeaveOutTheEndPointAndWidePensGrow)
{
    TestSurface s(30, 30);
    MoveToEx(s.Dc, 1, 1, nullptr);
    LineTo(s.Dc, 6, 1);
    // LineTo draws up to, but not including, its end point and then makes that point current. The
    // next segment therefore draws (6, 1) as its start.
    ExpectPixels(s, {{1, 1, kBlack}, {5, 1, kBlack}, {6, 1, kWhite}});
    LineTo(s.Dc, 6, 4);
    ExpectPixels(s, {{6, 1, kBlack}, {6, 3, kBlack}, {6, 4, kWhite}});
    TPoint pos;
    GetCurrentPositionEx(s.Dc, pos);
    EXPECT_EQ(pos, (TPoint{6, 4}));
    // A diagonal: every step moves both coordinates.
    MoveToEx(s.Dc, 10, 10, nullptr);
    LineTo(s.Dc, 14, 14);
    // (11, 10) stays white, so no extra pixel is filled beside each diagonal step.
    ExpectPixels(s, {{10, 10, kBlack}, {12, 12, kBlack}, {13, 13, kBlack}, {14, 14, kWhite}, {11, 10, kWhite}});
    const HPEN wide = CreatePen(PS_SOLID, 3, kRed);
    SelectObject(s.Dc, wide);
    MoveToEx(s.Dc, 5, 20, nullptr);
    LineTo(s.Dc, 15, 20);
    // A width-3 pen spreads one pixel on each side of the line: at x 8, rows 19..21 are red and
    // rows 18 and 22 are white.
    ExpectPixels(s, {{8, 19, kRed}, {8, 20, kRed}, {8, 21, kRed}, {8, 22, kWhite}, {8, 18, kWhite}});
    SelectObject(s.Dc, GetStockObject(BLACK_PEN));
    DeleteObject(wide);
}

TEST(DrawRaster, DottedPenAlternatesWithTheBackground)
{
    TestSurface s(20, 4);
    const HPEN dot = CreatePen(PS_DOT, 1, kBlack);
    SelectObject(s.Dc, dot);
    SetBkMode(s.Dc, TRANSPARENT);
    SetBkColor(s.Dc, kRed);
    MoveToEx(s.Dc, 0, 1, nullptr);
    LineTo(s.Dc, 12, 1);
    // Dots and gaps each run 3 pixels: x 0..2 are pen, 3..5 are gap, and 6 is pen again. In
    // transparent mode gaps keep what was there; in opaque mode they take the background colour.
    ExpectPixels(s, {{0, 1, kBlack}, {2, 1, kBlack}, {3, 1, kWhite}, {5, 1, kWhite}, {6, 1, kBlack}});
    SetBkMode(s.Dc, OPAQUE);
    MoveToEx(s.Dc, 0, 2, nullptr);
    LineTo(s.Dc, 12, 2);
    ExpectPixels(s, {{0, 2, kBlack}, {3, 2, kRed}, {6, 2, kBlack}});
    SelectObject(s.Dc, GetStockObject(BLACK_PEN));
    DeleteObject(dot);
}

TEST(DrawRaster, LineMixModesCombinePenAndDestination)
{
    struct Case {
        int Rop2;
        COLORREF Pen, Dest, Expected;
    };
    // Each case draws one pen pixel over a Dest pixel, channel by channel. For example, XOR of
    // RGB(255, 0, 255) over RGB(255, 255, 0) gives 255^255 = 0, 0^255 = 255, 255^0 = 255.
    const Case cases[] = {
        {R2_COPYPEN, RGB(1, 2, 3), kWhite, RGB(1, 2, 3)},
        {R2_XORPEN, RGB(255, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255)},
        {R2_NOT, kBlack, RGB(255, 0, 0), RGB(0, 255, 255)},
        {R2_NOP, kBlack, kRed, kRed},
        {R2_MASKPEN, RGB(255, 255, 0), RGB(0, 255, 255), RGB(0, 255, 0)},
        {R2_MERGEPEN, RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 255)},
        {R2_BLACK, kWhite, kWhite, kBlack},
        {R2_WHITE, kBlack, kBlack, kWhite},
    };
    for (const Case& c : cases) {
        TestSurface s(4, 4);
        SetPixel(s.Dc, 1, 1, c.Dest);
        const HPEN pen = CreatePen(PS_SOLID, 1, c.Pen);
        SelectObject(s.Dc, pen);
        SetROP2(s.Dc, c.Rop2);
        MoveToEx(s.Dc, 1, 1, nullptr);
        // The line from (1, 1) to (2, 1) sets only (1, 1), because the end point is left out.
        LineTo(s.Dc, 2, 1);
        EXPECT_EQ(s.At(1, 1), c.Expected) << "mode " << c.Rop2;
        SelectObject(s.Dc, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
    }
}

TEST(DrawRaster, PolygonFillsByPixelCentres)
{
    TestSurface s(20, 20);
    const HBRUSH red = CreateSolidBrush(kRed);
    SelectObject(s.Dc, red);
    SelectObject(s.Dc, GetStockObject(NULL_PEN));
    // A pixel is filled when its centre (x + 0.5, y + 0.5) lies inside x + y < 10. For (0, 8) the
    // centre sum is 9, inside; for (6, 6) it is 13, outside; for (0, 9) it is exactly 10.
    const TPoint triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    Polygon(s.Dc, triangle);
    // (0,9) has its centre on the slanted edge and stays out.
    ExpectPixels(s, {{0, 0, kRed}, {8, 0, kRed}, {4, 4, kRed}, {0, 8, kRed}, {0, 9, kWhite}, {6, 6, kWhite}, {10, 0, kWhite}});
    SelectObject(s.Dc, GetStockObject(WHITE_BRUSH));
    SelectObject(s.Dc, GetStockObject(BLACK_PEN));
    DeleteObject(red);
}

TEST(DrawRaster, HatchBrushesPaintTheirPatternAndRespectTransparency)
{
    TestSurface s(16, 16);
    const HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kBlue);
    SetBkMode(s.Dc, TRANSPARENT);
    FillRect(s.Dc, TRect{0, 0, 16, 16}, hatch);
    // Rows 4 and 12 carry the horizontal lines and rows 3 and 5 do not. In transparent mode the
    // gaps stay white; in opaque mode they take the red background.
    ExpectPixels(s, {{0, 4, kBlue}, {7, 12, kBlue}, {0, 3, kWhite}, {0, 5, kWhite}});
    SetBkMode(s.Dc, OPAQUE);
    SetBkColor(s.Dc, kRed);
    FillRect(s.Dc, TRect{0, 0, 16, 16}, hatch);
    ExpectPixels(s, {{0, 4, kBlue}, {0, 3, kRed}});
    DeleteObject(hatch);
}

// The focus mark inverts the pixels of the outline where the device's
// X + Y is even, whatever the origin, each pixel once however thin the
// rectangle; drawing it again gives back what was there.
TEST(DrawRaster, FocusRectInvertsEveryOtherPixelOfItsOutlineAndASecondTakesItAway)
{
    const struct {
        const char* Name;
        TRect Rect;
        TPoint Origin;
    } rows[] = {
        {"plain", {2, 3, 12, 9}, {0, 0}},
        {"shifted origin", {2, 3, 12, 9}, {1, 0}},
        {"given right to left", {12, 9, 2, 3}, {0, 0}},
        {"one row", {2, 3, 12, 4}, {0, 0}},
        {"one column", {5, 2, 6, 10}, {0, 0}},
        {"two by two", {3, 3, 5, 5}, {0, 0}},
        {"empty", {3, 3, 3, 9}, {0, 0}},
    };
    constexpr COLORREF base = RGB(10, 200, 60);
    // The inverse is 255 minus each channel: 255 - 10 = 245, 255 - 200 = 55, 255 - 60 = 195.
    constexpr COLORREF inverse = RGB(245, 55, 195);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TestSurface s(16, 14);
        const HBRUSH brush = CreateSolidBrush(base);
        FillRect(s.Dc, TRect{0, 0, 16, 14}, brush);
        DeleteObject(brush);
        SetViewportOrgEx(s.Dc, row.Origin.X, row.Origin.Y, nullptr);
        // r is the expected outline in device pixels: the rectangle ordered by min and max, then
        // shifted by the origin. For example, {12, 9, 2, 3} becomes {2, 3, 12, 9}, and with origin
        // (1, 0) the plain rectangle becomes {3, 3, 13, 9}.
        const TRect r{std::min(row.Rect.Left, row.Rect.Right) + row.Origin.X,
                      std::min(row.Rect.Top, row.Rect.Bottom) + row.Origin.Y,
                      std::max(row.Rect.Left, row.Rect.Right) + row.Origin.X,
                      std::max(row.Rect.Top, row.Rect.Bottom) + row.Origin.Y};
        EXPECT_TRUE(DrawFocusRect(s.Dc, row.Rect));
        SetViewportOrgEx(s.Dc, 0, 0, nullptr);
        int inverted = 0;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
                const bool outline = inside && (x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1);
                // Parity is taken in device coordinates, so a shifted origin moves the dot pattern
                // relative to the rectangle.
                const bool dot = outline && (x + y) % 2 == 0;
                inverted += dot;
                ASSERT_EQ(s.At(x, y), dot ? inverse : base) << x << "," << y;
            }
        // Only the zero-width row may leave every pixel untouched; every other shape must invert
        // at least one pixel.
        EXPECT_EQ(inverted > 0, !r.IsEmpty());
        SetViewportOrgEx(s.Dc, row.Origin.X, row.Origin.Y, nullptr);
        DrawFocusRect(s.Dc, row.Rect);
        SetViewportOrgEx(s.Dc, 0, 0, nullptr);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(s.At(x, y), base) << "after the second, " << x << "," << y;
    }
    EXPECT_FALSE(DrawFocusRect(0, TRect{0, 0, 4, 4})) << "no context";
}

TEST(DrawRaster, ClipRegionsLimitDrawingAndResetWithZero)
{
    TestSurface s(20, 20);
    const HRGN rgn = CreateRectRgn(5, 5, 10, 10);
    // A rectangular region selects as SIMPLEREGION, and the clip box reports its bounds.
    EXPECT_EQ(SelectClipRgn(s.Dc, rgn), SIMPLEREGION);
    TRect box;
    GetClipBox(s.Dc, box);
    EXPECT_EQ(box, (TRect{5, 5, 10, 10}));
    const HBRUSH red = CreateSolidBrush(kRed);
    FillRect(s.Dc, TRect{0, 0, 20, 20}, red);
    // (0, 0) lies outside the clip, and GetPixel there answers CLR_INVALID rather than a colour.
    EXPECT_EQ(GetPixel(s.Dc, 0, 0), CLR_INVALID);
    // The region was copied: changing it later does not move the clip.
    const HRGN other = CreateRectRgn(0, 0, 20, 20);
    CombineRgn(rgn, other, other, RGN_COPY);
    // Excluding (6, 6)-(8, 8) removes x 6..7 and y 6..7, so the black fill leaves (6, 6) and (7,
    // 7) red while (8, 8) turns black.
    ExcludeClipRect(s.Dc, 6, 6, 8, 8);
    FillRect(s.Dc, TRect{0, 0, 20, 20}, GetStockObject(BLACK_BRUSH));
    // Passing 0 removes the clip, and the box goes back to the whole 20 by 20 surface.
    EXPECT_EQ(SelectClipRgn(s.Dc, 0), SIMPLEREGION);
    GetClipBox(s.Dc, box);
    EXPECT_EQ(box, (TRect{0, 0, 20, 20}));
    ExpectPixels(s, {{5, 5, kBlack}, {9, 9, kBlack}, {6, 6, kRed}, {7, 7, kRed}, {8, 8, kBlack},
                     {4, 5, kWhite}, {10, 9, kWhite}, {0, 0, kWhite}});
    DeleteObject(other);
    DeleteObject(rgn);
    DeleteObject(red);
}

TEST(DrawRaster, ViewportOriginShiftsDrawingButNotClipRegions)
{
    TestSurface s(20, 20);
    SetViewportOrgEx(s.Dc, 5, 3, nullptr);
    // Logical (0, 0)-(2, 2) lands at device (5, 3)-(7, 5), covering (5, 3) and (6, 4) but not (4,
    // 3) or (7, 3).
    FillRect(s.Dc, TRect{0, 0, 2, 2}, GetStockObject(BLACK_BRUSH));
    SetViewportOrgEx(s.Dc, 0, 0, nullptr);
    ExpectPixels(s, {{5, 3, kBlack}, {6, 4, kBlack}, {4, 3, kWhite}, {7, 3, kWhite}});
    SetViewportOrgEx(s.Dc, 5, 3, nullptr);
    IntersectClipRect(s.Dc, 0, 0, 4, 4);
    TRect box;
    // With the origin still at (5, 3), the clip box reports the same {0, 0, 4, 4} that was passed
    // in.
    GetClipBox(s.Dc, box);
    EXPECT_EQ(box, (TRect{0, 0, 4, 4}));
}

TEST(DrawRaster, BlitCodesCombineSourceAndDestination)
{
    struct Case {
        DWORD Rop;
        COLORREF Source, Dest, Expected;
    };
    // Each code works on every channel's bits. For example, SRCERASE is source AND NOT dest:
    // 255&~0 = 255, 255&~255 = 0, 0&~255 = 0, which gives RGB(255, 0, 0).
    const Case cases[] = {
        {SRCCOPY, RGB(10, 20, 30), kWhite, RGB(10, 20, 30)},
        {SRCAND, RGB(255, 255, 0), RGB(0, 255, 255), RGB(0, 255, 0)},
        {SRCINVERT, RGB(255, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255)},
        {SRCERASE, RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 0)},
        {SRCPAINT, RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 255)},
    };
    for (const Case& c : cases) {
        TestSurface src(4, 4), dst(4, 4);
        SetPixel(src.Dc, 1, 1, c.Source);
        SetPixel(dst.Dc, 2, 2, c.Dest);
        EXPECT_TRUE(BitBlt(dst.Dc, 2, 2, 1, 1, src.Dc, 1, 1, c.Rop));
        EXPECT_EQ(dst.At(2, 2), c.Expected) << std::hex << c.Rop;
        // Destination (1, 1) stays white, so only the 1 by 1 target pixel at (2, 2) is written.
        EXPECT_EQ(dst.At(1, 1), kWhite);
    }
}

TEST(DrawRaster, StretchBltScalesByNearestPixel)
{
    TestSurface src(2, 2), dst(8, 8);
    SetPixel(src.Dc, 0, 0, kRed);
    SetPixel(src.Dc, 1, 1, kBlue);
    // Scaling 2 up to 8 maps destination 0..3 to source 0 and 4..7 to source 1 in each axis, so
    // red and blue each fill a 4 by 4 block.
    StretchBlt(dst.Dc, 0, 0, 8, 8, src.Dc, 0, 0, 2, 2, SRCCOPY);
    ExpectPixels(dst, {{0, 0, kRed}, {3, 3, kRed}, {4, 4, kBlue}, {7, 7, kBlue}, {4, 0, kWhite}, {0, 4, kWhite}});
}

TEST(DrawRaster, TransparentCopyKeepsTheDestinationUnderTheKeyColour)
{
    TestSurface src(4, 4), dst(4, 4);
    const HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(src.Dc, TRect{0, 0, 4, 4}, magenta);
    SetPixel(src.Dc, 1, 1, kBlue);
    FillRect(dst.Dc, TRect{0, 0, 4, 4}, GetStockObject(BLACK_BRUSH));
    // Source pixels equal to the key colour are skipped, so black shows through everywhere except
    // (1, 1).
    TransparentBlt(dst.Dc, 0, 0, 4, 4, src.Dc, 0, 0, 4, 4, RGB(255, 0, 255));
    ExpectPixels(dst, {{1, 1, kBlue}, {0, 0, kBlack}, {3, 3, kBlack}});
    DeleteObject(magenta);
}

// The mask technique: a monochrome mask from the key colour, then AND and XOR.
TEST(DrawRaster, MonochromeMasksConvertByBackgroundAndTextColours)
{
    TestSurface src(4, 1), dst(4, 1);
    SetPixel(src.Dc, 0, 0, RGB(255, 0, 255));
    SetPixel(src.Dc, 1, 0, kBlue);
    const HDC maskDc = CreateCompatibleDC(0);
    // One plane at one bit per pixel gives a monochrome bitmap, as bmBitsPixel confirms.
    const HBITMAP mask = CreateBitmap(4, 1, 1, 1, nullptr);
    BITMAP info;
    ASSERT_TRUE(GetObject(mask, info));
    EXPECT_EQ(info.bmBitsPixel, 1);
    SelectObject(maskDc, mask);
    SetBkColor(src.Dc, RGB(255, 0, 255));
    // Going from colour to monochrome, pixels matching the source's background colour become white
    // and all others become black.
    BitBlt(maskDc, 0, 0, 4, 1, src.Dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(maskDc, 0, 0), kWhite);
    EXPECT_EQ(GetPixel(maskDc, 1, 0), kBlack);
    // Source pixels under the mask's white become black in the image.
    BitBlt(src.Dc, 0, 0, 4, 1, maskDc, 0, 0, 0x00220326 /* DSTERASE: D & ~S */);
    SetPixel(dst.Dc, 0, 0, kRed);
    SetPixel(dst.Dc, 1, 0, kRed);
    SetTextColor(dst.Dc, kBlack);
    SetBkColor(dst.Dc, kWhite);
    // Going from monochrome to colour, 0 bits take the destination's text colour and 1 bits its
    // background, black and white here. AND keeps red under the key and blackens pixel 1, then XOR
    // leaves red where the masked image is black and adds blue at pixel 1.
    BitBlt(dst.Dc, 0, 0, 4, 1, maskDc, 0, 0, SRCAND);
    BitBlt(dst.Dc, 0, 0, 4, 1, src.Dc, 0, 0, SRCINVERT);
    EXPECT_EQ(dst.At(0, 0), kRed);
    EXPECT_EQ(dst.At(1, 0), kBlue);
    DeleteDC(maskDc);
    DeleteObject(mask);
}

TEST(DrawRaster, EdgesUseTheSystemColours)
{
    TestSurface s(10, 10);
    TRect r{0, 0, 10, 10};
    // BF_ADJUST shrinks r by the one-pixel edge, from {0, 0, 10, 10} to {1, 1, 9, 9}. The raised
    // outer edge uses the light colour on the left and top and the dark shadow on the right and
    // bottom.
    DrawEdge(s.Dc, r, BDR_RAISEDOUTER, BF_RECT | BF_ADJUST);
    EXPECT_EQ(r, (TRect{1, 1, 9, 9}));
    ExpectPixels(s, {{0, 5, GetSysColor(COLOR_3DLIGHT)}, {5, 0, GetSysColor(COLOR_3DLIGHT)},
                     {9, 5, GetSysColor(COLOR_3DDKSHADOW)}, {5, 9, GetSysColor(COLOR_3DDKSHADOW)}, {5, 5, kWhite}});
    TRect button{0, 0, 10, 10};
    // The checked points find the button highlight at x 1, the shadow at x 8, and the face colour
    // in the centre.
    DrawFrameControl(s.Dc, button, DFC_BUTTON, DFCS_BUTTONPUSH);
    ExpectPixels(s, {{1, 5, GetSysColor(COLOR_BTNHIGHLIGHT)}, {8, 5, GetSysColor(COLOR_BTNSHADOW)},
                     {5, 5, GetSysColor(COLOR_BTNFACE)}});
}

TEST(DrawObjects, HandlesAreNeverReusedAndSelectionAnswersThePrevious)
{
    const HBRUSH a = CreateSolidBrush(kRed);
    // A deleted handle is refused a second time and reports type 0, and the next object gets a
    // different handle.
    ASSERT_TRUE(DeleteObject(a));
    EXPECT_FALSE(DeleteObject(a));
    const HBRUSH b = CreateSolidBrush(kRed);
    EXPECT_NE(a, b);
    EXPECT_EQ(GetObjectType(b), DWORD{OBJ_BRUSH});
    EXPECT_EQ(GetObjectType(a), 0u);
    TestSurface s(2, 2);
    const HGDIOBJ first = SelectObject(s.Dc, b);
    // A fresh context starts with the stock white brush selected. SelectObject answers with what
    // it replaces, so selecting first back answers b.
    EXPECT_EQ(first, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(s.Dc, first), b);
    // A selected object stays usable after its handle is deleted.
    SelectObject(s.Dc, b);
    DeleteObject(b);
    // PATCOPY paints with the selected brush, which still paints red after DeleteObject(b).
    PatBlt(s.Dc, 0, 0, 1, 1, PATCOPY);
    EXPECT_EQ(s.At(0, 0), kRed);
    // Stock objects survive deletion.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), DWORD{OBJ_PEN});
}

TEST(DrawObjects, DeviceCapsDescribeTheScreenAndMemoryContexts)
{
    const HDC screen = GetDC(0);
    // Depth is checked as bits per pixel times planes, 32 in all.
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES), 32);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    const HDC mem = CreateCompatibleDC(screen);
    EXPECT_EQ(GetDeviceCaps(mem, LOGPIXELSX), 96);
    // A fresh memory context holds a monochrome bitmap, so compatible bitmaps are monochrome.
    const HBITMAP compatible = CreateCompatibleBitmap(mem, 3, 3);
    BITMAP info;
    GetObject(compatible, info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    DeleteObject(compatible);
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_EQ(ReleaseDC(0, screen), 1);
    // Once released, the screen context answers 0.
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 0);
}

TEST(DrawObjects, SaveAndRestoreBringBackColoursAndClip)
{
    TestSurface s(10, 10);
    SetTextColor(s.Dc, kRed);
    // Restoring the saved level drops both the blue text colour and the 2 by 2 clip set after the
    // save. No saved state is left afterwards, so RestoreDC(s.Dc, -1) fails.
    const int level = SaveDC(s.Dc);
    SetTextColor(s.Dc, kBlue);
    IntersectClipRect(s.Dc, 0, 0, 2, 2);
    EXPECT_TRUE(RestoreDC(s.Dc, level));
    EXPECT_EQ(GetTextColor(s.Dc), kRed);
    TRect box;
    GetClipBox(s.Dc, box);
    EXPECT_EQ(box, (TRect{0, 0, 10, 10}));
    EXPECT_FALSE(RestoreDC(s.Dc, -1));
}

TEST(DrawObjects, TheDrawLogWritesOneLinePerCall)
{
    TestSurface s(10, 10);
    // From here on, each drawing call writes one line. MoveToEx writes none, and LineTo is logged
    // as a polyline from its start to its end. Logging does not replace drawing, so (1, 2) is
    // still black.
    StartDrawLog(s.Dc);
    FillRect(s.Dc, TRect{1, 2, 3, 4}, GetStockObject(BLACK_BRUSH));
    MoveToEx(s.Dc, 0, 0, nullptr);
    LineTo(s.Dc, 5, 0);
    const std::vector<std::string> log = GetDrawLog(s.Dc);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "fill (1,2,3,4) brush=000000 rop=00f00021");
    EXPECT_EQ(log[1], "polyline 0,0 5,0 pen=0/1/000000");
    EXPECT_EQ(s.At(1, 2), kBlack);
}

} // namespace
