// Printing on the recording printer: pages, headers, the progress form and
// cancel, the job's isolation from the rest of the application, and its
// clean-up after failures.
#include "tests/editor/memo_view_fixture.h"

#include "editor/memo_print_job.h"
#include "editor/memo_print_room.h"

#include "foundation/memo_print_form.h"
#include "foundation/memo_print_progress.h"
#include "platform/classes/arithmetic.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/label.h"
#include "platform/classes/metafile.h"
#include "platform/classes/panel.h"
#include "platform/classes/printer.h"
#include "platform/classes/progress_bar.h"
#include "platform/system/keyboard.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/printers.h"
#include "platform/system/window.h"
#include "tests/support/files.h"
#include "tests/support/lambda_event.h"
#include "tests/editor/memo_keys_fixture.h"

#include <filesystem>
#include <regex>
#include <stdexcept>
#include <vector>

namespace {

struct PrintedText {
    int X = 0;
    int Y = 0;
    std::string Text;
    int Height = 0;
    int Weight = 0;
};

std::vector<PrintedText> TextsOf(const std::vector<std::string>& Page)
{
    // The captures are x, y, the quoted text, then the last two slash fields of the font (height,
    // then weight); any record that is not a text record fails to match and is skipped.
    static const std::regex text(R"re(^text (-?\d+),(-?\d+) "(.*)" font=[^/]*/(-?\d+)/(\d+) )re");
    std::vector<PrintedText> out;
    for (const std::string& record : Page) {
        std::smatch m;
        if (std::regex_search(record, m, text))
            out.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3], std::stoi(m[4]), std::stoi(m[5])});
    }
    return out;
}

// The header is drawn last: title, then page number.
std::vector<PrintedText> HeaderOf(const std::vector<std::string>& Page)
{
    std::vector<PrintedText> texts = TextsOf(Page);
    if (texts.size() < 2)
        return {};
    // With fewer than two texts the header is empty, so a caller's at(0) throws and a size
    // assertion fails rather than reading a line of the body as the header.
    return {texts.end() - 2, texts.end()};
}

// The text of the printed lines, before the header.
std::vector<std::string> LinesOf(const std::vector<std::string>& Page, bool WithHeader)
{
    std::vector<std::string> lines;
    for (const PrintedText& t : TextsOf(Page))
        lines.push_back(t.Text);
    // Only the last two texts are dropped, so this holds only for pages printed with the header
    // option; callers pass false otherwise.
    if (WithHeader && lines.size() >= 2)
        lines.resize(lines.size() - 2);
    return lines;
}

struct PrintFixture : MemoViewFixture {
    // One handler per event signature; each test binds its own lambda through these and assigns
    // the result to the memo's event.
    TLambdaHandler<void(TObject*, std::string&, TPrintType)> BeforePrint;
    TLambdaHandler<void(TObject*, TCustomForm*)> CreateDialog;
    TLambdaHandler<void(TMessage&)> LabelMessages;
    // Member initialisers run in declaration order after the base fixture is built, so Memo exists
    // before Source is read from it; moving Source above Memo would read an unset pointer.
    TDCMemo* Memo = AddMemo(0);
    TCustomMemoSource* Source = Memo->GetTextSource();
    static constexpr int Dpi = 600;
    static constexpr int PageWidth = 4800;

