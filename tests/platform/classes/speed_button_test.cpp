/*
 * Tests TSpeedButton on FormFixture's form. A click released over the button fires OnClick while
 * the focus stays on the fixture's edit, and Alt plus its mnemonic clicks it too. A glyph is
 * centred with its caption and its lime ground shows the button face, while a flat button hides
 * its edge. Pixel reads the window's colour at a point inside the button.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/bitmap.h"
#include "platform/classes/canvas.h"
#include "platform/classes/speed_button.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"

namespace {

// A 9 x 5 glyph: a red down arrow on a lime ground that stays transparent.
std::unique_ptr<TBitmap> ArrowGlyph()
{
    auto glyph = std::make_unique<TBitmap>();
    glyph->SetWidth(9);
    glyph->SetHeight(5);
    TCanvas* c = glyph->GetCanvas();
    c->GetBrush()->SetColor(clLime);
    c->FillRect(TRect{0, 0, 9, 5});
    // Row r is red from x = r to 8 - r, so row 0 is all red and row 4 only at x = 4, leaving the
    // corner (0, 4) lime.
    for (int row = 0; row < 5; ++row)
        for (int x = row; x < 9 - row; ++x)
            c->SetPixel(x, row, clRed);
    return glyph;
}

struct SpeedButton : FormFixture {
    TSpeedButton* Menu = nullptr;
    int Clicks = 0;
    void Clicked(TObject*) { ++Clicks; }

    void SetUp() override
    {
        // The button is set up before FormFixture::SetUp, and the focus then moves to Edit, so
        // tests can see the button never takes it.
        Menu = new TSpeedButton(Form.get());
        Menu->SetName("MenuButton");
        // Left 150, top 60, 80 wide and 24 high; the glyph checks derive from 80 and 24.
        Menu->SetBounds(150, 60, 80, 24);
        Menu->SetCaption("&Menu");
        Menu->SetParent(Form.get());
        Menu->OnClick = TNotifyEvent::Bind<&SpeedButton::Clicked>(this);
        FormFixture::SetUp();
        Edit->SetFocus();
        UiDriver::Pump();
    }

    COLORREF Pixel(int X, int Y)
    {
        const HDC dc = GetDC(Form->GetHandle());
        // The DC is the form's, so button coordinates are offset by the button's position.
        const COLORREF c = GetPixel(dc, Menu->GetLeft() + X, Menu->GetTop() + Y);
        ReleaseDC(Form->GetHandle(), dc);
        return c;
    }
};

TEST_F(SpeedButton, AClickReleasedOverItClicksWithoutTakingTheFocus)
{
    UiDriver::Click(Menu);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Edit->Focused()) << "a speed button never takes the focus";
    // Pressed at (10, 10) and released at x = 200, past the 80-pixel width.
    UiDriver::Drag(Menu, TPoint{10, 10}, TPoint{200, 10});
    EXPECT_EQ(Clicks, 1) << "released elsewhere: no click";
    EXPECT_FALSE(Menu->GetPressed());
    Menu->SetEnabled(false);
    UiDriver::Click(Menu);
    EXPECT_EQ(Clicks, 1) << "disabled";
}

TEST_F(SpeedButton, ItsMnemonicClicksIt)
{
    UiDriver::Press("Alt+M");
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Edit->Focused());
}

TEST_F(SpeedButton, TheGlyphStandsBeforeTheCaptionWithItsGroundTransparent)
{
    std::unique_ptr<TBitmap> glyph = ArrowGlyph();
    Menu->SetGlyph(glyph.get());
    UiDriver::Pump();
    const TRect at = Menu->GlyphRect();
    EXPECT_EQ(at.Width(), 9);
    EXPECT_EQ(at.Height(), 5);
    // (24 - 5) / 2 = 9, so the glyph is centred vertically.
    EXPECT_EQ(at.Top, (24 - 5) / 2);
    EXPECT_LT(at.Left, 80 / 2 - 9) << "the glyph and the caption are centred as one block";
    EXPECT_EQ(Pixel(at.Left + 4, at.Top), RGB(255, 0, 0)) << "the arrow";
    // Glyph pixel (0, 4) is lime, so the face colour must show there.
    EXPECT_EQ(Pixel(at.Left, at.Top + 4), RGB(212, 208, 200)) << "lime is transparent: the button face";
    Menu->SetCaption("");
    // Without a caption the glyph sits at (80 - 9) / 2 = 35.
    EXPECT_EQ(Menu->GlyphRect().Left, (80 - 9) / 2) << "alone, the glyph is centred";
}

TEST_F(SpeedButton, AFlatButtonShowsNoEdgeUntilPressed)
{
    Menu->SetCaption("");
    Menu->SetFlat(true);
    UiDriver::Pump();
    EXPECT_EQ(Pixel(0, 0), RGB(212, 208, 200));
    Menu->SetFlat(false);
    UiDriver::Pump();
    EXPECT_NE(Pixel(0, 0), RGB(212, 208, 200)) << "the raised edge";
}

} // namespace
