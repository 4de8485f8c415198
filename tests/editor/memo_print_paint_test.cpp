// What the painting pass does differently on a printed page: the page's
// size bounds the text, a row cut at the page's foot waits for the next
// page, and the styles' fonts print only when asked for.
#include "tests/editor/memo_view_fixture.h"

#include "foundation/font_manager.h"
#include "platform/classes/metafile.h"
#include "platform/classes/printer.h"
#include "platform/system/printers.h"

#include <regex>
#include <stdexcept>
#include <vector>

namespace {

struct TPrintedRun {
    int X = 0;
    int Y = 0;
    std::string Text;
    int Weight = 0;
};

std::vector<TPrintedRun> RunsOf(const std::vector<std::string>& Records)
{
    static const std::regex text(R"re(^text (-?\d+),(-?\d+) "(.*)" font=[^/]*/-?\d+/(\d+) )re");
    std::vector<TPrintedRun> out;
    for (const std::string& record : Records) {
        std::smatch m;
        if (std::regex_search(record, m, text))
            out.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3], std::stoi(m[4])});
    }
    return out;
}

const TPrintedRun* Find(const std::vector<TPrintedRun>& Runs, const std::string& Text)
{
    for (const TPrintedRun& r : Runs)
        if (r.Text == Text)
            return &r;
    return nullptr;
}

struct PrintPaintFixture : MemoViewFixture {
    static constexpr int Dpi = 600;
    TDCMemo* Memo = AddMemo(0);

    void SetUp() override
    {
        Show();
        ClearPrintJobs();
        Memo->SetPrintOptions(TDCPrintOptions{});
    }
    void TearDown() override
    {
        ResetPrinters();
        ClearPrintJobs();
    }
    // A recording printer whose page is Rows rows of the memo's font high.
    void UsePrinter(double Rows)
    {
        const int h = Memo->GetLineHeight();
        SetPrinters({TPrinterInfo{"Recorder", Dpi, TSize{4800, static_cast<int>(Rows * h * Dpi / 96)},
                                  TPrinterOutput::Recording, ""}});
        Printer()->SetPrinterIndex(-1);
    }
    static std::vector<std::vector<std::string>> PrintedPages()
    {
        const std::vector<TPrintJob> jobs = GetPrintJobs();
        if (jobs.size() != 1)
            throw std::runtime_error("jobs: " + std::to_string(jobs.size()));
        return jobs[0].Pages;
    }
};

} // namespace

// Without the syntax option the styles' fonts stay off the page (their
// colours follow poInColor alone), and in proportional mode the runs are
// placed by the font they are drawn in.
TEST_F(PrintPaintFixture, StyleFontsPrintOnlyWithTheSyntaxOption)
{
    UsePrinter(10);
    const std::string url = "http://x.org";
    Memo->GetLines()->SetText("see " + url + " now\n");
    Memo->SetHighlightUrls(true);
    Memo->GetTextStyles()->GetItem(12)->GetFont()->SetStyle(TFontStyles{fsBold});
    struct Row {
        bool Mono;
        TDCPrintOptions Options;
        int UrlWeight;
    };
    const Row rows[] = {
        {true, TDCPrintOptions{}, 400},
        {true, TDCPrintOptions{poPrintSyntax}, 700},
        {false, TDCPrintOptions{}, 400},
        {false, TDCPrintOptions{poPrintSyntax}, 700},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.Mono ? "monospace" : "proportional") << " weight " << row.UrlWeight);
        ClearPrintJobs();
        Memo->SetUseMonoFont(row.Mono);
        Memo->SetPrintOptions(row.Options);
        Memo->Print();
        const std::vector<TPrintedRun> runs = RunsOf(PrintedPages().at(0));
        const TPrintedRun* link = Find(runs, url);
        const TPrintedRun* after = Find(runs, " now");
        ASSERT_TRUE(link && after);
        EXPECT_EQ(link->Weight, row.UrlWeight);
        if (row.Mono)
            continue;
        // The gap to the next run is the link's width in the printed font,
        // scaled from screen to printer pixels.
        TFont* font = row.UrlWeight == 700 ? Memo->GetTextStyles()->GetItem(12)->GetFont() : Memo->GetFont();
        const double expected = FontTextWidth(font->GetHandle(), url, {}, nullptr) * Dpi / 96.0;
        EXPECT_NEAR(after->X - link->X, expected, Dpi / 96.0 + 1);
    }
}

// A page a row and a half too short for its last row: in proportional
// mode that row goes whole to the next page instead of being printed cut
// at the foot of this one and again on the next.
TEST_F(PrintPaintFixture, ARowCutAtThePagesFootPrintsOnTheNextPageOnly)
{
    Memo->SetUseMonoFont(false);
    UsePrinter(10.5);
    Memo->GetLines()->SetText(Numbered(25));
    Memo->Print();
    const auto pages = PrintedPages();
    ASSERT_EQ(pages.size(), 3u);
    std::vector<std::string> printed;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::vector<TPrintedRun> runs = RunsOf(pages[page]);
        ASSERT_FALSE(runs.empty()) << "page " << page;
        EXPECT_EQ(runs.front().Text, "line " + std::to_string(page * 10)) << "page " << page;
        for (const TPrintedRun& r : runs)
            printed.push_back(r.Text);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 25; ++i)
        expected.push_back("line " + std::to_string(i));
    EXPECT_EQ(printed, expected) << "every line once";
}

// Painting into a metafile larger than the client area fills the whole
// metafile: its size, not the window's, bounds the rows and runs.
TEST_F(PrintPaintFixture, AMetafileLargerThanTheClientIsPaintedWhole)
{
    Memo->GetLines()->SetText(Numbered(40));
    const int h = Memo->GetLineHeight();
    ASSERT_LT(Memo->GetClientHeight(), 30 * h);
    TMetafile metafile;
    metafile.SetWidth(Memo->GetClientWidth());
    metafile.SetHeight(30 * h);
    Memo->PaintToMetafile(&metafile, 0);
    const std::vector<TPrintedRun> runs = RunsOf(metafile.Dump());
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().Text, "line 0");
    EXPECT_EQ(runs.back().Text, "line 29");
    EXPECT_EQ(runs.back().Y, 29 * h);
    EXPECT_EQ(Memo->GetMetafilePaintSize().cx, 0) << "the override ends with the painting";
}