    void SetUp() override
    {
        Show();
        Focus(Memo);
        ClearPrintJobs();
        Memo->SetPrintOptions(TDCPrintOptions{});
    }
    void TearDown() override
    {
        ResetPrinters();
        ClearPrintJobs();
    }
    // A recording printer whose page holds Rows rows of the memo's font
    // (one more when a header takes one).
    void UsePrinter(int Rows)
    {
        const int h = Memo->GetLineHeight();
        // Converts the row height from 96-dpi screen pixels to printer pixels, multiplying before
        // the integer division so little is truncated; with a 16-pixel row, 60 rows give
        // 60*16*600/96 = 6000 printer pixels.
        SetPrinters({TPrinterInfo{"Recorder", Dpi, TSize{PageWidth, Rows * h * Dpi / 96}, TPrinterOutput::Recording,
                                  ""}});
        // Resetting the index after changing the list makes the next print use the list just set,
        // not a printer context left over from an earlier one.
        Printer()->SetPrinterIndex(-1);
    }
    static TPrintJob OnlyJob()
    {
        const std::vector<TPrintJob> jobs = GetPrintJobs();
        // Throwing here turns a missing job, or a second job, into a test failure instead of an
        // out-of-range read.
        if (jobs.size() != 1)
            throw std::runtime_error("jobs: " + std::to_string(jobs.size()));
        return jobs[0];
    }
    void SetLines(int Count) { Memo->GetLines()->SetText(Numbered(Count)); }
};

struct PageRow {
    const char* Name;
    bool Mono;
    bool Header;
    int Lines;
    int Rows;
    int Pages;
};

struct PageCounts : PrintFixture, testing::WithParamInterface<PageRow> {};

