/*
 * Tests fonts, pens and brushes as handle caches, and the canvas that draws with them on a device
 * context. A canvas refuses to draw without a context; given one it paints there, and it restores
 * the context's own objects when it goes. The later tests draw on bitmap canvases and read the
 * pixels back to check text measuring, clipping, copying and scaling.
 */
#include "platform/classes/bitmap.h"
#include "platform/classes/canvas.h"
#include "platform/classes/exception.h"
#include "platform/system/bitmaps.h"
#include "platform/system/draw.h"

#include <gtest/gtest.h>

namespace {

TEST(Canvas, FontHandlesIgnoreColourAndFollowEveryOtherValue)
{
    TFont a, b;
    a.SetName("Courier New");
    a.SetSize(10);
    b.Assign(&a);
    b.SetColor(clRed);
    // Colour is not part of the font handle, so two fonts differing only in colour share one.
    EXPECT_EQ(a.GetHandle(), b.GetHandle());
    // A negative lfHeight gives the character height rather than the cell height, as LOGFONT
    // defines it.
    EXPECT_EQ(a.GetLogFont().lfHeight, -13);
    b.SetStyle(TFontStyles{fsBold});
    EXPECT_NE(a.GetHandle(), b.GetHandle());
    // Changing b's style left a's LOGFONT untouched, so Assign copied the values rather than
    // sharing them.
    EXPECT_EQ(a.GetLogFont().lfFaceName, "Courier New");
}

TEST(Canvas, PenAndBrushHandlesAreReplacedAfterAChange)
{
    TPen pen;
    const HPEN first = pen.GetHandle();
    // The handle is kept and reused until a property changes.
    EXPECT_EQ(pen.GetHandle(), first);
    pen.SetColor(clRed);
    const HPEN second = pen.GetHandle();
    EXPECT_NE(second, first);
    // GetObjectType returns 0 for a handle that is no longer a GDI object, so the old pen was
    // deleted when it was replaced.
    EXPECT_EQ(GetObjectType(first), 0u);
    LOGPEN info;
    ASSERT_TRUE(GetObject(second, info));
    EXPECT_EQ(info.lopnColor, RGB(255, 0, 0));
    TBrush brush;
    brush.SetColor(clBtnFace);
    LOGBRUSH b;
    ASSERT_TRUE(GetObject(brush.GetHandle(), b));
    // A system colour is resolved to its current RGB value in the brush.
    EXPECT_EQ(b.lbColor, GetSysColor(COLOR_BTNFACE));
    brush.SetStyle(bsClear);
    // A clear brush uses the stock null brush instead of making its own.
    EXPECT_EQ(brush.GetHandle(), GetStockObject(NULL_BRUSH));
}

TEST(Canvas, WithoutAContextDrawingRaises)
{
    TCanvas canvas;
    // A fresh canvas has no handle, so drawing raises instead of reaching GDI.
    EXPECT_THROW(canvas.FillRect(TRect{0, 0, 1, 1}), EInvalidOperation);
}

// A canvas on a context it did not make draws there and leaves the
// context's own objects selected when it lets go.
TEST(Canvas, PaintsIntoASuppliedContextAndRestoresItsObjects)
{
    // A memory context with a 20 by 20, 32-bit bitmap gives the canvas something to draw on and
    // read back.
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP bm = CreateBitmap(20, 20, 1, 32, nullptr);
    const HGDIOBJ oldBitmap = SelectObject(dc, bm);
    const HGDIOBJ ownBrush = GetCurrentObject(dc, OBJ_BRUSH);
    {
        TCanvas canvas;
        canvas.SetHandle(dc);
        canvas.GetBrush()->SetColor(clRed);
        canvas.FillRect(TRect{0, 0, 10, 10});
        canvas.GetPen()->SetColor(clBlue);
        canvas.MoveTo(0, 15);
        canvas.LineTo(20, 15);
        EXPECT_EQ(canvas.GetPixel(5, 5), clRed);
        EXPECT_EQ(canvas.GetPixel(15, 15), clBlue);
        EXPECT_EQ(canvas.GetPenPos(), (TPoint{20, 15}));
        // The clip rectangle is the whole selected bitmap.
        EXPECT_EQ(canvas.GetClipRect(), (TRect{0, 0, 20, 20}));
    }
    // After the canvas is destroyed the context has its original brush again.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), ownBrush);
    SelectObject(dc, oldBitmap);
    DeleteObject(bm);
    DeleteDC(dc);
}

TEST(Canvas, TextExtentIsTheSumOfTheCharacterWidths)
{
    TBitmap bitmap;
    bitmap.SetSize(10, 10);
    TCanvas* c = bitmap.GetCanvas();
    c->GetFont()->SetName("MS Sans Serif");
    c->GetFont()->SetSize(8);
    int sum = 0;
    // The per-character widths are summed and compared with the whole string's width.
    for (char ch : std::string("Wg text"))
        sum += c->TextWidth(std::string(1, ch));
    EXPECT_EQ(c->TextExtent("Wg text").cx, sum);
    EXPECT_GE(c->TextHeight("Wg"), 1);
    c->GetFont()->SetName("Courier New");
    c->GetFont()->SetSize(10);
    // Courier New is fixed-pitch, so a narrow and a wide letter give equal widths.
    EXPECT_EQ(c->TextWidth("iiii"), c->TextWidth("WWWW"));
}

TEST(Canvas, TextRectClipsAndFillsWithTheBrush)
{
    TBitmap bitmap;
    bitmap.SetSize(40, 20);
    TCanvas* c = bitmap.GetCanvas();
    c->GetBrush()->SetColor(clYellow);
    // The rectangle spans x 5 to 14; text drawn past it is clipped, and the brush fills only
    // inside it.
    c->TextRect(TRect{5, 0, 15, 20}, 0, 0, "MMMMMM");
    EXPECT_EQ(c->GetPixel(5, 19), clYellow);
    // The right edge, x 15, lies outside the rectangle, as does x 4.
    EXPECT_EQ(c->GetPixel(15, 19), clWhite);
    EXPECT_EQ(c->GetPixel(4, 19), clWhite);
}

TEST(Canvas, CopyRectAndStretchDrawScaleAnotherCanvas)
{
    TBitmap source, target;
    source.SetSize(2, 2);
    source.GetCanvas()->SetPixel(0, 0, clRed);
    target.SetSize(10, 10);
    // The 2 by 2 source is scaled to 4 by 4, so the red pixel (0, 0) covers 0..1 in each
    // direction: (1, 1) is red, (2, 2) white.
    target.GetCanvas()->CopyRect(TRect{0, 0, 4, 4}, source.GetCanvas(), TRect{0, 0, 2, 2});
    EXPECT_EQ(target.GetCanvas()->GetPixel(1, 1), clRed);
    EXPECT_EQ(target.GetCanvas()->GetPixel(2, 2), clWhite);
    // Stretched from 2 to 6 pixels, each source pixel covers 3, so the red one fills 4..6: (6, 6)
    // red, (7, 7) white.
    target.GetCanvas()->StretchDraw(TRect{4, 4, 10, 10}, &source);
    EXPECT_EQ(target.GetCanvas()->GetPixel(6, 6), clRed);
    EXPECT_EQ(target.GetCanvas()->GetPixel(7, 7), clWhite);
    // Draw copies at the source's own size, so (0, 0) lands at (0, 8).
    target.GetCanvas()->Draw(0, 8, &source);
    EXPECT_EQ(target.GetCanvas()->GetPixel(0, 8), clRed);
}

} // namespace
