// Check boxes and radio buttons as drawn, read back from the picture left
// in the build folder: the box's shape, and the background around the box
// and the caption, on a parent that paints its own background.
#include "tests/support/png_pixels.h"
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/check_box.h"
#include "platform/classes/custom_control.h"
#include "platform/classes/form.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/themed_controls.h"
#include "platform/system/draw.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/messages.h"
#include "platform/system/window_dc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A parent that erases itself in small bands changing both ways, so that a
// child showing the background at the wrong place shows the wrong band.
class TBandedPanel : public TCustomControl {
    DECLARE_CLASS(TBandedPanel, TCustomControl)
public:
    explicit TBandedPanel(TComponent* AOwner) : TCustomControl(AOwner)
    {
        ControlStyle = TControlStyle{csAcceptsControls};
    }

    static COLORREF BandAt(int X, int Y) { return (X / 7 + Y / 3) % 2 ? RGB(0, 128, 128) : RGB(255, 200, 0); }

    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg != WM_ERASEBKGND) {
            inherited::Dispatch(Message);
            return;
        }
        const HDC dc = static_cast<HDC>(Message.WParam);
        for (int y = 0; y < GetHeight(); y += 3)
            for (int x = 0; x < GetWidth(); x += 7) {
                const HBRUSH brush = CreateSolidBrush(BandAt(x, y));
                FillRect(dc, TRect{x, y, x + 7, y + 3}, brush);
                DeleteObject(brush);
            }
        Message.Result = 1;
    }
};

// Colour as a picture holds it.
std::uint32_t Shown(TColor Color)
{
    return PixelOf(static_cast<COLORREF>(ColorToRGB(Color)));
}

struct CheckRadioPaint : testing::Test {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TBandedPanel* Panel = new TBandedPanel(Form.get());
    PngPixels Picture;

    // Checking a radio button unchecks its siblings: at most one checked
    // radio button per test.
    template <class T>
    T* Place(int Top, bool Checked)
    {
        auto* c = new T(Form.get());
        c->SetParent(Panel);
        c->SetBounds(10, Top, 150, 17);
        c->SetCaption("Case");
        c->SetChecked(Checked);
        return c;
    }
    // The panel as shown, written for a person and read back.
    void Draw()
    {
        Form->SetBounds(40, 40, 400, 300);
        Panel->SetParent(Form.get());
        Panel->SetBounds(0, 0, 300, 240);
        Form->Show();
        UiDriver::Pump();
        std::string error;
        // One picture a test: ctest runs the tests of this file side by side.
        const std::string path = BuildFolderPicture(std::string("check_radio_") +
                                                    testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        ASSERT_TRUE(SaveWindowPng(Panel->GetHandle(), path, error)) << error;
        Picture = ReadPngPixels(path, error);
        ASSERT_EQ(Picture.Width, 300) << error;
    }
    // A pixel of Control, in its own client coordinates.
    std::uint32_t At(const TControl* Control, int X, int Y) const
    {
        return Picture.At(Control->GetLeft() + X, Control->GetTop() + Y);
    }
    // What Control should show as background there: the panel's band under
    // a themed control, its own colour under another.
    std::uint32_t Background(const TControl* Control, int X, int Y) const
    {
        if (dynamic_cast<const TTeThemeCheckBox*>(Control) || dynamic_cast<const TTeRadioButton*>(Control))
            return PixelOf(TBandedPanel::BandAt(Control->GetLeft() + X, Control->GetTop() + Y));
        return Shown(Control->GetColor());
    }
};

TEST_F(CheckRadioPaint, ThemedControlsShowTheirParentsBackgroundAroundBoxAndCaption)
{
    const TCustomControl* controls[] = {
        Place<TTeThemeCheckBox>(10, false),
        Place<TTeRadioButton>(40, true),
        Place<TCheckBox>(70, true),
        Place<TRadioButton>(100, false),
    };
    Draw();
    for (const TCustomControl* c : controls) {
        SCOPED_TRACE(c->ClassName());
        // Past the caption over the whole height, and the row above the box.
        for (int y = 0; y < c->GetHeight(); ++y)
            for (const int x : {c->GetWidth() - 30, c->GetWidth() - 1})
                ASSERT_EQ(At(c, x, y), Background(c, x, y)) << x << "," << y;
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(At(c, x, 0), Background(c, x, 0)) << x;
    }
}

// A radio button's box is round: its corners show the background, the
// middle of each side is its edge, shadowed above and left, lit below and
// right. A check box's is square: its corners are its edge.
TEST_F(CheckRadioPaint, RadioButtonsAreRoundAndCheckBoxesSquare)
{
    const struct {
        const TCustomControl* Control;
        bool Round;
        TColor Middle; // the centre of the box
    } rows[] = {
        {Place<TRadioButton>(10, false), true, clWindow},
        {Place<TRadioButton>(40, true), true, clWindowText},
        {Place<TTeRadioButton>(70, false), true, clWindow},
        {Place<TCheckBox>(100, false), false, clWindow},
        {Place<TTeThemeCheckBox>(130, false), false, clWindow},
    };
    Draw();
    for (const auto& row : rows) {
        const TControl* c = row.Control;
        SCOPED_TRACE(c->ClassName() + " at " + std::to_string(c->GetTop()));
        const int top = (c->GetHeight() - 13) / 2;
        const auto box = [&](int X, int Y) { return At(c, X, top + Y); };
        for (const auto& [x, y] : {std::pair{0, 0}, {12, 0}, {0, 12}, {12, 12}})
            EXPECT_EQ(box(x, y) == Background(c, x, top + y), row.Round) << "corner " << x << "," << y;
        if (row.Round) {
            for (const auto& [x, y] : {std::pair{1, 1}, {11, 1}, {1, 11}, {11, 11}})
                EXPECT_EQ(box(x, y), Background(c, x, top + y)) << "corner " << x << "," << y;
        }
        EXPECT_EQ(box(0, 6), Shown(clBtnShadow)) << "the left edge";
        EXPECT_EQ(box(6, 0), Shown(clBtnShadow)) << "the top edge";
        EXPECT_EQ(box(12, 6), Shown(clBtnHighlight)) << "the right edge";
        EXPECT_EQ(box(6, 12), Shown(clBtnHighlight)) << "the bottom edge";
        EXPECT_EQ(box(6, 6), Shown(row.Middle));
    }
}

} // namespace