TEST_P(PageCounts, EveryRowOnExactlyOnePage)
{
    const PageRow& row = GetParam();
    Memo->SetUseMonoFont(row.Mono);
    // The header takes one row of each page, so one extra row keeps Rows lines of text on every
    // page whether or not the header is printed.
    UsePrinter(row.Rows + (row.Header ? 1 : 0));
    if (row.Header)
        Memo->SetPrintOptions(TDCPrintOptions{poPrintHeader});
    SetLines(row.Lines);
    Memo->Print();
    const TPrintJob job = OnlyJob();
    EXPECT_TRUE(job.Finished);
    // For example 150 lines at 60 rows give pages of 60, 60 and 30; 120 fill two pages exactly;
    // 121 leave one line for a third.
    ASSERT_EQ(static_cast<int>(job.Pages.size()), row.Pages);
    if (!row.Header)
        return;
    for (int i = 0; i < row.Pages; ++i) {
        const auto& page = job.Pages[static_cast<std::size_t>(i)];
        const std::vector<std::string> lines = LinesOf(page, true);
        ASSERT_FALSE(lines.empty()) << "page " << i;
        // The first line on page i is i*Rows, which shows that no row was repeated or skipped at
        // the page breaks before it.
        EXPECT_EQ(lines.front(), "line " + std::to_string(i * row.Rows)) << "no row printed twice or left out";
        const std::vector<PrintedText> texts = HeaderOf(page);
        ASSERT_EQ(texts.size(), 2u) << "page " << i;
        // With no object name set on the source, the title falls back to this text.
        EXPECT_EQ(texts[0].Text, "<Unknown>");
        EXPECT_EQ(texts[0].X, 0);
        EXPECT_EQ(texts[0].Y, 0);
        EXPECT_EQ(texts[1].Text, "Page " + std::to_string(i + 1) + "/" + std::to_string(row.Pages));
        EXPECT_GT(texts[1].X, PageWidth / 2) << "right-aligned";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Print, PageCounts,
    testing::Values(PageRow{"OneFiftyAtSixty", true, true, 150, 60, 3},
                    PageRow{"OneFiftyAtSixtyProportional", false, true, 150, 60, 3},
                    PageRow{"ExactFill", true, false, 120, 60, 2},
                    PageRow{"ExactFillProportional", false, false, 120, 60, 2},
                    PageRow{"ExactFillWithHeader", true, true, 120, 60, 2},
                    PageRow{"OneMore", true, false, 121, 60, 3}, PageRow{"OneLine", false, false, 1, 60, 1}),
    [](const testing::TestParamInfo<PageRow>& Info) { return std::string(Info.param.Name); });

TEST_F(PrintFixture, TheHeaderTakesOneRowOfEachPage)
{
    UsePrinter(60);
    SetLines(120);
    Memo->Print();
    EXPECT_EQ(OnlyJob().Pages.size(), 2u);
    ClearPrintJobs();
    Memo->SetPrintOptions(TDCPrintOptions{poPrintHeader});
    Memo->Print();
    // 120 lines at 59 rows a page give 59, 59 and 2, so the header alone adds a page.
    EXPECT_EQ(OnlyJob().Pages.size(), 3u) << "59 rows a page";
}

TEST_F(PrintFixture, TitlesFromTheSourceAndTheSelection)
{
    UsePrinter(4);
    SetLines(200);
    Memo->SetPrintOptions(TDCPrintOptions{poPrintHeader});
    Source->SetObjectName("notes.vhd");
    Memo->Print();
    EXPECT_EQ(HeaderOf(OnlyJob().Pages[0]).at(0).Text, "notes.vhd");
    // A four-row page less its header row holds three lines, and 200 lines at three a page round
    // up to 67 pages.
    EXPECT_EQ(OnlyJob().Pages.size(), 67u) << "three rows a page";

    // The name is the file's, in UTF-8: the header shows it in the code page.
    ClearPrintJobs();
    Source->SetObjectName("caf\xC3\xA9 \xCE\xB1.vhd");
    Memo->Print();
    // Characters the code page lacks print as a question mark, while those it has are converted
    // rather than shown byte for byte.
    EXPECT_EQ(HeaderOf(OnlyJob().Pages[0]).at(0).Text, "caf\xE9 ?.vhd");
    Source->SetObjectName("notes.vhd");

    // Lines numbered 10 to 12 on screen: three lines, one page.
    ClearPrintJobs();
    Memo->SetPrintOptions(TDCPrintOptions{poPrintHeader, poPrintSel, poLineNumbers});
    Source->SetSelection(stStream, At(0, 9), At(0, 12));
    Memo->Print();
    ASSERT_EQ(OnlyJob().Pages.size(), 1u) << "the empty line after the selection is dropped";
    EXPECT_EQ(HeaderOf(OnlyJob().Pages[0]).at(0).Text, "<Selected block>");
    EXPECT_EQ(LinesOf(OnlyJob().Pages[0], true),
              (std::vector<std::string>{"10", "11", "12", "line 9", "line 10", "line 11"}))
        << "the numbers the lines have on screen, then the lines";
    EXPECT_EQ(DescribeSelection(Source), "S 0,9-0,12") << "the selection comes back";

    ClearPrintJobs();
    // With the selection gone, poPrintSel has nothing to limit, so the job falls back to the whole
    // document: 67 pages again.
    Source->SetSelectionType(stNone);
    Memo->Print();
    EXPECT_EQ(OnlyJob().Pages.size(), 67u) << "without a selection all lines";
}

TEST_F(PrintFixture, ABeforePrintHandlerReplacesThePageNumber)
{
    UsePrinter(10);
    SetLines(25);
    Memo->SetPrintOptions(TDCPrintOptions{poPrintHeader});
    Memo->OnBeforePrint = BeforePrint.Bind([](TObject*, std::string& S, TPrintType Type) {
        if (Type == ptPageNumber)
            S = "X";
    });
    Memo->Print();
    const TPrintJob job = OnlyJob();
    ASSERT_EQ(job.Pages.size(), 3u);
    const int width = Printer()->GetCanvas()->TextWidth("X");
    for (const auto& page : job.Pages) {
        const std::vector<PrintedText> texts = HeaderOf(page);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].Text, "X");
        // The recorder measures "X" with the printer's canvas; the page number ends one such width
        // short of the page's right edge.
        EXPECT_EQ(texts[1].X, PageWidth - width - width);
    }
}

TEST_F(PrintFixture, TheHeaderFontTakesPointsAtThePrintersResolution)
{
    UsePrinter(10);
    SetLines(3);
    Memo->GetFont()->SetSize(10);
    Memo->SetPrintOptions(TDCPrintOptions{poPrintHeader});
    Memo->Print();
    const std::vector<PrintedText> texts = HeaderOf(OnlyJob().Pages[0]);
    ASSERT_FALSE(texts.empty());
    // The header font's height is the negative point size scaled to the printer: 10 * 600 / 72 =
    // 83.3, stored as -83.
    EXPECT_EQ(texts[0].Height, -83);
    EXPECT_EQ(texts[0].Weight, 700) << "bold";
}

