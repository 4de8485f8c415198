/*
 * Tests TPrinter against a printer list that the fixture sets up and resets, together with the
 * print jobs, after each test: one recording printer at 600 dpi with a 1200 by 1600 page. The
 * tests cover the printer list and default index, a three-page document whose pages record their
 * drawing as text, aborting a job, and converting font sizes in points to pixel heights at a
 * device's resolution.
 */
#include "platform/classes/exception.h"
#include "platform/classes/metafile.h"
#include "platform/classes/printer.h"
#include "platform/system/printers.h"

#include <gtest/gtest.h>

namespace {

struct PrinterTest : ::testing::Test {
    PrinterTest() { SetPrinters({TPrinterInfo{"Memory", 600, TSize{1200, 1600}, TPrinterOutput::Recording, ""}}); }
    ~PrinterTest() override
    {
        ResetPrinters();
        ClearPrintJobs();
    }
};

TEST_F(PrinterTest, ListsPrintersAndResolvesTheDefaultIndex)
{
    TPrinter p;
    ASSERT_EQ(p.GetPrinters()->GetCount(), 1);
    EXPECT_EQ(p.GetPrinters()->Get(0), "Memory");
    EXPECT_EQ(p.GetPrinterIndex(), 0);
    // Only index 0 exists, so 3 raises EPrinter.
    EXPECT_THROW(p.SetPrinterIndex(3), EPrinter);
    SetPrinters({});
    TPrinter none;
    EXPECT_EQ(none.GetPrinters()->GetCount(), 0);
    // With no printers the index is -1, and starting a document raises.
    EXPECT_EQ(none.GetPrinterIndex(), -1);
    EXPECT_THROW(none.BeginDoc(), EPrinter);
}

TEST_F(PrinterTest, PrintsThreePagesWithAMetafileStretchedOntoEach)
{
    TMetafile mf;
    mf.SetWidth(100);
    mf.SetHeight(100);
    {
        TMetafileCanvas c(&mf, 0);
        c.GetBrush()->SetColor(clBlack);
        c.FillRect(TRect{0, 0, 10, 10});
    }
    TPrinter p;
    p.SetTitle("Doc");
    EXPECT_EQ(p.GetPageWidth(), 1200);
    EXPECT_EQ(p.GetPageHeight(), 1600);
    EXPECT_EQ(GetDeviceCaps(p.GetHandle(), LOGPIXELSY), 600);
    p.BeginDoc();
    // A second BeginDoc while printing raises.
    EXPECT_THROW(p.BeginDoc(), EPrinter);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            p.NewPage();
        EXPECT_EQ(p.GetPageNumber(), page);
        // The 100 by 100 metafile stretched onto 1200 by 1200 scales by 12, so its 10 by 10 fill
        // becomes 0,100,120,220, offset 100 down.
        p.GetCanvas()->StretchDraw(TRect{0, 100, 1200, 1300}, &mf);
        p.GetCanvas()->GetFont()->SetStyle(TFontStyles{fsBold});
        p.GetCanvas()->TextOut(0, 0, "Page " + std::to_string(page) + "/3");
    }
    p.EndDoc();
    EXPECT_FALSE(p.GetPrinting());
    const TPrintJob job = GetPrintJobs().at(0);
    EXPECT_TRUE(job.Finished);
    EXPECT_EQ(job.Document, "Doc");
    ASSERT_EQ(job.Pages.size(), 3u);
    const auto& last = job.Pages[2];
    EXPECT_NE(std::find(last.begin(), last.end(), "fill (0,100,120,220) brush=000000 rop=00f00021"), last.end());
    // The page text is the last command recorded on each page, and the bold font shows with weight
    // 700.
    EXPECT_NE(last.back().find("\"Page 3/3\""), std::string::npos) << last.back();
    EXPECT_NE(last.back().find("/700"), std::string::npos) << last.back();
}

TEST_F(PrinterTest, AnExceptionDuringAJobAbortsIt)
{
    TPrinter p;
    try {
        p.BeginDoc();
        p.GetCanvas()->TextOut(0, 0, "half");
        throw Exception("failed while printing");
    } catch (const Exception&) {
        // Abort ends the job and marks it aborted; the partly drawn page is not kept.
        p.Abort();
    }
    EXPECT_TRUE(p.GetAborted());
    EXPECT_FALSE(p.GetPrinting());
    EXPECT_THROW(p.NewPage(), EPrinter);
    const TPrintJob job = GetPrintJobs().at(0);
    EXPECT_TRUE(job.Aborted);
    EXPECT_TRUE(job.Pages.empty());
}

} // namespace

namespace {

// Points convert at the printer's resolution on its canvas, and a screen
// font assigned to it keeps its point size.
TEST_F(PrinterTest, TheCanvasFontTakesPointsAtThePrintersResolution)
{
    struct Row {
        int Dpi;
        int Size;
        int Height;
    };
    // Height is minus the size times dpi over 72, rounded: 10 points at 600 is 83.33, giving -83,
    // and 10 points at 300 is 41.67, giving -42.
    for (const Row& row : {Row{600, 10, -83}, Row{300, 10, -42}, Row{150, 12, -25}, Row{96, 10, -13}}) {
        SCOPED_TRACE(row.Dpi);
        SetPrinters({TPrinterInfo{"Memory", row.Dpi, TSize{1200, 1600}, TPrinterOutput::Recording, ""}});
        TPrinter p;
        TFont* font = p.GetCanvas()->GetFont();
        EXPECT_EQ(font->GetPixelsPerInch(), row.Dpi);
        font->SetSize(row.Size);
        EXPECT_EQ(font->GetHeight(), row.Height);
        EXPECT_EQ(font->GetSize(), row.Size);

        TFont screen;
        screen.SetSize(row.Size);
        font->SetSize(1);
        // Assign takes the screen font's point size but keeps the printer resolution, so the
        // height is worked out again at the printer's dpi.
        font->Assign(&screen);
        EXPECT_EQ(font->GetHeight(), row.Height) << "the point size is kept";
        EXPECT_EQ(font->GetSize(), row.Size);
        p.GetCanvas()->SetFont(&screen);
        EXPECT_EQ(font->GetHeight(), row.Height);
    }
}

TEST_F(PrinterTest, ChangingAFontsResolutionKeepsItsPointSize)
{
    TFont font;
    font.SetSize(9);
    EXPECT_EQ(font.GetHeight(), -12);
    font.SetPixelsPerInch(600);
    // 9 points at 600 dpi is 9 * 600 / 72 = 75 pixels.
    EXPECT_EQ(font.GetHeight(), -75);
    EXPECT_EQ(font.GetSize(), 9);
    font.SetPixelsPerInch(0);
    EXPECT_EQ(font.GetPixelsPerInch(), 600) << "a resolution of 0 is ignored";
    TFont copy;
    // Assign does not copy the resolution, so the copy keeps TFont::PixelsPerInch, and 9 points
    // gives -12 again.
    copy.Assign(&font);
    EXPECT_EQ(copy.GetPixelsPerInch(), TFont::PixelsPerInch);
    EXPECT_EQ(copy.GetSize(), 9);
    EXPECT_EQ(copy.GetHeight(), -12);
}

} // namespace
