/*
 * Tests the background drawing helpers on bitmaps whose pixels are read back. The striped gradient
 * fills a canvas with colour bands and restores the brush afterwards. The outline button draws a
 * centred plus or minus sign. TControlBackground renders its chosen option (tile, centre or
 * gradient) into a bitmap the size of its control. It renders only once the control has a window
 * handle, and only if the option has what it needs.
 */
#include "foundation/control_background.h"
#include "foundation/striped_fill.h"

#include "platform/classes/custom_control.h"
#include "platform/classes/form.h"
#include "platform/system/sys_colors.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TColor Pixel(TBitmap& B, int X, int Y)
{
    return B.GetCanvas()->GetPixel(X, Y);
}

} // namespace

TEST(StripedGradient, BlackToBlueTakesOneStripePerStep)
{
    TBitmap b;
    b.SetSize(100, 4);
    FillStripedGradient(b.GetCanvas(), 100, 4, clBlack, clBlue, false);
    EXPECT_EQ(Pixel(b, 0, 0), clBlack);
    // Across 100 pixels from black to blue, the last stripe reads 252 rather than 255 and the
    // middle reads 127.
    EXPECT_EQ(Pixel(b, 99, 3), static_cast<TColor>(RGB(0, 0, 252)));
    EXPECT_EQ(Pixel(b, 50, 1), static_cast<TColor>(RGB(0, 0, 127)));
    // The fill puts the canvas brush back to white when it is done.
    EXPECT_EQ(b.GetCanvas()->GetBrush()->GetColor(), clWhite);

    // Equal colours: one stripe covering Dim + 1.
    TBitmap v;
    v.SetSize(3, 20);
    FillStripedGradient(v.GetCanvas(), 3, 19, clRed, clRed, true);
    EXPECT_EQ(Pixel(v, 1, 0), clRed);
    EXPECT_EQ(Pixel(v, 1, 19), clRed);

    TBitmap none;
    none.SetSize(3, 3);
    FillStripedGradient(none.GetCanvas(), 0, 3, clRed, clRed, true);
    // A zero width draws nothing, so the bitmap keeps its initial white.
    EXPECT_EQ(Pixel(none, 1, 1), clWhite);
}

TEST(OutlineButton, MinusAndPlus)
{
    for (bool expanded : {true, false}) {
        TBitmap b;
        b.SetSize(9, 9);
        DrawOutlineButton(b.GetCanvas(), 0, 0, expanded, 0, 9);
        // The 5-pixel sign is centred: columns and rows 2..6.
        for (int i = 2; i <= 6; ++i)
            EXPECT_EQ(Pixel(b, i, 4), clBlack) << i;
        EXPECT_NE(Pixel(b, 1, 4), clBlack);
        EXPECT_NE(Pixel(b, 7, 4), clBlack);
        // Collapsed draws a plus, so the vertical bar reaches rows 2 and 6. Expanded draws only
        // the minus, so those pixels match their non-black neighbour in column 3.
        EXPECT_EQ(Pixel(b, 4, 2), expanded ? Pixel(b, 3, 2) : clBlack) << expanded;
        EXPECT_EQ(Pixel(b, 4, 6), expanded ? Pixel(b, 3, 6) : clBlack) << expanded;
        EXPECT_NE(Pixel(b, 3, 2), clBlack);
    }
}

namespace {

class BackgroundTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm>(nullptr);
        control = new TCustomControl(form.get());
        control->SetParent(form.get());
        control->SetBounds(0, 0, 25, 25);
        control->SetColor(clYellow);
        // The background measures and paints for this 25 by 25 yellow control.
        background = std::make_unique<TControlBackground>(control);
    }
    void TearDown() override
    {
        // The background is released before the form that owns the control it refers to.
        background.reset();
        form.reset();
    }
    // A bitmap with a red pixel in its top-left corner, else white.
    void UseMarkedBitmap(int W, int H)
    {
        TBitmap b;
        b.SetSize(W, H);
        b.GetCanvas()->SetPixel(0, 0, clRed);
        // b is destroyed when this returns, yet later checks read its 10- or 5-pixel image, so
        // SetBackground keeps a copy of its own.
        background->SetBackground(&b);
    }

    std::unique_ptr<TForm> form;
    TCustomControl* control = nullptr;
    std::unique_ptr<TControlBackground> background;
};

} // namespace

TEST_F(BackgroundTest, NothingToRenderWithoutWindowOptionOrBitmap)
{
    EXPECT_FALSE(background->HasBackground());
    background->SetBkgndOption(boHorzGradient);
    EXPECT_FALSE(background->HasBackground());  // no window yet
    control->HandleNeeded();
    EXPECT_TRUE(background->HasBackground());
    background->SetBkgndOption(boTile);
    EXPECT_FALSE(background->HasBackground());  // no bitmap
    UseMarkedBitmap(10, 10);
    EXPECT_TRUE(background->HasBackground());
}

TEST_F(BackgroundTest, TileDrawsEveryCopy)
{
    control->HandleNeeded();
    UseMarkedBitmap(10, 10);
    background->SetBkgndOption(boTile);
    TBitmap* rendered = background->GetBitmap();
    ASSERT_EQ(rendered->GetWidth(), 25);
    // 25 divided by 10 gives tiles at 0, 10 and 20, and the third is cut to 5 pixels.
    for (int y : {0, 10, 20})
        for (int x : {0, 10, 20})
            EXPECT_EQ(Pixel(*rendered, x, y), clRed) << x << "," << y;
    // (24,24) falls at (4,4) of the last tile, which is white.
    EXPECT_EQ(Pixel(*rendered, 24, 24), clWhite);
}

TEST_F(BackgroundTest, CentreAndGradients)
{
    control->HandleNeeded();
    UseMarkedBitmap(5, 5);
    background->SetBkgndOption(boCenter);
    TBitmap* rendered = background->GetBitmap();
    // A 5-pixel image centred in 25 pixels starts at (25-5)/2 = 10.
    EXPECT_EQ(Pixel(*rendered, 10, 10), clRed);
    // Outside the centred image the control's yellow shows through.
    EXPECT_EQ(Pixel(*rendered, 0, 0), clYellow);

    background->SetGradientBeginColor(clBlack);
    background->SetGradientEndColor(clBlue);
    background->SetBkgndOption(boVertGradient);
    // The same bitmap pointer is read after the option changes, so the rendered bitmap is redrawn
    // in place.
    EXPECT_EQ(Pixel(*rendered, 3, 0), clBlack);
    // Row 24 of 25 holds blue 24*255/25 = 244 after integer division.
    EXPECT_EQ(Pixel(*rendered, 3, 24), static_cast<TColor>(RGB(0, 0, 24 * 255 / 25)));

    TControlBackground copy(control);
    // Assign copies the option, the gradient colours and the bitmap.
    copy.Assign(background.get());
    EXPECT_EQ(copy.GetBkgndOption(), boVertGradient);
    EXPECT_EQ(copy.GetGradientEndColor(), clBlue);
    EXPECT_EQ(copy.GetBackground()->GetWidth(), 5);
}
