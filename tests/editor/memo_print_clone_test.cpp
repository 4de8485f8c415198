// What the print clone prints from a coloured text, pinned: fingerprints of
// every call the recording printer logged for a small document whose lines
// wrap, carry parser state from line to line, hold tabs, a link and a style
// with a larger font. The values were taken before the clone stopped
// measuring every line as its text arrived; any difference in any call
// changes them. Also: a row drawn in a larger font still takes its height
// on the page, and copying the text into the clone parses and measures no
// line.
#include "tests/editor/memo_view_fixture.h"

#include "editor/memo_print_job.h"
#include "editor/memo_print_room.h"
#include "foundation/memo_print_progress.h"
#include "foundation/simple_parser.h"
#include "platform/classes/metafile.h"
#include "platform/classes/font.h"
#include "platform/classes/printer.h"
#include "platform/system/printers.h"
#include "textsource/string_item.h"

#include <cstdint>
#include <memory>
#include <regex>
#include <stdexcept>
#include <vector>

namespace {

// "/*" to "*/" is a comment (style 1), which a line may leave open for the
// next; "BIG" is style 3, in a 20-point font of the parser's own; the rest
// is style 0.
class TCommentParser : public TSimpleParser {
public:
    explicit TCommentParser(TComponent* AOwner) : TSimpleParser(AOwner)
    {
        Big->SetSize(20);
        Big->SetStyle(TFontStyles{fsBold});
    }
    TFont* GetFont(Integer Style) override { return Style == 3 ? Big.get() : nullptr; }
    Integer ParseLine(std::string_view Text, Integer State, std::string& ColorS) override
    {
        ColorS.assign(Text.size(), '\0');
        for (std::size_t i = 0; i < Text.size();) {
            if (State == 0 && Text.substr(i, 2) == "/*") {
                State = 1;
                ColorS[i] = ColorS[i + 1] = char(1);
                i += 2;
            } else if (State == 1 && Text.substr(i, 2) == "*/") {
                State = 0;
                ColorS[i] = ColorS[i + 1] = char(1);
                i += 2;
            } else if (State == 0 && Text.substr(i, 3) == "BIG") {
                ColorS.replace(i, 3, 3, char(3));
                i += 3;
            } else {
                ColorS[i] = char(State);
                ++i;
            }
        }
        return State;
    }

private:
    std::unique_ptr<TFont> Big = std::make_unique<TFont>();
};

std::string Document()
{
    std::string text;
    for (int i = 0; i < 24; ++i) {
        text += "signal s" + std::to_string(i) + " : word;";
        if (i % 5 == 0)
            text += " /* opened on line " + std::to_string(i);
        if (i % 5 == 2)
            text += " closed here */ after";
        if (i % 7 == 3)
            text += "\tBIG\ttabbed\tcolumns";
        if (i % 6 == 4)
            text += " see http://x.org/" + std::to_string(i) + " for";
        if (i % 4 == 1)
            for (int w = 0; w < 12; ++w)
                text += " wrapping" + std::to_string(w);
        text += "\n";
    }
    return text;
}

std::uint64_t Fingerprint(const std::vector<std::vector<std::string>>& Pages)
{
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](unsigned char Byte) {
        h ^= Byte;
        h *= 1099511628211ull;
    };
    for (const auto& page : Pages) {
        for (const std::string& record : page) {
            for (char c : record)
                mix(static_cast<unsigned char>(c));
            mix('\n');
        }
        mix('\f');
    }
    return h;
}

struct PrintCloneFixture : MemoViewFixture {
    static constexpr int Dpi = 600;
    TDCMemo* Memo = AddMemo(0);
    TCommentParser Parser{nullptr};

    void SetUp() override
    {
        Show();
        ClearPrintJobs();
        // A page of 12 rows of the control's font, 3 inches wide.
        const int h = Memo->GetLineHeight();
        SetPrinters({TPrinterInfo{"Recorder", Dpi, TSize{3 * Dpi, 12 * h * Dpi / 96}, TPrinterOutput::Recording, ""}});
        Printer()->SetPrinterIndex(-1);
        Memo->GetTextStyles()->GetItem(1)->GetFont()->SetColor(clRed);
        Memo->SetHighlightUrls(true);
        Memo->SetSyntaxParser(&Parser);
        Memo->GetLines()->SetText(Document());
    }
    void TearDown() override
    {
        Memo->SetSyntaxParser(nullptr);
        ResetPrinters();
        ClearPrintJobs();
    }
    static std::vector<std::vector<std::string>> PrintedPages()
    {
        const std::vector<TPrintJob> jobs = GetPrintJobs();
        if (jobs.size() != 1)
            throw std::runtime_error("jobs: " + std::to_string(jobs.size()));
        return jobs[0].Pages;
    }
};

struct CloneRow {
    const char* Name;
    bool Mono;
    TDCPrintOptions Options;
    bool Selection;
    std::size_t Pages;
    std::uint64_t Fingerprint;
};

struct ClonePrints : PrintCloneFixture, testing::WithParamInterface<CloneRow> {};

} // namespace

TEST_P(ClonePrints, TheSameCallsAsRecorded)
{
    const CloneRow& row = GetParam();
    Memo->SetUseMonoFont(row.Mono);
    Memo->SetPrintOptions(row.Options);
    // From inside the comment opened on line 5 to inside the one on line 15.
    if (row.Selection)
        Memo->GetTextSource()->SetSelection(stStream, At(3, 7), At(3, 16));
    Memo->Print();
    const auto pages = PrintedPages();
    EXPECT_EQ(pages.size(), row.Pages);
    EXPECT_EQ(Fingerprint(pages), row.Fingerprint);
}