struct ProgressFixture : PrintFixture {
    TMemoPrintProgress* Progress = nullptr;
    std::vector<std::string> ProgressCaptions;
    TWndMethod LabelProc;

    void SetUp() override
    {
        PrintFixture::SetUp();
        Memo->SetPrintOptions(TDCPrintOptions{poShowProgress, poPrintHeader});
        // The dialog is the progress form; the label's window procedure is replaced so that every
        // caption set on it is recorded and then passed on to the original procedure, which still
        // draws it.
        Memo->OnCreateDialog = CreateDialog.Bind([this](TObject*, TCustomForm* Dialog) {
            Progress = dynamic_cast<TMemoPrintProgress*>(Dialog);
            ASSERT_NE(Progress, nullptr);
            TLabel* label = Progress->GetLblProgress();
            LabelProc = label->WindowProc;
            label->WindowProc = LabelMessages.Bind([this](TMessage& Message) {
                if (Message.Msg == WM_SETTEXT)
                    ProgressCaptions.push_back(reinterpret_cast<const char*>(Message.LParam));
                LabelProc(Message);
            });
        });
    }
    static bool ProgressFormLives()
    {
        // The form is looked up by name among the application's children, so a form destroyed at
        // the end of the job gives nullptr.
        return UiDriver::Find<TMemoPrintProgress>(Application.Get(), "MemoPrintProgress") != nullptr;
    }
};

TEST_F(ProgressFixture, TheFormReportsEachPageAndStepsFourTimesAPage)
{
    // Eleven rows less the header leave ten lines a page, so 50 lines make five pages.
    UsePrinter(11);
    SetLines(50);
    Source->SetObjectName("deck.txt");
    std::vector<int> positions;
    Memo->OnBeforePrint = BeforePrint.Bind([&](TObject*, std::string&, TPrintType Type) {
        if (Type != ptTitle)
            return;
        EXPECT_EQ(Progress->GetLblPrinter()->GetCaption(), "Printing on printer Recorder");
        EXPECT_EQ(Progress->GetLblFileName()->GetCaption(), "deck.txt");
        // Five pages at four steps each give a maximum of 20.
        EXPECT_EQ(Progress->GetProgressBar()->GetMax(), 20);
        positions.push_back(Progress->GetProgressBar()->GetPosition());
        TPanel* info = Progress->GetPnlInfo();
        TLabel* label = Progress->GetLblProgress();
        // The info panel ends at the progress label's bottom and the bar starts two pixels under
        // the panel.
        EXPECT_EQ(info->GetHeight(), label->GetTop() + label->GetHeight());
        EXPECT_EQ(Progress->GetProgressBar()->GetTop(), info->GetTop() + info->GetHeight() + 2);
        EXPECT_TRUE(Progress->GetVisible());
    });
    Memo->Print();
    EXPECT_EQ(OnlyJob().Pages.size(), 5u);
    // At each page's title the bar has taken three of that page's four steps: 4*(page-1)+3, from 3
    // on page 1 to 19 on page 5.
    EXPECT_EQ(positions, (std::vector<int>{3, 7, 11, 15, 19}));
    ASSERT_GE(ProgressCaptions.size(), 2u);
    // The first caption is set before the page count is known, so its count is blank; the count
    // follows once the layout is done.
    EXPECT_EQ(ProgressCaptions[0], "Printing page 1 from  ... ");
    EXPECT_EQ(ProgressCaptions[1], "Printing page 1 from 5");
    EXPECT_EQ(ProgressCaptions.back(), "Printing page 5 from 5");
    EXPECT_FALSE(ProgressFormLives());
}

