/*
 * Tests the printer emulation: a global printer list with a default index, printer device contexts
 * whose metrics come from the chosen entry, and documents whose pages are stored in a print job as
 * dump lines. Png printers also write one file per page. The fixture resets printers and clears
 * jobs after every test because both lists are shared.
 */
#include "draw_surface.h"

#include "platform/system/png_file.h"
#include "platform/system/printers.h"
#include "platform/system/text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Printers : ::testing::Test {
    ~Printers() override
    {
        ResetPrinters();
        ClearPrintJobs();
    }
};

TEST_F(Printers, TheDefaultListHoldsOneFilePrinterAndMayBeEmptied)
{
    ASSERT_EQ(EnumPrinters().size(), 1u);
    EXPECT_EQ(EnumPrinters()[0].Name, "File Printer");
    // The one default printer is also the default index.
    EXPECT_EQ(GetDefaultPrinterIndex(), 0);
    SetPrinters({});
    EXPECT_TRUE(EnumPrinters().empty());
    EXPECT_EQ(GetDefaultPrinterIndex(), -1);
    // An empty list gives index -1, and a name not in the list gives no context.
    EXPECT_EQ(CreatePrinterDC("File Printer"), 0u);
    // The second argument picks the default index.
    SetPrinters({TPrinterInfo{"A"}, TPrinterInfo{"B"}}, 1);
    EXPECT_EQ(GetDefaultPrinterIndex(), 1);
}

TEST_F(Printers, AJobOfThreePagesWritesThreePngPages)
{
    const std::string folder = std::filesystem::temp_directory_path().string();
    // Name, 100 dpi, a 200x100 page, Png output into the temporary folder.
    SetPrinters({TPrinterInfo{"Small", 100, TSize{200, 100}, TPrinterOutput::Png, folder}});
    const HDC dc = CreatePrinterDC("Small");
    ASSERT_NE(dc, 0u);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 100);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 200);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 100);
    // StartDoc answers a positive value on success.
    ASSERT_GT(StartDoc(dc, DOCINFO{"Three"}), 0);
    for (int page = 0; page < 3; ++page) {
        ASSERT_EQ(StartPage(dc), 1);
        // The square moves 10 pixels right on each page, so the page files can be told apart.
        FillRect(dc, TRect{page * 10, 0, page * 10 + 10, 10}, GetStockObject(BLACK_BRUSH));
        TextOut(dc, 0, 50, "Page " + std::to_string(page + 1));
        ASSERT_EQ(EndPage(dc), 1);
    }
    ASSERT_EQ(EndDoc(dc), 1);
    const std::vector<TPrintJob> jobs = GetPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const TPrintJob& job = jobs[0];
    EXPECT_TRUE(job.Finished);
    EXPECT_FALSE(job.Aborted);
    EXPECT_EQ(job.Document, "Three");
    ASSERT_EQ(job.Pages.size(), 3u);
    // The first entry of page three is its fill at x 20..30.
    EXPECT_EQ(job.Pages[2][0], "fill (20,0,30,10) brush=000000 rop=00f00021");
    EXPECT_NE(job.Pages[1][1].find("\"Page 2\""), std::string::npos);
    ASSERT_EQ(job.Files.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        std::string error;
        const HBITMAP png = LoadPng(job.Files[page], error);
        ASSERT_NE(png, 0u) << error;
        std::vector<std::uint32_t> pixels;
        GetBitmapPixels(png, pixels);
        // Pixels run row by row, 200 wide: index page * 10 + 5 * 200 is x = page * 10, y = 5,
        // inside that page's square.
        EXPECT_EQ(pixels[page * 10 + 5 * 200], 0u) << page;         // the black square
        // x = page * 10 + 15 (15, 25 or 35) lies beside the square; the % 200 keeps the index in
        // row 5.
        EXPECT_EQ(pixels[(page * 10 + 15) % 200 + 5 * 200], 0xFFFFFFu); // white paper beside it
        DeleteObject(png);
    }
    EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(Printers, AbortEndsTheJobAndDropsThePageInProgress)
{
    // Recording output keeps pages in the job but writes no files.
    SetPrinters({TPrinterInfo{"Memory", 600, TSize{100, 100}, TPrinterOutput::Recording, ""}});
    const HDC dc = CreatePrinterDC("Memory");
    StartDoc(dc, DOCINFO{"Broken"});
    StartPage(dc);
    TextOut(dc, 0, 0, "first");
    EndPage(dc);
    StartPage(dc);
    TextOut(dc, 0, 0, "second");
    // Aborting mid-page drops the open page, so only the first one is kept, and the later EndPage
    // and EndDoc fail.
    EXPECT_EQ(AbortDoc(dc), 1);
    EXPECT_EQ(EndPage(dc), 0);
    EXPECT_EQ(EndDoc(dc), 0);
    const TPrintJob job = GetPrintJobs().at(0);
    EXPECT_TRUE(job.Aborted);
    EXPECT_FALSE(job.Finished);
    EXPECT_EQ(job.Pages.size(), 1u);
    EXPECT_TRUE(job.Files.empty());
    // Deleting the context of a running job aborts it too.
    StartDoc(dc, DOCINFO{"Left"});
    DeleteDC(dc);
    // The second job of the list is the one left running.
    EXPECT_TRUE(GetPrintJobs().at(1).Aborted);
}

} // namespace
