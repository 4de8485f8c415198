/*
 * Tests the bitmap's size and change notification, its transparent colour, its round trips through
 * the data property, files and Assign, and its failures on bad input. Each test works on its own
 * TBitmap objects and reads results back through GetCanvas()->GetPixel, so canvas drawing and the
 * bitmap's own state are checked together.
 */
#include "platform/classes/bitmap.h"
#include "platform/classes/exception.h"
#include "platform/classes/memory_stream.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Bound to OnChange with the counter as its first argument, so each notification adds one to the
// caller's int.
void Count(int* Changes, TObject*)
{
    ++*Changes;
}

TEST(Bitmap, SizeCanvasAndChangeNotification)
{
    TBitmap b;
    EXPECT_TRUE(b.GetEmpty());
    int changes = 0;
    b.OnChange = TNotifyEvent::BindFunction<&Count>(&changes);
    // Setting both dimensions at once raises OnChange a single time, not once per dimension.
    b.SetSize(8, 4);
    EXPECT_EQ(b.GetWidth(), 8);
    EXPECT_EQ(b.GetHeight(), 4);
    EXPECT_EQ(changes, 1);
    // Drawing on the canvas counts as a change to the bitmap.
    b.GetCanvas()->SetPixel(7, 3, clRed);
    EXPECT_EQ(changes, 2);
    // Growing keeps the old pixels in place.
    b.SetWidth(10);
    EXPECT_EQ(b.GetCanvas()->GetPixel(7, 3), clRed);
    // The column added by growing is white, the colour a new bitmap shows.
    EXPECT_EQ(b.GetCanvas()->GetPixel(9, 3), clWhite);
    // The pixels must still read back after Dormant, through the same canvas.
    b.Dormant();
    EXPECT_EQ(b.GetCanvas()->GetPixel(7, 3), clRed);
}

TEST(Bitmap, TheTransparentColourIsTheBottomLeftPixel)
{
    TBitmap b;
    // An empty bitmap has no bottom-left pixel, so no transparent colour.
    EXPECT_EQ(b.GetTransparentColor(), clNone);
    b.SetSize(3, 3);
    // On a 3 by 3 bitmap the bottom-left pixel is (0, 2).
    b.GetCanvas()->SetPixel(0, 2, clFuchsia);
    EXPECT_EQ(b.GetTransparentColor(), clFuchsia);
    b.SetTransparent(true);
    TBitmap target;
    target.SetSize(3, 3);
    target.GetCanvas()->GetBrush()->SetColor(clBlue);
    target.GetCanvas()->FillRect(TRect{0, 0, 3, 3});
    target.GetCanvas()->Draw(0, 0, &b);
    // The fuchsia pixel is skipped, so the blue fill beneath shows; the other pixels of b, still
    // white, are copied.
    EXPECT_EQ(target.GetCanvas()->GetPixel(0, 2), clBlue);
    EXPECT_EQ(target.GetCanvas()->GetPixel(1, 1), clWhite);
}

TEST(Bitmap, StreamsFilesAndTheDataPropertyRoundTrip)
{
    TBitmap b;
    b.SetSize(5, 3);
    b.GetCanvas()->SetPixel(4, 0, clGreen);
    TMemoryStream data;
    b.WriteData(&data);
    // The stream is rewound because ReadData reads from the current position.
    data.SetPosition(0);
    TBitmap fromData;
    fromData.ReadData(&data);
    EXPECT_EQ(fromData.GetWidth(), 5);
    EXPECT_EQ(fromData.GetCanvas()->GetPixel(4, 0), clGreen);
    const std::string file = (std::filesystem::temp_directory_path() / "b.bmp").string();
    b.SaveToFile(file);
    TBitmap fromFile;
    fromFile.LoadFromFile(file);
    EXPECT_EQ(fromFile.GetHeight(), 3);
    EXPECT_EQ(fromFile.GetCanvas()->GetPixel(4, 0), clGreen);
    TBitmap copy;
    copy.Assign(&b);
    b.GetCanvas()->SetPixel(4, 0, clRed);
    // Assign gave copy its own pixels, so the later change to b does not reach it.
    EXPECT_EQ(copy.GetCanvas()->GetPixel(4, 0), clGreen);
}

TEST(Bitmap, BadFilesRaiseAndLeaveTheBitmapAsItWas)
{
    TBitmap b;
    b.SetSize(2, 2);
    EXPECT_THROW(b.LoadFromFile((std::filesystem::temp_directory_path() / "missing.bmp").string()), EFOpenError);
    TMemoryStream junk;
    junk.WriteBuffer("BMjunk", 6);
    junk.SetPosition(0);
    // The "BM" start alone does not make the stream a valid bitmap.
    EXPECT_THROW(b.LoadFromStream(&junk), EInvalidGraphic);
    EXPECT_EQ(b.GetWidth(), 2);
    TMemoryStream lying;
    const Integer size = 1000;
    lying.WriteBuffer(&size, sizeof size);
    lying.SetPosition(0);
    // The stream holds only a leading Integer of 1000 and nothing after it, so the read runs
    // short.
    EXPECT_THROW(b.ReadData(&lying), EReadError);
    EXPECT_EQ(b.GetHeight(), 2);
}

} // namespace