TEST_F(ProgressFixture, EscapeOnTheFormDuringPageTwoLeavesTwoPages)
{
    UsePrinter(11);
    SetLines(50);
    Memo->OnBeforePrint = BeforePrint.Bind([](TObject*, std::string& S, TPrintType Type) {
        if (Type == ptPageNumber && S == "Page 2/5") {
            // A press and release of Escape, injected while page 2's header is drawn, reach the
            // progress form and cancel the job after that page.
            InjectKey(VK_ESCAPE, true);
            InjectKey(VK_ESCAPE, false);
        }
    });
    Memo->Print();
    const TPrintJob job = OnlyJob();
    EXPECT_EQ(job.Pages.size(), 2u);
    EXPECT_TRUE(job.Finished) << "the pages sent stay printed";
    EXPECT_FALSE(ProgressFormLives());
}

TEST_F(ProgressFixture, ACancelBeforeTheFirstPageLeavesNoDocument)
{
    UsePrinter(11);
    SetLines(50);
    // Setting the modal result at creation cancels before any page is started, and the source's
    // update count must come back to zero.
    Memo->OnCreateDialog = CreateDialog.Bind([](TObject*, TCustomForm* Dialog) { Dialog->SetModalResult(mrCancel); });
    Memo->Print();
    EXPECT_TRUE(GetPrintJobs().empty());
    EXPECT_EQ(Source->GetUpdateCount(), 0);
}

// Nothing else runs while a job does.
TEST_F(ProgressFixture, ACloseAndKeysPostedDuringTheJobWaitUntilItEnds)
{
    UsePrinter(11);
    SetLines(50);
    bool enabledDuring = true;
    bool formShownDuring = false;
    Memo->OnBeforePrint = BeforePrint.Bind([&](TObject*, std::string& S, TPrintType Type) {
        if (Type != ptPageNumber)
            return;
        if (S == "Page 1/5") {
            // Both messages are posted, not sent: they stay queued while the job runs and are
            // handled only when the queue is pumped afterwards.
            PostMessage(Form->GetHandle(), WM_CLOSE, 0, 0);
            PostMessage(Memo->GetHandle(), WM_CHAR, 'q', 0);
        }
        if (S == "Page 3/5") {
            // Read in the middle of the job, on page 3, to see the control disabled while it runs.
            enabledDuring = IsWindowEnabled(Memo->GetHandle());
            formShownDuring = Form->GetVisible();
        }
    });
    Memo->Print();
    EXPECT_EQ(OnlyJob().Pages.size(), 5u);
    EXPECT_FALSE(enabledDuring) << "the control takes no input during the job";
    EXPECT_TRUE(formShownDuring) << "the close waited";
    EXPECT_EQ(Memo->GetLines()->Get(0), "line 0");
    EXPECT_TRUE(IsWindowEnabled(Memo->GetHandle()));
    UiDriver::Pump();
    EXPECT_EQ(Memo->GetLines()->Get(0), "qline 0") << "the key acts afterwards";
    EXPECT_FALSE(Form->GetVisible());
}

TEST_F(PrintFixture, APrintAskedForDuringAJobStartsNoSecondJob)
{
    UsePrinter(10);
    SetLines(25);
    Memo->SetPrintOptions(TDCPrintOptions{poPrintHeader});
    int asked = 0;
    Memo->OnBeforePrint = BeforePrint.Bind([&](TObject*, std::string&, TPrintType Type) {
        // The post-increment lets only the first title ask for a nested print, so a refused
        // request cannot repeat on every page.
        if (Type == ptTitle && asked++ == 0)
            Memo->Print();
    });
    Memo->Print();
    const TPrintJob job = OnlyJob();
    EXPECT_TRUE(job.Finished);
    EXPECT_EQ(job.Pages.size(), 3u);
}

