/*
 * Tests painting for a windowed control with a canvas (TSwatch) and a windowless one its parent
 * paints (TPatch). The fixture places both on a borderless white form, shows it and pumps messages
 * once, so each control has painted once before a test starts. Tests read back pixels with Pixel
 * and count Paint calls to check colours, clipping and which actions cause a repaint. They also
 * cover painting into a supplied metafile context, an exception thrown in Paint, and scrolling the
 * form's contents.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/application.h"
#include "platform/classes/custom_control.h"
#include "platform/classes/exception.h"
#include "platform/classes/form.h"
#include "platform/classes/graphic_control.h"
#include "platform/classes/metafile.h"
#include "platform/classes/panel.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "platform/system/metafile.h"
#include "platform/system/paint.h"
#include "tests/support/window_pixel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fills its client area with its colour and draws a black line across row 0.
class TSwatch : public TCustomControl {
    DECLARE_CLASS(TSwatch, TCustomControl)
public:
    using TCustomControl::TCustomControl;
    // Counts Paint calls, so tests can tell whether an action caused a repaint.
    int Paints = 0;
    bool Fail = false;
    // The canvas clip at the last paint; the first paint is expected to cover the whole 40 by 30
    // client area.
    TRect Clip;

protected:
    void Paint() override
    {
        ++Paints;
        Clip = GetCanvas()->GetClipRect();
        // Throws after counting and recording the clip but before drawing, to test the failure
        // path.
        if (Fail)
            throw EInvalidOperation("paint failed");
        GetCanvas()->GetBrush()->SetColor(GetColor());
        GetCanvas()->FillRect(GetClientRect());
        GetCanvas()->GetPen()->SetColor(clBlack);
        GetCanvas()->MoveTo(0, 0);
        // The line is expected to reach column 39, the last of the 40-pixel width.
        GetCanvas()->LineTo(GetWidth(), 0);
    }
};

// A windowless control that fills more than its bounds, to show the clip.
class TPatch : public TGraphicControl {
    DECLARE_CLASS(TPatch, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
    int Paints = 0;

protected:
    void Paint() override
    {
        ++Paints;
        GetCanvas()->GetBrush()->SetColor(clBlue);
        // Fills far beyond the control's 30 by 20 bounds, so any pixel found outside them would
        // show that the clip did not hold.
        GetCanvas()->FillRect(TRect{-50, -50, 500, 500});
        GetCanvas()->GetBrush()->SetColor(clYellow);
        // A single yellow pixel at the control's own origin, which must land at the control's
        // top-left on the parent.
        GetCanvas()->FillRect(TRect{0, 0, 1, 1});
    }
};

struct CustomControl : testing::Test {
    // Form is declared first so it exists when the two controls are constructed with it as their
    // owner.
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TSwatch* Swatch = new TSwatch(Form.get());
    TPatch* Patch = new TPatch(Form.get());

    void SetUp() override
    {
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(50, 50, 200, 150);
        Form->SetColor(clWhite);
        Swatch->SetBounds(10, 10, 40, 30);
        Swatch->SetColor(clRed);
        Swatch->SetParent(Form.get());
        Patch->SetBounds(100, 20, 30, 20);
        Patch->SetParent(Form.get());
        Form->Show();
        // Pumping here processes the paints that Show queued, so every test starts from one
        // finished paint per control.
        UiDriver::Pump();
    }

    std::string Message;
    void Caught(TObject*, const Exception& E) { Message = E.GetMessage(); }
};

TEST_F(CustomControl, PaintsOnItsCanvasAndTheFormErasesWithItsColour)
{
    EXPECT_EQ(Swatch->Paints, 1);
    const HWND h = Swatch->GetHandle();
    EXPECT_EQ(Pixel(h, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(h, 39, 0), RGB(0, 0, 0)) << "the line on row 0";
    EXPECT_EQ(Swatch->Clip, (TRect{0, 0, 40, 30}));
    const HWND form = Form->GetHandle();
    // Form point (5,5) lies outside the swatch, which starts at (10,10), so it shows the form's
    // own white background.
    EXPECT_EQ(Pixel(form, 5, 5), RGB(255, 255, 255));
    // The canvas holds a paint context only during Paint.
    EXPECT_FALSE(Swatch->GetCanvas()->HandleAllocated()) << "the paint context is let go";
}

TEST_F(CustomControl, ANewColourShowsAtOnce)
{
    Swatch->SetColor(clLime);
    UiDriver::Pump();
    // SetColor is expected to invalidate, and the following pump makes exactly one more paint.
    EXPECT_EQ(Swatch->Paints, 2);
    EXPECT_EQ(Pixel(Swatch->GetHandle(), 5, 5), RGB(0, 255, 0));
}

TEST_F(CustomControl, AWindowlessChildIsPaintedByItsParentMovedAndClipped)
{
    EXPECT_EQ(Patch->Paints, 1);
    const HWND form = Form->GetHandle();
    EXPECT_EQ(Pixel(form, 100, 20), RGB(255, 255, 0)) << "its origin is its top-left corner";
    // (129,39) is the last pixel inside the patch, 100+30-1 by 20+20-1; (130,20) and (99,40) lie
    // just outside it and keep the form's white.
    EXPECT_EQ(Pixel(form, 129, 39), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(form, 130, 20), RGB(255, 255, 255)) << "clipped to its bounds";
    EXPECT_EQ(Pixel(form, 99, 40), RGB(255, 255, 255));
    // Outside painting its canvas draws on the parent's window at its place.
    Patch->GetCanvas()->GetBrush()->SetColor(clLime);
    // The fill covers (-5,-5)-(2,2) in patch coordinates, form (95,95)-(102,22), but only the part
    // inside the patch's bounds is expected to change: (101,21) turns lime while (99,19) stays
    // white.
    Patch->GetCanvas()->FillRect(TRect{-5, -5, 2, 2});
    EXPECT_EQ(Pixel(form, 101, 21), RGB(0, 255, 0));
    EXPECT_EQ(Pixel(form, 99, 19), RGB(255, 255, 255));
}

TEST_F(CustomControl, InvalidationRepaintsOnlyWhatIsNeeded)
{
    // Invalidating a windowless control repaints it through its parent, but the windowed sibling
    // must not be repainted.
    Patch->Invalidate();
    UiDriver::Pump();
    EXPECT_EQ(Patch->Paints, 2);
    EXPECT_EQ(Swatch->Paints, 1) << "the windowed sibling kept its pixels";
    Swatch->SetColor(clGreen);
    // Repaint paints at once, without a pump; clGreen reads back as RGB(0,128,0).
    Swatch->Repaint();
    EXPECT_EQ(Swatch->Paints, 2);
    EXPECT_EQ(Pixel(Swatch->GetHandle(), 5, 5), RGB(0, 128, 0));
}

TEST_F(CustomControl, APanelRepaintsForANewCaption)
{
    auto* panel = new TPanel(Form.get());
    panel->SetBounds(10, 60, 120, 30);
    panel->SetParent(Form.get());
    UiDriver::Pump();
    TRect update{};
    // After the pump nothing is pending, so an update region found later can only come from
    // SetCaption.
    ASSERT_FALSE(GetUpdateRect(panel->GetHandle(), update));
    panel->SetCaption("12: 5");
    EXPECT_TRUE(GetUpdateRect(panel->GetHandle(), update)) << "a status text must show without help";
}

TEST_F(CustomControl, PaintsIntoASuppliedContext)
{
    auto mf = std::make_unique<TMetafile>();
    mf->SetWidth(40);
    mf->SetHeight(30);
    {
        // Closing the block destroys the canvas before the metafile is read, so the recording is
        // finished.
        TMetafileCanvas canvas(mf.get(), 0);
        // A WM_PAINT carrying a context in wParam paints into that context, here the metafile, and
        // still counts as one Paint.
        Swatch->Perform(WM_PAINT, canvas.GetHandle(), 0);
    }
    EXPECT_EQ(Swatch->Paints, 2);
    const std::vector<std::string> dump = GetEnhMetaFileDump(mf->GetHandle());
    ASSERT_GE(dump.size(), 2u);
    // The first dump record is expected to name the brush colour that Paint set.
    EXPECT_NE(dump.front().find("brush=0000ff"), std::string::npos) << dump.front();
}

TEST_F(CustomControl, AnExceptionInPaintGoesToTheApplicationAndFreesTheCanvas)
{
    // The handler is cleared right after the repaint, so later tests get default exception
    // handling.
    Application->OnException = TExceptionEvent::Bind<&CustomControl::Caught>(this);
    Swatch->Fail = true;
    Swatch->Repaint();
    Application->OnException = nullptr;
    EXPECT_EQ(Message, "paint failed");
    EXPECT_FALSE(Swatch->GetCanvas()->HandleAllocated());
    TRect update;
    // The failed paint must still take the update region, or the window would ask to be painted
    // again and again.
    EXPECT_FALSE(GetUpdateRect(Swatch->GetHandle(), update)) << "the region was taken, so no paint loop";
}

TEST_F(CustomControl, ScrollByMovesPixelsAndChildren)
{
    // Scrolling by 5 moves each child down 5: the swatch top goes from 10 to 15 and the patch top
    // from 20 to 25.
    Form->ScrollBy(0, 5);
    EXPECT_EQ(Swatch->GetTop(), 15);
    EXPECT_EQ(Patch->GetTop(), 25);
    EXPECT_EQ(Pixel(Swatch->GetHandle(), 5, 5), RGB(255, 0, 0)) << "the pixels came along";
    const int paints = Swatch->Paints;
    UiDriver::Pump();
    EXPECT_EQ(Swatch->Paints, paints) << "a moved window is not repainted";
    // The patch's yellow origin pixel is now at form (100,25), five rows below where it was.
    EXPECT_EQ(Pixel(Form->GetHandle(), 100, 25), RGB(255, 255, 0));
}

} // namespace