INSTANTIATE_TEST_SUITE_P(
    Print, ClonePrints,
    testing::Values(
        CloneRow{"ProportionalWrapped", false,
                 TDCPrintOptions{poWrapLines, poPrintSyntax, poInColor, poLineNumbers, poPrintHeader}, false, 7, 139340688180745047ull},
        CloneRow{"MonospaceWrapped", true,
                 TDCPrintOptions{poWrapLines, poPrintSyntax, poInColor, poLineNumbers, poPrintHeader}, false, 6, 4649451725241936391ull},
        CloneRow{"ProportionalCut", false, TDCPrintOptions{poPrintSyntax, poInColor}, false, 3, 10190292093404059877ull},
        CloneRow{"ProportionalWrappedBlack", false, TDCPrintOptions{poWrapLines, poPrintSyntax}, false, 6, 12074836912847322131ull},
        CloneRow{"ProportionalWrappedSelection", false,
                 TDCPrintOptions{poWrapLines, poPrintSyntax, poInColor, poPrintSel, poLineNumbers}, true, 2, 2382953263336513829ull}),
    [](const testing::TestParamInfo<CloneRow>& Info) { return std::string(Info.param.Name); });

// The row holding "BIG" in the parser's 20-point font is taller than a plain row:
// the row below it starts that much lower on the page.
TEST_F(PrintCloneFixture, ARowInALargerFontKeepsItsHeight)
{
    Memo->SetUseMonoFont(false);
    Memo->SetPrintOptions(TDCPrintOptions{poWrapLines, poPrintSyntax});
    Memo->GetLines()->SetText("first\nsecond\nthe BIG one\nafter\n");
    Memo->Print();
    static const std::regex text(R"re(^text (-?\d+),(-?\d+) "(.*)" font=)re");
    const auto pages = PrintedPages();
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& record : pages[0]) {
        std::smatch m;
        if (std::regex_search(record, m, text))
            runs.emplace_back(m[3], std::stoi(m[2]));
    }
    const auto top = [&](const std::string& Text) {
        for (const auto& [t, y] : runs)
            if (t.starts_with(Text))
                return y;
        throw std::runtime_error("not printed: " + Text);
    };
    const int plain = top("second") - top("first");
    ASSERT_GT(plain, 0);
    EXPECT_GT(top("after") - top("second"), 2 * plain + plain / 2) << "the large row's height on the page";
}

// The clone's lines are parsed, and in proportional mode measured, as
// pages reach them: a copy leaves the last line of a long text untouched,
// and so does the page count unless rows are wrapped.
TEST_F(PrintCloneFixture, TheCopyParsesNoLineBeforeItsPage)
{
    Memo->GetLines()->SetText(Numbered(3000));
    for (const bool mono : {true, false}) {
        for (const bool wrapped : {false, true}) {
            SCOPED_TRACE(testing::Message() << (mono ? "monospace" : "proportional") << (wrapped ? ", wrapped" : ""));
            Memo->SetUseMonoFont(mono);
            Memo->SetPrintOptions(wrapped ? TDCPrintOptions{poWrapLines} : TDCPrintOptions{});
            // Whether the clone's last line was parsed after the copy and after the layout.
            bool afterCopy = true, afterLayout = true;
            TMemoPrintJob job;
            Memo->GetPrintRoom().PrepareJob(job, [&](TPrintStage Stage, TCustomMemoSource& Copy) {
                if (Stage == TPrintStage::BeforeCopy)
                    return;
                const bool parsed = Copy.GetLineItem(Copy.GetLineCount() - 1)->HasFlag(lfParsed);
                (Stage == TPrintStage::AfterCopy ? afterCopy : afterLayout) = parsed;
            });
            EXPECT_FALSE(afterCopy);
            EXPECT_TRUE(wrapped || !afterLayout);
        }
    }
}

// A wrapped clone keeps no layout values in its line records (one side
// record per line cost the page count more than the wrap), yet answers a
// line's height, width and extent as the control, which keeps them, does.
TEST_F(PrintCloneFixture, TheWrappedCloneMeasuresALineWhenAsked)
{
    Memo->SetUseMonoFont(false);
    Memo->SetPrintOptions(TDCPrintOptions{poWrapLines, poPrintSyntax});
    Memo->GetLines()->SetText(Document() + "the BIG one\n\tBIG\n\n");
    TCustomMemoSource* source = Memo->GetTextSource();
    bool looked = false;
    TMemoPrintJob job;
    Memo->GetPrintRoom().PrepareJob(job, [&](TPrintStage Stage, TCustomMemoSource& Copy) {
        if (Stage != TPrintStage::AfterLayout)
            return;
        auto* clone = dynamic_cast<TCustomDCMemo*>(Copy.GetActiveMemo());
        ASSERT_NE(clone, nullptr);
        ASSERT_EQ(Copy.GetLineCount(), source->GetLineCount());
        for (Integer line = 0; line < Copy.GetLineCount(); ++line) {
            SCOPED_TRACE(testing::Message() << "line " << line << ": " << source->GetLineText(line));
            const TStringItem* item = Copy.GetLineItem(line);
            EXPECT_TRUE(item->HasFlag(lfParsed));
            EXPECT_EQ(item->LineHeight(), 0);
            EXPECT_EQ(item->LineWidth(), 0);
            EXPECT_EQ(clone->GetRowHeight(line), Memo->GetRowHeight(line));
            EXPECT_EQ(clone->GetLineExtent(line), Memo->GetLineExtent(line));
            EXPECT_EQ(clone->GetLinePixelWidth(line), Memo->GetLinePixelWidth(line));
        }
        looked = true;
    });
    EXPECT_TRUE(looked);
    const Integer big = source->GetLineCount() - 3;
    EXPECT_GT(Memo->GetRowHeight(big), Memo->GetRowHeight(0)) << "a line in the larger font measures taller";
}
