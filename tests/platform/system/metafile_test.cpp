/*
 * Records a red square, a clip and a line of text into an enhanced-metafile device context with
 * RecordSquareAndText, then checks the recorded list through its text dump, its frame and its
 * deletion. Replay tests draw the metafile into a TestSurface, read pixels back with At and
 * compare the device's draw log. Replay maps the recorded frame onto the target rectangle, and the
 * viewport origin in force while recording shifts what is stored.
 */
#include "draw_surface.h"

#include "platform/system/fonts.h"
#include "platform/system/metafile.h"
#include "platform/system/text.h"

#include <gtest/gtest.h>

namespace {

HENHMETAFILE RecordSquareAndText()
{
    const TRect frame{0, 0, 100, 50};
    // The frame is the picture's bounds; replay maps it onto the target rectangle.
    const HDC mf = CreateEnhMetaFile(0, &frame);
    // The metafile context reports 96 pixels per inch.
    EXPECT_EQ(GetDeviceCaps(mf, LOGPIXELSX), 96);
    const HBRUSH red = CreateSolidBrush(kRed);
    FillRect(mf, TRect{10, 10, 20, 20}, red);
    // Deleting the brush right after the fill still leaves its colour in the dump.
    DeleteObject(red);
    IntersectClipRect(mf, 0, 0, 50, 50);
    SelectObject(mf, CreateFontIndirect(FontDescription("Courier New", -13)));
    SetBkMode(mf, TRANSPARENT);
    TextOut(mf, 30, 30, "Hi");
    // Clearing the clip is recorded as its own entry, dumped as "clip none".
    SelectClipRgn(mf, 0);
    return CloseEnhMetaFile(mf);
}

TEST(Metafile, RecordsADisplayListThatDumpsAsText)
{
    const HENHMETAFILE m = RecordSquareAndText();
    ASSERT_NE(m, 0u);
    const std::vector<std::string> dump = GetEnhMetaFileDump(m);
    ASSERT_EQ(dump.size(), 4u);
    EXPECT_EQ(dump[0], "fill (10,10,20,20) brush=0000ff rop=00f00021");
    EXPECT_EQ(dump[1], "clip (0,0,50,50)");
    // rfind at position 0 tests for a prefix; fields after the colour are not checked.
    EXPECT_EQ(dump[2].rfind("text 30,30 \"Hi\" font=Courier New/-13/400 color=000000", 0), 0u) << dump[2];
    EXPECT_EQ(dump[3], "clip none");
    TRect frame;
    EXPECT_TRUE(GetEnhMetaFileFrame(m, frame));
    EXPECT_EQ(frame, (TRect{0, 0, 100, 50}));
    EXPECT_TRUE(DeleteEnhMetaFile(m));
    // The handle is gone after the first delete, so a second delete fails.
    EXPECT_FALSE(DeleteEnhMetaFile(m));
}

TEST(Metafile, ReplayScalesIntoTheTargetRectangleAndKeepsItsClip)
{
    const HENHMETAFILE m = RecordSquareAndText();
    TestSurface page(400, 200);
    StartDrawLog(page.Dc);
    ASSERT_TRUE(PlayEnhMetaFile(page.Dc, m, TRect{100, 0, 300, 100}));
    // Twice the size, 100 pixels to the right.
    EXPECT_EQ(page.At(120, 20), kRed);
    // A 100x50 frame into a 200x100 target gives scale 2 and offset 100: the square (10,10,20,20)
    // lands on (120,20,140,40), right and bottom exclusive, so 139,39 is red and 140,40 and 119
    // are white.
    EXPECT_EQ(page.At(139, 39), kRed);
    EXPECT_EQ(page.At(140, 40), kWhite);
    EXPECT_EQ(page.At(119, 20), kWhite);
    const std::vector<std::string> log = GetDrawLog(page.Dc);
    ASSERT_EQ(log.size(), 5u);
    // Text at (30,30) scales to (160,60), and font height -13 doubles to -26.
    EXPECT_EQ(log[2].rfind("text 160,60 \"Hi\" font=Courier New/-26/400", 0), 0u) << log[2];
    TRect box;
    GetClipBox(page.Dc, box);
    // The recorded clip does not stay on the target after replay; its clip box is the whole page.
    EXPECT_EQ(box, (TRect{0, 0, 400, 200}));
    DeleteEnhMetaFile(m);
}

TEST(Metafile, TheViewportOriginOffsetsWhatIsRecorded)
{
    const TRect frame{0, 0, 50, 50};
    const HDC mf = CreateEnhMetaFile(0, &frame);
    // With the viewport origin at y -20, the fill at y 25..30 is stored as 5..10.
    SetViewportOrgEx(mf, 0, -20, nullptr);
    FillRect(mf, TRect{0, 25, 5, 30}, GetStockObject(BLACK_BRUSH));
    const HENHMETAFILE m = CloseEnhMetaFile(mf);
    EXPECT_EQ(GetEnhMetaFileDump(m).at(0), "fill (0,5,5,10) brush=000000 rop=00f00021");
    TestSurface s(50, 50);
    PlayEnhMetaFile(s.Dc, m, frame);
    // Replay into the same frame is one to one, so row 5 is black and row 25 stays white.
    EXPECT_EQ(s.At(0, 5), kBlack);
    EXPECT_EQ(s.At(0, 25), kWhite);
    DeleteEnhMetaFile(m);
}

} // namespace