// A job prepared alone, as tests and benchmarks prepare one, tells its
// stages in order with the clone's text, prints nothing, refuses a print
// asked for meanwhile, answers the page count the printed job has, and
// leaves the control free to print.
TEST_F(PrintFixture, APreparedJobCountsThePagesAPrintedOneHas)
{
    UsePrinter(60);
    SetLines(150);
    std::vector<TPrintStage> stages;
    std::vector<Integer> copiedLines;
    TMemoPrintJob job;
    // The callback receives each stage together with the clone's source; the print asked for after
    // the copy must be refused because the preparation is still under way.
    const Integer pages = Memo->GetPrintRoom().PrepareJob(job, [&](TPrintStage Stage, TCustomMemoSource& Copy) {
        stages.push_back(Stage);
        copiedLines.push_back(Copy.GetLineCount());
        if (Stage == TPrintStage::AfterCopy)
            Memo->Print();
    });
    EXPECT_EQ(stages, (std::vector{TPrintStage::BeforeCopy, TPrintStage::AfterCopy, TPrintStage::AfterLayout}));
    ASSERT_EQ(copiedLines.size(), 3u);
    // The clone taken at the copy stage has as many lines as the control's own source.
    EXPECT_EQ(copiedLines[1], Source->GetLineCount());
    EXPECT_TRUE(GetPrintJobs().empty()) << "nothing printed, the print asked for meanwhile included";
    Memo->Print();
    // 150 lines at 60 rows a page: 60, 60 and 30, so three pages.
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(static_cast<Integer>(OnlyJob().Pages.size()), pages);
}

TEST_F(ProgressFixture, AnExceptionOnPageTwoAbortsTheJobAndCleansUp)
{
    UsePrinter(11);
    SetLines(50);
    Source->SetSelection(stStream, At(1, 1), At(3, 2));
    // The count taken before printing; during the job the hidden clone adds one control, and it
    // must be gone again once the exception has passed.
    const int controls = Form->GetControlCount();
    Memo->OnBeforePrint = BeforePrint.Bind([&](TObject*, std::string& S, TPrintType Type) {
        if (Type == ptPageNumber && S == "Page 2/5")
            throw std::runtime_error("handler failed");
        // Checked on every handler call that does not throw.
        EXPECT_EQ(Form->GetControlCount(), controls + 1) << "the hidden clone";
    });
    EXPECT_THROW(Memo->Print(), std::runtime_error);
    const TPrintJob job = OnlyJob();
    EXPECT_TRUE(job.Aborted);
    EXPECT_FALSE(job.Finished);
    EXPECT_EQ(Source->GetUpdateCount(), 0);
    // The exception still restores the selection the print had changed.
    EXPECT_EQ(DescribeSelection(Source), "S 1,1-3,2");
    EXPECT_FALSE(ProgressFormLives());
    EXPECT_EQ(Form->GetControlCount(), controls);
    EXPECT_TRUE(IsWindowEnabled(Memo->GetHandle()));
}

TEST_F(ProgressFixture, AnEmptyDocumentPrintsNothingAndShowsNoForm)
{
    UsePrinter(11);
    Memo->GetLines()->Clear();
    Memo->Print();
    EXPECT_TRUE(GetPrintJobs().empty());
    EXPECT_EQ(Progress, nullptr);
}

TEST_F(ProgressFixture, AnEmptyPrinterListGivesThePrintersErrorAndLeavesNothingOpen)
{
    // With no printers at all, Print must raise the printer error before it opens a job, a form or
    // an update.
    SetPrinters({});
    // Drops a printer context an earlier test may have left open.
    Printer()->SetPrinterIndex(-1);
    SetLines(5);
    EXPECT_THROW(Memo->Print(), EPrinter);
    EXPECT_TRUE(GetPrintJobs().empty());
    EXPECT_EQ(Source->GetUpdateCount(), 0);
    EXPECT_FALSE(ProgressFormLives());
    EXPECT_TRUE(IsWindowEnabled(Memo->GetHandle()));
}

