/*
 * Tests TPaintBox. An OnPaint handler that fills the box's own rectangle paints in the box's
 * colour and is clipped to the box. A colour change repaints the box, no handler means nothing is
 * drawn, and the class can be found by name once registered.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/brush.h"
#include "platform/classes/canvas.h"
#include "platform/classes/class_registry.h"
#include "platform/classes/control_classes.h"
#include "platform/classes/form.h"
#include "platform/classes/paint_box.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "tests/support/window_pixel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fills its box with the canvas's brush as OnPaint finds it, as the colour
// swatches of the style dialogs do.
struct PaintBox : testing::Test {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TPaintBox* Box = new TPaintBox(Form.get());
    int Paints = 0;

    void Fill(TObject* Sender)
    {
        ++Paints;
        EXPECT_EQ(Sender, Box);
        TCanvas* canvas = Box->GetCanvas();
        // Coordinates are relative to the box, so 0,0 to 40,20 lands on form pixels 20,30 to
        // 59,49.
        canvas->FillRect(TRect{0, 0, Box->GetWidth(), Box->GetHeight()});
    }

    void SetUp() override
    {
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(0, 0, 200, 200);
        Form->SetColor(clWhite);
        // At 20,30 with size 40 by 20, the box covers form pixels 20 to 59 across and 30 to 49
        // down; the pixel checks probe each edge.
        Box->SetBounds(20, 30, 40, 20);
        Box->SetParent(Form.get());
        Box->OnPaint = TNotifyEvent::Bind<&PaintBox::Fill>(this);
    }
};

TEST_F(PaintBox, OnPaintDrawsWithTheBoxsColourInsideTheBox)
{
    Box->SetColor(RGB(0, 128, 0));
    Form->Show();
    UiDriver::Pump();
    EXPECT_GE(Paints, 1);
    const HWND h = Form->GetHandle();
    EXPECT_EQ(Pixel(h, 20, 30), RGB(0, 128, 0));
    EXPECT_EQ(Pixel(h, 59, 49), RGB(0, 128, 0));
    EXPECT_EQ(Pixel(h, 60, 49), RGB(255, 255, 255)) << "clipped to the box";
    EXPECT_EQ(Pixel(h, 20, 50), RGB(255, 255, 255));

    const int before = Paints;
    Box->SetColor(RGB(200, 0, 0));
    UiDriver::Pump();
    EXPECT_GT(Paints, before) << "a new colour repaints";
    EXPECT_EQ(Pixel(h, 30, 40), RGB(200, 0, 0));
}

TEST_F(PaintBox, WithoutAHandlerNothingIsDrawn)
{
    Box->OnPaint = nullptr;
    Box->SetColor(RGB(0, 0, 255));
    Form->Show();
    UiDriver::Pump();
    EXPECT_EQ(Pixel(Form->GetHandle(), 30, 40), RGB(255, 255, 255));
}

TEST(PaintBoxStreaming, IsAClassFormsMayName)
{
    // Registration lets GetClass find TPaintBox by its name.
    RegisterControlClasses();
    EXPECT_EQ(GetClass("TPaintBox"), TPaintBox::StaticClass());
}

} // namespace
