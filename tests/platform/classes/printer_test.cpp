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
    EXPECT_THROW(p.SetPrinterIndex(3), EPrinter);
    SetPrinters({});
    TPrinter none;
    EXPECT_EQ(none.GetPrinters()->GetCount(), 0);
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
    EXPECT_THROW(p.BeginDoc(), EPrinter);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            p.NewPage();
        EXPECT_EQ(p.GetPageNumber(), page);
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