TEST_F(PrintFixture, InColourKeepsTheStylesFontColoursOnWhite)
{
    UsePrinter(10);
    Memo->GetLines()->SetText("see http://x.org now\n");
    Memo->SetHighlightUrls(true);
    Memo->SetColor(clYellow);
    Memo->GetTextStyles()->GetItem(12)->GetFont()->SetColor(clRed);
    struct Row {
        TDCPrintOptions Options;
        const char* UrlColour;
    };
    // Without poInColor the style's red prints as black; with it the style keeps its own colour.
    // In both cases the memo's yellow never reaches a record, so the page stays white.
    for (const Row& row : {Row{TDCPrintOptions{}, "color=000000"}, Row{TDCPrintOptions{poInColor}, "color=0000ff"}}) {
        ClearPrintJobs();
        Memo->SetPrintOptions(row.Options);
        Memo->Print();
        const TPrintJob job = OnlyJob();
        bool url = false;
        for (const std::string& record : job.Pages[0]) {
            if (record.find("\"http://x.org\"") != std::string::npos) {
                url = true;
                EXPECT_NE(record.find(row.UrlColour), std::string::npos) << record;
            }
            EXPECT_EQ(record.find("ffff00"), std::string::npos) << "no yellow background: " << record;
        }
        EXPECT_TRUE(url);
    }
    // Printing changes the clone's styles only, never the control's.
    EXPECT_EQ(Memo->GetTextStyles()->GetItem(12)->GetFont()->GetColor(), clRed) << "the control's styles are its own";
    EXPECT_EQ(Memo->GetColor(), clYellow);
}

TEST_F(PrintFixture, WrappedLinesBreakAtThePageWidth)
{
    UsePrinter(30);
    // 400 characters are wider than the 4800-pixel page, so without wrapping the row is cut at the
    // edge.
    const std::string longLine(400, 'w');
    Memo->GetLines()->SetText(longLine + "\nend\n");
    Memo->Print();
    std::vector<std::string> cut = LinesOf(OnlyJob().Pages[0], false);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_LT(cut[0].size(), longLine.size()) << "cut off at the page's edge";
    ClearPrintJobs();
    Memo->SetPrintOptions(TDCPrintOptions{poWrapLines});
    Memo->Print();
    const std::vector<std::string> rows = LinesOf(OnlyJob().Pages[0], false);
    ASSERT_GT(rows.size(), 2u);
    std::string joined;
    // Every row but the last comes from the long line; joined, they must give back all 400
    // characters with none lost or repeated.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        joined += rows[i];
    EXPECT_EQ(joined, longLine) << "every character on some row";
    EXPECT_EQ(rows.back(), "end");
}

TEST_F(PrintFixture, ThePrintDialogIsOfferedAndItsOptionsPrint)
{
    TCustomForm* seen = nullptr;
    Memo->OnCreateDialog = CreateDialog.Bind([&](TObject*, TCustomForm* Dialog) { seen = Dialog; });
    const std::unique_ptr<TCustomForm> dialog(Memo->CreatePrintDialog());
    ASSERT_EQ(seen, dialog.get());
    EXPECT_EQ(dialog->GetOwner(), Application.Get());
    auto* form = dynamic_cast<TMemoPrintForm*>(dialog.get());
    ASSERT_NE(form, nullptr);
    form->SetPrintOptions(Memo->GetPrintOptions());
    UiDriver::TModalAnswer answer([](TCustomForm& Shown) {
        UiDriver::Click(UiDriver::Find<TControl>(&Shown, "HeaderCheck"));
        UiDriver::Press("Enter");
    });
    ASSERT_EQ(form->ShowModal(), mrOk);
    EXPECT_TRUE(form->GetPrintOptions().Contains(poPrintHeader));
    Memo->SetPrintOptions(form->GetPrintOptions());
    UsePrinter(10);
    SetLines(12);
    Memo->Print();
    const TPrintJob job = OnlyJob();
    ASSERT_EQ(job.Pages.size(), 2u);
    EXPECT_EQ(HeaderOf(job.Pages[1]).at(1).Text, "Page 2/2");
}

// Bad input.

