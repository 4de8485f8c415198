/*
 * Checks that a metafile canvas adds its drawing to the metafile only when the canvas is
 * destroyed, and that the recorded commands dump as text with brush and font details. Stretching
 * the 50 by 20 picture onto a 200 by 80 page scales each coordinate by four. Assign copies both
 * the size and the contents.
 */
#include "platform/classes/bitmap.h"
#include "platform/classes/metafile.h"

#include <gtest/gtest.h>

namespace {

TEST(MetafileCanvas, RecordsUntilFreedAndStretchesOntoAPage)
{
    TMetafile mf;
    mf.SetWidth(50);
    mf.SetHeight(20);
    {
        TMetafileCanvas c(&mf, 0);
        c.GetBrush()->SetColor(clRed);
        c.FillRect(TRect{0, 0, 10, 10});
        c.GetFont()->SetName("Courier New");
        c.GetFont()->SetColor(clBlue);
        c.TextOut(20, 0, "x");
        EXPECT_TRUE(mf.GetEmpty());
    }
    ASSERT_FALSE(mf.GetEmpty());
    const auto dump = mf.Dump();
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[0], "fill (0,0,10,10) brush=0000ff rop=00f00021");
    EXPECT_NE(dump[1].find("font=Courier New/-11/400 color=ff0000"), std::string::npos) << dump[1];
    TBitmap page;
    page.SetSize(200, 80);
    page.GetCanvas()->StretchDraw(TRect{0, 0, 200, 80}, &mf);
    // The 10 by 10 fill scaled by four covers pixels 0 to 39, so 39,39 is red and 40,40 falls
    // outside it.
    EXPECT_EQ(page.GetCanvas()->GetPixel(39, 39), clRed);
    EXPECT_EQ(page.GetCanvas()->GetPixel(40, 40), clWhite);
    TMetafile copy;
    copy.Assign(&mf);
    EXPECT_EQ(copy.GetWidth(), 50);
    EXPECT_FALSE(copy.GetEmpty());
}

} // namespace
