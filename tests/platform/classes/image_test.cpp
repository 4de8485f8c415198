/*
 * Tests TImage and TPicture. The Image fixture puts a 64 x 64 image at (10, 10) on a borderless
 * white form, so each pixel check adds that offset. It checks that an icon is drawn through its
 * mask and that a small bitmap is drawn at the corner, centred, stretched, or with its transparent
 * colour left out. TPicture holds one graphic at a time: asking for a bitmap or an icon makes it
 * that kind. Assign copies the graphic, and the file extension chooses how a file is read.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/exception.h"
#include "platform/classes/form.h"
#include "platform/classes/image.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "tests/support/window_pixel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Image : testing::Test {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    // The image is owned by the form and freed with it.
    TImage* Picture = new TImage(Form.get());

    void SetUp() override
    {
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(0, 0, 200, 200);
        Form->SetColor(clWhite);
        Picture->SetBounds(10, 10, 64, 64);
        Picture->SetParent(Form.get());
    }
    void Show()
    {
        Form->Show();
        UiDriver::Pump();
    }
    // A 4 x 2 bitmap: the left half red, the right half blue, the bottom-left
    // pixel green (its transparent colour).
    void LoadBitmap()
    {
        TBitmap* b = Picture->GetPicture()->GetBitmap();
        b->SetSize(4, 2);
        b->GetCanvas()->GetBrush()->SetColor(clRed);
        b->GetCanvas()->FillRect(TRect{0, 0, 2, 2});
        b->GetCanvas()->GetBrush()->SetColor(clBlue);
        b->GetCanvas()->FillRect(TRect{2, 0, 4, 2});
        // (0, 1) is the bottom-left pixel of the 4 x 2 bitmap.
        b->GetCanvas()->SetPixel(0, 1, clLime);
    }
};

TEST_F(Image, ShowsASystemIconThroughItsMask)
{
    Picture->GetPicture()->GetIcon()->SetHandle(LoadIcon(IDI_HAND));
    EXPECT_EQ(Picture->GetPicture()->GetWidth(), 32);
    Picture->SetAutoSize(true);
    EXPECT_EQ(Picture->GetWidth(), 32);
    Show();
    const HWND h = Form->GetHandle();
    EXPECT_EQ(Pixel(h, 10 + 5, 10 + 16), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(h, 10, 10), RGB(255, 255, 255)) << "the form shows through the corner";
    // An icon's width is fixed, so setting it throws.
    EXPECT_THROW(Picture->GetPicture()->GetIcon()->SetWidth(16), EInvalidGraphic);
}

TEST_F(Image, PlacesABitmapAtTheCornerCentredOrStretched)
{
    LoadBitmap();
    Show();
    const HWND h = Form->GetHandle();
    EXPECT_EQ(Pixel(h, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(h, 13, 10), RGB(0, 0, 255));
    // At the corner, columns 10 and 11 are red and 12 and 13 are blue, and column 14 is past the
    // bitmap.
    EXPECT_EQ(Pixel(h, 14, 10), RGB(255, 255, 255));
    Picture->SetCenter(true);
    UiDriver::Pump();
    // Centred: (64 - 4) / 2 = 30 across and (64 - 2) / 2 = 31 down.
    EXPECT_EQ(Picture->DestRect(), (TRect{30, 31, 34, 33}));
    EXPECT_EQ(Pixel(h, 10 + 30, 10 + 31), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(h, 10, 10), RGB(255, 255, 255)) << "the old drawing was erased";
    Picture->SetStretch(true);
    UiDriver::Pump();
    // Stretched 16 times, the left red half covers columns 0 to 31 and the blue half covers 32 to
    // 63.
    EXPECT_EQ(Pixel(h, 10 + 63, 10), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(h, 10 + 31, 10), RGB(255, 0, 0));
    Picture->SetTransparent(true);
    UiDriver::Pump();
    // The green pixel, stretched, covers columns 0 to 15 of rows 32 to 63, so the white form shows
    // there.
    EXPECT_EQ(Pixel(h, 10, 10 + 63), RGB(255, 255, 255)) << "the transparent colour is left out";
    EXPECT_EQ(Pixel(h, 10, 10), RGB(255, 0, 0));
}

TEST(Picture, HoldsOneGraphicAndCopiesOnAssign)
{
    TPicture a;
    int changes = 0;
    struct Counter {
        int* N;
        void Changed(TObject*) { ++*N; }
    } counter{&changes};
    a.OnChange = TNotifyEvent::Bind<&Counter::Changed>(&counter);
    a.GetBitmap()->SetSize(3, 5);
    EXPECT_EQ(a.GetWidth(), 3);
    EXPECT_GE(changes, 2) << "the new graphic and its size";
    TPicture b;
    b.Assign(&a);
    // Assign gives b its own graphic, so changes to a's graphic below leave b alone.
    ASSERT_NE(b.GetGraphic(), a.GetGraphic());
    EXPECT_EQ(b.GetHeight(), 5);
    a.GetIcon()->SetHandle(LoadIcon(IDI_QUESTION));
    EXPECT_EQ(a.GetWidth(), 32) << "asking for an icon replaced the bitmap";
    EXPECT_EQ(b.GetWidth(), 3);
    // A null graphic leaves the picture empty.
    b.SetGraphic(nullptr);
    EXPECT_EQ(b.GetGraphic(), nullptr);
    const std::string dir = std::getenv("TMPDIR");
    a.GetBitmap()->SetSize(2, 2);
    a.GetBitmap()->SaveToFile(dir + "/p.bmp");
    b.LoadFromFile(dir + "/p.bmp");
    EXPECT_EQ(b.GetWidth(), 2);
    try {
        // A .png extension is refused by name, so the message names the extension, and b keeps its
        // 2 x 2 bitmap.
        b.LoadFromFile(dir + "/p.png");
        FAIL() << "no exception";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.GetMessage(), "Unknown picture file extension (.png)");
    }
    EXPECT_EQ(b.GetWidth(), 2) << "nothing changed";
    // A known extension on a missing file fails when the file is opened.
    EXPECT_THROW(b.LoadFromFile(dir + "/missing.bmp"), EFOpenError);
}

} // namespace