TEST_F(PrintFixture, AHugeLineABinaryTextAndWrappingPrint)
{
    UsePrinter(500);
    std::string binary;
    // Every byte value except newline and carriage return, which become 'x' so the text stays a
    // single line.
    for (int i = 0; i < 256; ++i)
        binary += static_cast<char>(i == '\n' || i == '\r' ? 'x' : i);
    const std::string huge(1'000'000, 'w');
    struct Row {
        const std::string* Text;
        TDCPrintOptions Options;
        bool SeveralPages;
    };
    // Only the wrapped million-character line overflows 500 rows; each of the other rows keeps
    // "end" on the single page.
    for (const Row& row : {Row{&huge, {}, false}, Row{&huge, {poWrapLines}, true}, Row{&binary, {}, false},
                           Row{&binary, {poWrapLines}, false}}) {
        ClearPrintJobs();
        Memo->SetPrintOptions(row.Options);
        Memo->GetLines()->SetText(*row.Text + "\nend\n");
        // Copied before printing so that any change made to the document by the job would show in
        // the comparison.
        const std::string stored(Source->GetLineText(0));
        Memo->Print();
        const TPrintJob job = OnlyJob();
        EXPECT_TRUE(job.Finished);
        if (row.SeveralPages) {
            EXPECT_GT(job.Pages.size(), 1u) << "the wrapped line runs on over the pages";
        } else {
            EXPECT_EQ(job.Pages.size(), 1u);
            EXPECT_EQ(LinesOf(job.Pages.back(), false).back(), "end");
        }
        EXPECT_EQ(Source->GetLineText(0), stored) << "the document is untouched";
    }
}

// One page for a person to look at.
TEST_F(PrintFixture, APageOnAFilePrinterIsLeftInTheBuildFolder)
{
    const std::filesystem::path folder = std::filesystem::current_path() / "spool";
    std::filesystem::create_directories(folder);
    // A file printer writes each page as a PNG in the folder; if the writing fails, job.Error is
    // reported by the assertion below.
    SetPrinters({TPrinterInfo{"File", 150, TSize{1240, 1754}, TPrinterOutput::Png, folder.string()}});
    Printer()->SetPrinterIndex(-1);
    SetLines(40);
    Source->SetObjectName("print_page1");
    Memo->SetPrintOptions(TDCPrintOptions{poPrintHeader, poLineNumbers, poInColor});
    Memo->Print();
    const TPrintJob job = OnlyJob();
    ASSERT_EQ(job.Files.size(), 1u) << job.Error;
    const std::vector<PrintedText> texts = HeaderOf(job.Pages[0]);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].Text, "Page 1/1");
    const std::vector<std::string> printed = LinesOf(job.Pages[0], true);
    // Forty numbers, the blank number slots of the empty rows, then forty lines of text: at least
    // 80 texts.
    ASSERT_GE(printed.size(), 80u);
    // The rows below the last line keep their number slots, padded with
    // blanks only: nothing shows below the last line.
    for (std::size_t i = 40; i < printed.size() - 40; ++i)
        EXPECT_EQ(printed[i].find_first_not_of(' '), std::string::npos) << "slot " << i << ": " << printed[i];
    for (int i = 0; i < 40; ++i) {
        char number[8];
        // "%2d" pads the numbers 1 to 9 with a leading space, as printed.
        std::snprintf(number, sizeof number, "%2d", i + 1);
        EXPECT_EQ(printed[i], number) << "numbers first, padded to two digits";
        EXPECT_EQ(printed[printed.size() - 40 + i], "line " + std::to_string(i));
    }
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "line 39"), 1);
    // The header's height is the font's point size at 150 dpi, negative, computed the same way as
    // for the 600-dpi printer.
    EXPECT_EQ(texts[0].Height, -MulDiv(Memo->GetFont()->GetSize(), 150, 72));
    // The page is copied next to the build folder so a person can open and look at it.
    const std::filesystem::path target = BuiltProgramFolder().parent_path() / "print_page1.png";
    std::filesystem::copy_file(job.Files[0], target, std::filesystem::copy_options::overwrite_existing);
    EXPECT_GT(std::filesystem::file_size(target), 0u);
}

} // namespace
