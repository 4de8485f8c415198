// The program's editor control: location marks as highlights and gutter
// bits, their order of precedence, centring, printing under the title and
// keys offered to the host first.
#include "server/text_view.h"

#include "hostapp/standin_client.h"
#include "tests/server/error_boxes.h"
#include "tests/server/program_folder.h"
#include "tests/support/ui/ui_driver.h"

#include "editor/gutter_images.h"
#include "editor/text_styles.h"
#include "host/library_globals.h"
#include "platform/classes/exception.h"
#include "platform/classes/strings.h"
#include "platform/system/folders.h"
#include "platform/system/printers.h"
#include "platform/system/virtual_keys.h"
#include "platform/classes/canvas.h"
#include "platform/system/dc.h"
#include "server/dialog_entry_points.h"
#include "server/editor_preferences.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Counts what the seams of the control's display and printing are asked.
class TProbeView : public TTextView {
public:
    using TTextView::TTextView;
    // The number of times the view asked to centre the caret line, counted in place of scrolling.
    int Centred = 0;
    std::string PrintedName;
    TDCPrintOptions PrintedOptions;
    // Makes PrintSource throw after it records the name and options, so the tests can check what
    // Print restores on failure.
    bool FailPrinting = false;
    // Lets PrintSource run the real base-class print instead of only recording the call.
    bool RealPrinting = false;

protected:
    void CenterCursorLine() override { ++Centred; }
    void PrintSource() override
    {
        if (RealPrinting) {
            TTextView::PrintSource();
            return;
        }
        // Captures the source's object name as Print has set it for the job, and the options in
        // force at that moment.
        PrintedName = GetTextSource()->GetObjectName();
        PrintedOptions = GetPrintOptions();
        if (FailPrinting)
            throw Exception("out of paper");
    }
};

struct TNoticeCounter : TObject {
    int Count = 0;
    // Counts each change notice the source sends, whatever its arguments.
    void Changed(TObject*, Integer, Integer) { ++Count; }
};

struct TTyped : TObject {
    std::string Text;
    // Collects each character the control passes to OnKeyPress.
    void KeyPress(TObject*, char& Key) { Text += Key; }
};

struct TextView : testing::Test {
    TStandInClient* StandIn = NewObject<TStandInClient>();
    TInterfacePtr<IClient> Client{StandIn};
    std::unique_ptr<TForm> Form{NewObject<TForm>(nullptr)};
    TProbeView* View = nullptr;

    void SetUp() override
    {
        // The client and program folder are set before the view is made, because construction
        // opens the gutter bitmaps from the program folder.
        SetClient(Client.Get());
        SetProgramFolder(SourceProgramFolder());
        try {
            // The view is made with the form as its owner and is freed when the form is, so
            // TearDown never deletes it separately.
            View = NewObject<TProbeView>(Form.get());
        } catch (const Exception& e) {
            FAIL() << e.GetMessage();
        }
        View->SetParent(Form.get());
        View->SetBounds(0, 0, 400, 200);
        auto* lines = View->GetLines();
        for (int i = 0; i < 100; ++i)
            lines->Add("line " + std::to_string(i + 1));
    }
    void TearDown() override
    {
        // The form, and with it the view, goes first; then the global folder, printers and client
        // are reset so the next test starts clean.
        Form.reset();
        SetProgramFolder("");
        ResetPrinters();
        SetClient(nullptr);
    }
    TCustomMemoSource* Source() { return View->GetTextSource(); }
    Integer Highlight(Integer Line) { return Source()->GetLineHighlight(Line); }
    Integer StyleIndex(const char* Name) { return View->GetTextStyles()->IndexOfName(Name); }
    Integer ImageIndex(const char* Name) { return View->GetGutterImgs()->IndexOfName(Name); }
    // Looks up the gutter image index for the mark's name and checks that state bit on the line.
    bool Bit(Integer Line, const char* Name) { return Source()->HasLineState(Line, ImageIndex(Name)); }
    Integer CaretLine() { return Source()->GetCursor().Line; }
};

} // namespace

// Each mark's highlight value equals its style index, and its gutter bit equals its image index.
// The table pins both numbers together with the style's colours.
TEST_F(TextView, EachMarkHasItsStyleHighlightAndGutterBit)
{
    const struct {
        const char* Name;
        Integer Highlight, Bit;
        TColor Font, Back;
    } rows[] = {
        {TTextView::BreakPointMark, 13, 0, clWindow, clRed},
        {TTextView::DisabledBreakPointMark, 14, 13, clRed, clLime},
        {TTextView::ErrorLineMark, 15, 12, clWindow, clMaroon},
        {TTextView::ExecutionPointMark, 26, 11, clWindow, clBlue},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(StyleIndex(r.Name), r.Highlight) << r.Name;
        EXPECT_EQ(ImageIndex(r.Name), r.Bit) << r.Name;
        TTextStyle* style = View->GetTextStyles()->GetItem(StyleIndex(r.Name));
        EXPECT_EQ(style->GetFont()->GetColor(), r.Font) << r.Name;
        EXPECT_EQ(style->GetColor(), r.Back) << r.Name;
        EXPECT_EQ(style->GetUpdateMemoColors(), mcNone) << r.Name;
        EXPECT_FALSE(style->GetUseMemoFont()) << r.Name;
        EXPECT_FALSE(style->GetUseMemoColor()) << r.Name;
        EXPECT_FALSE(View->GetGutterImgs()->GetItem(ImageIndex(r.Name))->GetGlyph()->GetEmpty()) << r.Name;

        View->SetLocationMark(r.Name, 5);
        EXPECT_EQ(Highlight(5), r.Highlight) << r.Name;
        EXPECT_TRUE(Bit(5, r.Name)) << r.Name;
        View->ClearLocationMark(r.Name, 5);
        EXPECT_EQ(Highlight(5), 0) << r.Name;
        EXPECT_FALSE(Bit(5, r.Name)) << r.Name;
    }
    EXPECT_EQ(View->GetPrintOptions(), TDCPrintOptions{poShowProgress});
    EXPECT_TRUE(View->GetWantTabs());
}

TEST_F(TextView, MarksNeedAKnownNameAndAValidLine)
{
    View->SetLocationMark("No such mark", 3);
    View->SetLocationMark(TTextView::BreakPointMark, 100);
    View->SetLocationMark(TTextView::BreakPointMark, -1);
    for (Integer line = 0; line < 100; ++line)
        ASSERT_EQ(Highlight(line), 0) << line;
    EXPECT_FALSE(View->HasBreakPoint(100));
    EXPECT_TRUE(View->IsValidLine(99));
    EXPECT_FALSE(View->IsValidLine(100));
}

TEST_F(TextView, ClearingTheExecutionPointRestoresTheBreakPointColours)
{
    View->AddBreakPoint(7);
    View->SetExecutionPoint(7);
    // The execution point's colours cover the breakpoint on the same line while it is there.
    EXPECT_EQ(Highlight(7), StyleIndex(TTextView::ExecutionPointMark));
    View->ClearExecutionPoint();
    EXPECT_EQ(Highlight(7), StyleIndex(TTextView::BreakPointMark));
    EXPECT_TRUE(View->HasBreakPoint(7));
    EXPECT_FALSE(View->HasExecutionPoint(7));
}

TEST_F(TextView, RemovingABreakPointUnderTheExecutionPointShowsItAndMovesTheCaret)
{
    View->AddBreakPoint(20);
    View->SetExecutionPoint(20);
    View->SetCursorPoint(TPoint{3, 2});
    View->RemoveBreakPoint(20);
    EXPECT_EQ(Highlight(20), StyleIndex(TTextView::ExecutionPointMark));
    EXPECT_EQ(CaretLine(), 20);
    EXPECT_FALSE(View->HasBreakPoint(20));
}

TEST_F(TextView, ClearingTheExecutionPointOrErrorLineShowsTheMarkLeftOnItsLine)
{
    // What the line shows once the step's mark goes: the mark left under
    // it, or nothing; a disabled breakpoint alone keeps only its bit.
    const char* none = nullptr;
    const struct {
        const char* Under;
        bool ClearErrorLine;
        const char* Shown;
    } rows[] = {
        {none, false, none},
        {TTextView::BreakPointMark, false, TTextView::BreakPointMark},
        {TTextView::ErrorLineMark, false, TTextView::ErrorLineMark},
        {TTextView::DisabledBreakPointMark, false, none},
        {none, true, none},
        {TTextView::BreakPointMark, true, TTextView::BreakPointMark},
        {TTextView::ExecutionPointMark, true, TTextView::ExecutionPointMark},
        {TTextView::DisabledBreakPointMark, true, none},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.Under ? r.Under : "no mark") + (r.ClearErrorLine ? ", error line" : ", execution point"));
        // Compares pointers, which works because the rows hold the same TTextView constants.
        if (r.Under == TTextView::ErrorLineMark)
            View->SetErrorLine(12);
        else if (r.Under == TTextView::ExecutionPointMark)
            View->SetExecutionPoint(12);
        else if (r.Under)
            View->SetLocationMark(r.Under, 12);
        if (r.ClearErrorLine) {
            View->SetErrorLine(12);
            View->ClearErrorLine();
        } else {
            View->SetExecutionPoint(12);
            View->ClearExecutionPoint();
        }
        // The line shows the remaining mark's style, or 0 when nothing is left. The step's own bit
        // stays only when a mark of that same kind was set underneath.
        EXPECT_EQ(Highlight(12), r.Shown ? StyleIndex(r.Shown) : 0);
        EXPECT_EQ(Bit(12, TTextView::ExecutionPointMark), r.Shown == TTextView::ExecutionPointMark);
        EXPECT_EQ(Bit(12, TTextView::ErrorLineMark), r.Shown == TTextView::ErrorLineMark);
        // Every mark is cleared after each row so that no row inherits marks from the one before.
        for (const char* name : {TTextView::BreakPointMark, TTextView::DisabledBreakPointMark,
                                 TTextView::ErrorLineMark, TTextView::ExecutionPointMark})
            View->ClearLocationMark(name, 12);
    }
}

TEST_F(TextView, ABreakPointWinsOverTheErrorLineWhenTheExecutionPointGoes)
{
    View->SetErrorLine(9);
    View->AddBreakPoint(9);
    View->SetExecutionPoint(9);
    View->ClearExecutionPoint();
    // The breakpoint outranks the error line, yet the error line's mark is kept underneath and
    // returns once the breakpoint goes.
    EXPECT_EQ(Highlight(9), StyleIndex(TTextView::BreakPointMark));
    View->RemoveBreakPoint(9);
    EXPECT_EQ(Highlight(9), StyleIndex(TTextView::ErrorLineMark)) << "the error line comes back";
    View->ClearErrorLine();
    EXPECT_EQ(Highlight(9), 0);
}

TEST_F(TextView, OnlyOneExecutionPointAndOneErrorLine)
{
    View->SetExecutionPoint(3);
    // Setting a second execution point or error line moves the single mark, and leaves no
    // highlight on the old line.
    View->SetExecutionPoint(4);
    View->SetErrorLine(50);
    View->SetErrorLine(51);
    EXPECT_FALSE(View->HasExecutionPoint(3));
    EXPECT_TRUE(View->HasExecutionPoint(4));
    EXPECT_FALSE(View->HasErrorLine(50));
    EXPECT_TRUE(View->HasErrorLine(51));
    EXPECT_EQ(Highlight(3), 0);
    EXPECT_EQ(Highlight(50), 0);
}

TEST_F(TextView, TheExecutionPointCentresOnlyWhenOffScreenTheErrorLineAlways)
{
    const Integer page = View->GetPageSize();
    ASSERT_GT(page, 2);
    View->SetExecutionPoint(1);
    EXPECT_EQ(View->Centred, 0);
    EXPECT_EQ(Source()->GetCursor().Line, 1);
    // Row index page is only partly visible but still counts as shown; page + 1 is the first line
    // that forces centring.
    View->SetExecutionPoint(page);
    EXPECT_EQ(View->Centred, 0) << "the last row shown, partly visible";
    View->SetExecutionPoint(page + 1);
    EXPECT_EQ(View->Centred, 1);
    // The error line centres even when its line is already visible.
    View->SetErrorLine(2);
    EXPECT_EQ(View->Centred, 2);
    EXPECT_EQ(CaretLine(), 2);
}

TEST_F(TextView, ToggleAndRemoveAllBreakPointsInOneNotice)
{
    View->ToggleBreakPoint(4);
    View->ToggleBreakPoint(6);
    View->ToggleBreakPoint(4);
    EXPECT_FALSE(View->HasBreakPoint(4));
    EXPECT_TRUE(View->HasBreakPoint(6));
    // Adds breakpoints at 10, 13, ... 88, which is 27 lines, plus a disabled breakpoint at 11, so
    // the single notice has to cover many changes.
    for (Integer line = 10; line < 90; line += 3)
        View->AddBreakPoint(line);
    View->SetLocationMark(TTextView::DisabledBreakPointMark, 11);

    TNoticeCounter notices;
    const TNotifierProc counter = TNotifierProc::Bind<&TNoticeCounter::Changed>(&notices);
    Source()->AddNotifier(false, counter);
    View->RemoveAllBreakPoints();
    Source()->RemoveNotifier(counter);
    // RemoveAllBreakPoints makes all its changes under one notice and also clears the disabled
    // breakpoint's bit.
    EXPECT_EQ(notices.Count, 1);
    for (Integer line = 0; line < 100; ++line) {
        ASSERT_FALSE(View->HasBreakPoint(line)) << line;
        ASSERT_EQ(Highlight(line), 0) << line;
    }
    EXPECT_FALSE(Bit(11, TTextView::DisabledBreakPointMark));
}

TEST_F(TextView, MarksThatMovedWithTheTextAreStillFoundAndCleared)
{
    for (const bool errorLine : {false, true}) {
        SCOPED_TRACE(errorLine ? "error line" : "execution point");
        const char* name = errorLine ? TTextView::ErrorLineMark : TTextView::ExecutionPointMark;
        const auto set = [&](Integer Line) { errorLine ? View->SetErrorLine(Line) : View->SetExecutionPoint(Line); };
        set(10);
        Source()->GetLines()->Insert(0, "new first line");
        Source()->GetLines()->Insert(0, "new first line");
        ASSERT_TRUE(Bit(12, name)) << "the mark moved with its line";
        set(20);
        for (Integer line = 0; line < Source()->GetLineCount(); ++line)
            ASSERT_EQ(Bit(line, name), line == 20) << line;
        // Deleting the first line moves the mark to 19, and the clear must still find it there.
        Source()->GetLines()->Delete(0);
        errorLine ? View->ClearErrorLine() : View->ClearExecutionPoint();
        for (Integer line = 0; line < Source()->GetLineCount(); ++line)
            ASSERT_FALSE(Bit(line, name)) << line;
        EXPECT_EQ(Highlight(19), 0);
    }
}

TEST_F(TextView, AMarkThatUndoBringsBackIsClearedByTheNextOne)
{
    for (const bool errorLine : {false, true}) {
        SCOPED_TRACE(errorLine ? "error line" : "execution point");
        const char* name = errorLine ? TTextView::ErrorLineMark : TTextView::ExecutionPointMark;
        const auto set = [&](Integer Line) { errorLine ? View->SetErrorLine(Line) : View->SetExecutionPoint(Line); };
        const auto clear = [&] { errorLine ? View->ClearErrorLine() : View->ClearExecutionPoint(); };
        set(10);
        // The deleted lines leave their mark on the line below them, which
        // moves up to 9; marked there again, it is where the view looks.
        Source()->SetSelection(stStream, TTextPos{TDisplayColumn(0), 9}, TTextPos{TDisplayColumn(0), 12});
        Source()->DeleteSelection();
        ASSERT_TRUE(Bit(9, name));
        View->SetLocationMark(name, 9);
        clear();
        clear(); // nothing is left, and the view learns that no line has it
        Source()->Undo();
        ASSERT_TRUE(Bit(10, name)) << "undo brought the marked line back";
        set(30);
        for (Integer line = 0; line < Source()->GetLineCount(); ++line)
            ASSERT_EQ(Bit(line, name), line == 30) << line;
        EXPECT_EQ(Highlight(10), 0);
        clear();
    }
}

TEST_F(TextView, RemovingAllBreakPointsKnowsTheExecutionPointsItSaw)
{
    // The pass counts the lines with an execution point; a later undo still
    // brings one back that the next step clears.
    View->AddBreakPoint(5);
    View->SetExecutionPoint(5);
    View->RemoveAllBreakPoints();
    EXPECT_EQ(Highlight(5), StyleIndex(TTextView::ExecutionPointMark));
    View->ClearExecutionPoint();
    EXPECT_EQ(Highlight(5), 0);
    View->SetExecutionPoint(12);
    Source()->SetSelection(stStream, TTextPos{TDisplayColumn(0), 11}, TTextPos{TDisplayColumn(0), 14});
    Source()->DeleteSelection();
    ASSERT_TRUE(Bit(11, TTextView::ExecutionPointMark)) << "left on the line below the deleted ones";
    View->SetLocationMark(TTextView::ExecutionPointMark, 11);
    // This leaves no execution point known to the view; the RemoveAllBreakPoints that follows
    // records that no line carries one.
    View->ClearExecutionPoint();
    View->RemoveAllBreakPoints();
    Source()->Undo();
    ASSERT_TRUE(Bit(12, TTextView::ExecutionPointMark)) << "undo brought the marked line back";
    View->SetExecutionPoint(40);
    for (Integer line = 0; line < Source()->GetLineCount(); ++line)
        ASSERT_EQ(Bit(line, TTextView::ExecutionPointMark), line == 40) << line;
}

TEST_F(TextView, AnExecutionPointStepIsOneNotice)
{
    View->AddBreakPoint(8);
    View->SetExecutionPoint(8);
    TNoticeCounter notices;
    const TNotifierProc counter = TNotifierProc::Bind<&TNoticeCounter::Changed>(&notices);
    Source()->AddNotifier(false, counter);
    // Moving the execution point from 8 to 60 is one notice. It restores the breakpoint colours on
    // 8 and moves the caret to 60.
    View->SetExecutionPoint(60);
    Source()->RemoveNotifier(counter);
    EXPECT_EQ(notices.Count, 1);
    EXPECT_EQ(Highlight(8), StyleIndex(TTextView::BreakPointMark));
    EXPECT_EQ(Highlight(60), StyleIndex(TTextView::ExecutionPointMark));
    EXPECT_EQ(CaretLine(), 60);
}

TEST_F(TextView, RemovingAllBreakPointsClearsAHighlightLeftWithoutAMark)
{
    // A bare breakpoint highlight with no gutter bit is enough for RemoveAllBreakPoints to clear
    // it.
    Source()->SetLineHighlight(7, StyleIndex(TTextView::BreakPointMark));
    View->SetExecutionPoint(30);
    Source()->SetCursorPos(TTextPos{TDisplayColumn(0), 2});
    View->RemoveAllBreakPoints();
    EXPECT_EQ(Highlight(7), 0);
    EXPECT_EQ(Highlight(30), StyleIndex(TTextView::ExecutionPointMark));
    EXPECT_EQ(CaretLine(), 30) << "the execution point is set again, which moves the caret";
}

TEST_F(TextView, AMissingGutterBitmapFailsTheView)
{
    // An existing but empty folder, set as the program folder, so the view's bitmaps cannot be
    // found.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "no_buttons";
    std::filesystem::create_directories(empty);
    SetProgramFolder(empty.string() + "/");
    try {
        std::unique_ptr<TTextView> view(NewObject<TTextView>(nullptr));
        FAIL() << "made without its bitmaps";
    } catch (const EFOpenError& e) {
        EXPECT_NE(e.GetMessage().find("Cannot open file"), std::string::npos) << e.GetMessage();
        // The error has to name the file that failed, here the breakpoint gutter bitmap.
        EXPECT_NE(e.GetMessage().find("TextBreakpoint.bmp"), std::string::npos) << e.GetMessage();
    }
}

TEST_F(TextView, PrintingWithoutAPrinterSaysSo)
{
    SetPrinters({});
    // TErrorBoxes collects the error box texts shown while it exists.
    TErrorBoxes answer;
    View->Print("Doc");
    ASSERT_EQ(answer.Texts.size(), 1u);
    EXPECT_EQ(answer.Texts[0], SNoPrinters);
    // No name was recorded, so PrintSource was never reached.
    EXPECT_EQ(View->PrintedName, "") << "nothing printed";
}

TEST_F(TextView, PrintingReachesThePrinterAsOneFinishedJob)
{
    // A recording printer keeps its jobs in memory, so the test can count the jobs and their
    // pages.
    SetPrinters({TPrinterInfo{"Memory", 600, TSize{1200, 1600}, TPrinterOutput::Recording, ""}});
    ClearPrintJobs();
    Source()->GetLines()->SetText("entity counter is\nend entity;\n");
    View->SetPrintOptions(TDCPrintOptions{});
    View->RealPrinting = true;
    View->Print("Counter");
    const std::vector<TPrintJob> jobs = GetPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].Finished);
    // Two short lines fit on a single page.
    EXPECT_EQ(jobs[0].Pages.size(), 1u);
    ClearPrintJobs();
}

TEST_F(TextView, PrintsUnderTheTitleAndPutsTheNameBackInFull)
{
    SetPrinters({TPrinterInfo{"Memory", 600, TSize{1200, 1600}, TPrinterOutput::Recording, ""}});
    // A 300-character name checks that Print restores the name in full even when the printed name
    // is built from it.
    const std::string longName(300, 'n');
    Source()->SetObjectName(longName);
    View->SetPrintOptions(TDCPrintOptions{poShowProgress, poPrintSel});

    View->Print("");
    // The printed name is the title followed by a blank, so an empty title leaves the blank at the
    // start.
    EXPECT_EQ(View->PrintedName.substr(0, 1), " ") << "an empty title leaves the leading blank";
    EXPECT_GT(View->PrintedName.size(), 10u);
    // poPrintSel is removed for the job because nothing is selected, while the view's own options
    // are put back afterwards.
    EXPECT_FALSE(View->PrintedOptions.Contains(poPrintSel)) << "no selection to print";
    EXPECT_EQ(Source()->GetObjectName(), longName);
    EXPECT_EQ(View->GetPrintOptions(), (TDCPrintOptions{poShowProgress, poPrintSel}));

    View->FailPrinting = true;
    // The probe throws after recording, so the name and options checked below are restored on the
    // exception path too.
    EXPECT_THROW(View->Print("Counter"), Exception);
    EXPECT_EQ(View->PrintedName.substr(0, 8), "Counter ");
    EXPECT_EQ(Source()->GetObjectName(), longName) << "put back when printing fails";
    EXPECT_EQ(View->GetPrintOptions(), (TDCPrintOptions{poShowProgress, poPrintSel}));
}

TEST_F(TextView, AKeyTakenByAHostHotkeyTypesNothing)
{
    int launched = 0;
    StandIn->GUI().SetHotkey(TChord{'K', false, false, true}, "Compile", [&] { ++launched; });
    TTyped typed;
    View->OnKeyPress = TKeyPressEvent::Bind<&TTyped::KeyPress>(&typed);
    Form->Show();
    View->SetFocus();
    // Pumping lets the form show and the focus settle before keys are sent.
    UiDriver::Pump();

    UiDriver::Press("Ctrl+K");
    EXPECT_EQ(launched, 1);
    // The host took the chord, so GetKeyTaken stays true until the next key.
    EXPECT_TRUE(View->GetKeyTaken());
    UiDriver::Type("a");
    EXPECT_FALSE(View->GetKeyTaken());
    EXPECT_EQ(typed.Text, "a") << "the control sees keys the host does not take";

    // With no GUI offered, the host is not asked, so the chord reaches the control and launches
    // nothing.
    StandIn->SetOffersGUI(false);
    UiDriver::Press("Ctrl+K");
    EXPECT_EQ(launched, 1) << "without a GUI the control handles the key";
    EXPECT_FALSE(View->GetKeyTaken());
}

TEST_F(TextView, ApplySettingsMapsEachPreference)
{
    using TFlag = bool TEditorSettingValues::*;
    const struct {
        TFlag Field;
        TMemoOption Option;
    } controlRows[] = {
        {&TEditorSettingValues::DoubleClickLine, moDblClickLine},
        {&TEditorSettingValues::SyntaxHighlight, moColorSyntax},
        {&TEditorSettingValues::ShowLineNumbers, moLineNumbers},
        {&TEditorSettingValues::OverwriteCursorAsBlock, moOverwriteCaret},
        {&TEditorSettingValues::DisableDragging, moDisableDrag},
        {&TEditorSettingValues::UseSpecialSymbols, moDrawSpecialSymbols},
        {&TEditorSettingValues::WrapAtMargin, moBreakWordAtMargin},
        {&TEditorSettingValues::VisibleMargin, moDrawMargin},
    };
    const struct {
        TFlag Field;
        TStringsOption Option;
        bool Inverted;
    } editingRows[] = {
        {&TEditorSettingValues::AutoIndentMode, soAutoIndent, false},
        {&TEditorSettingValues::SmartTab, soSmartTab, false},
        {&TEditorSettingValues::BackspaceUnindents, soBackUnindents, false},
        {&TEditorSettingValues::GroupUndo, soGroupUndo, false},
        {&TEditorSettingValues::CursorBeyondEOF, soBeyondFileEnd, false},
        {&TEditorSettingValues::PersistentBlocks, soPersistentBlocks, false},
        {&TEditorSettingValues::OverwriteBlocks, soOverwriteBlocks, false},
        {&TEditorSettingValues::FindTextAtCursor, soFindTextAtCursor, false},
        {&TEditorSettingValues::CursorBeyondEOL, soLimitEOL, true},
        {&TEditorSettingValues::UseTabCharacter, soUseTabCharacter, false},
        {&TEditorSettingValues::CursorOnTabs, soCursorOnTabs, false},
        {&TEditorSettingValues::OptimalFill, soOptimalFill, false},
    };
    const struct {
        TFlag Field;
        TDCPrintOption Option;
    } printRows[] = {
        {&TEditorSettingValues::PrintHeader, poPrintHeader},
        {&TEditorSettingValues::PrintLineNumbers, poLineNumbers},
        {&TEditorSettingValues::PrintSyntax, poPrintSyntax},
        {&TEditorSettingValues::PrintInColour, poInColor},
        {&TEditorSettingValues::ShowPrintProgress, poShowProgress},
        {&TEditorSettingValues::WrapLinesForPrinting, poWrapLines},
    };
    TTextEditorPreferences settings;
    // Settings build up row by row without a reset, so each check looks only at the option that
    // row just changed, first with it on, then off.
    for (const bool on : {true, false}) {
        for (const auto& r : controlRows) {
            settings.*r.Field = on;
            View->AssignPreferences(settings);
            EXPECT_EQ(View->GetOptions().Contains(r.Option), on) << r.Option << " " << on;
        }
        for (const auto& r : editingRows) {
            settings.*r.Field = on;
            View->AssignPreferences(settings);
            EXPECT_EQ(View->GetStringsOptions().Contains(r.Option), on != r.Inverted) << int(r.Option) << " " << on;
        }
        for (const auto& r : printRows) {
            settings.*r.Field = on;
            View->AssignPreferences(settings);
            EXPECT_EQ(View->GetPrintOptions().Contains(r.Option), on) << r.Option << " " << on;
        }
    }
    settings.TabStops = "3,9";
    settings.BlockIndent = 3;
    settings.MarginWidth = 72;
    settings.WordWrap = true;
    View->AssignPreferences(settings);
    EXPECT_EQ(View->GetTabStops(), "3,9");
    EXPECT_EQ(View->GetBlockIndent(), 3);
    EXPECT_EQ(View->GetMarginPos(), 72);
    EXPECT_TRUE(View->GetWordWrap());
    // Line numbers on the gutter follow whether the gutter is drawn.
    EXPECT_EQ(View->GetOptions().Contains(moLineNumbersOnGutter), View->GetOptions().Contains(moDrawGutter));

    // "9,3,x" is refused, and the tab stops "3,9" applied just before stay in the control.
    settings.TabStops = "9,3,x";
    View->AssignPreferences(settings);
    EXPECT_EQ(View->GetTabStops(), "3,9") << "a refused tab rack keeps the control's";
}

TEST_F(TextView, PrintIndentIsInchesAtTheCanvasResolution)
{
    TTextEditorPreferences settings;
    settings.PrintIndent = 0.5;
    View->AssignPreferences(settings);
    // The canvas must report 96 dpi, or the 48 below would not follow from 0.5 inch.
    ASSERT_EQ(GetDeviceCaps(View->GetCanvas()->GetHandle(), LOGPIXELSX), 96);
    EXPECT_EQ(View->GetPrintIndent(), 48);
    const struct {
        double Inches;
        Integer Dpi, Pixels;
    } rows[] = {{0.5, 96, 48}, {0.125, 4, 0}, {0.375, 4, 2}, {1e12, 96, 2147483647}, {-1e12, 96, -2147483647 - 1}};
    for (const auto& r : rows)
        EXPECT_EQ(PrintIndentPixels(r.Inches, r.Dpi), r.Pixels) << r.Inches;
}

namespace {

// The print options dialog's answer for one case, and what it was given.
struct TPrintAnswer {
    bool Confirm = false;
    bool PrintNow = false;
    bool PrintSelection = false;
    bool PrintLineNumbers = false;
};
// Globals, because the dialog is installed as a plain function pointer with no room for state.
TPrintAnswer PrintAnswer;
// What the view offered the dialog as the current selection choice on its last call.
bool OfferedSelection = false;
// Whether the view told the dialog on its last call that a selection exists.
bool OfferedHasSelection = false;

bool AnswerPrintOptions(TTextView*, const std::string&, bool HasSelection, bool& PrintNow, bool& PrintSelection,
                        TTextEditorPreferences& Preferences)
{
    // Records what the view passed in before anything is answered, so even a cancelled case can be
    // checked.
    OfferedHasSelection = HasSelection;
    OfferedSelection = PrintSelection;
    // A cancel returns false and leaves PrintNow, PrintSelection and the preferences as the view
    // passed them.
    if (!PrintAnswer.Confirm)
        return false;
    PrintNow = PrintAnswer.PrintNow;
    PrintSelection = PrintAnswer.PrintSelection;
    Preferences.PrintLineNumbers = PrintAnswer.PrintLineNumbers;
    return true;
}

bool AnswerPreferences(TTextView*, TTextEditorPreferences& Preferences)
{
    // Changes only the copy of the preferences it receives, which lets the test tell the view's
    // copy from the global one.
    Preferences.BlockIndent = 6;
    return true;
}

} // namespace

TEST_F(TextView, PrintWithOptionsAppliesTheDialogsChoicesAndPrintsOnlyWhenAsked)
{
    SetPrinters({TPrinterInfo{"Memory", 600, TSize{1200, 1600}, TPrinterOutput::Recording, ""}});
    InstallPrintOptionsDialog(&AnswerPrintOptions);
    struct TCase {
        const char* Name;
        TPrintAnswer Answer;
        bool Result;
        bool Printed;
        bool SelectionAfter;
        bool LineNumbersAfter;
    };
    // Each case names the dialog answers, then the expected result, whether anything printed, and
    // the selection and line number options afterwards.
    const TCase cases[] = {
        {"cancel", {false, true, false, true}, false, false, true, false},
        {"OK keeps the options", {true, false, false, true}, true, false, false, true},
        {"Print prints at once", {true, true, true, false}, true, true, true, false},
    };
    // Selecting a line makes HasSelection true, so the dialog is offered a selection in every
    // case.
    Source()->SelectLine();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The options, line number preference and printed name are reset on each case so that
        // nothing carries over from the one before.
        View->SetPrintOptions(TDCPrintOptions{poShowProgress, poPrintSel});
        View->GetPreferences()->PrintLineNumbers = false;
        View->PrintedName.clear();
        PrintAnswer = c.Answer;
        EXPECT_EQ(View->PrintWithOptions("Doc"), c.Result);
        EXPECT_TRUE(OfferedSelection) << "the view's current choice goes in";
        EXPECT_TRUE(OfferedHasSelection);
        EXPECT_EQ(!View->PrintedName.empty(), c.Printed);
        EXPECT_EQ(View->GetPrintOptions().Contains(poPrintSel), c.SelectionAfter);
        // Cancel leaves poPrintSel on and line numbers off; OK applies the answers without
        // printing; Print applies them and prints.
        EXPECT_EQ(View->GetPrintOptions().Contains(poLineNumbers), c.LineNumbersAfter) << "settings applied";
    }
    // Only the last case printed, so the name recorded is its "Doc" title followed by a blank.
    EXPECT_EQ(View->PrintedName.substr(0, 4), "Doc ");
    InstallPrintOptionsDialog(nullptr);
}

TEST_F(TextView, PrintWithOptionsWithoutAPrinterOpensNoDialog)
{
    SetPrinters({});
    InstallPrintOptionsDialog(&AnswerPrintOptions);
    PrintAnswer = {true, true, false, false};
    // The dialog would have been told there is no selection, so this preset value staying true
    // shows the dialog was never called.
    OfferedHasSelection = true;
    TErrorBoxes answer;
    EXPECT_FALSE(View->PrintWithOptions("Doc"));
    ASSERT_EQ(answer.Texts.size(), 1u);
    EXPECT_EQ(answer.Texts[0], SNoPrinters);
    EXPECT_TRUE(OfferedHasSelection) << "the dialog was not asked";
    EXPECT_EQ(View->PrintedName, "");
    InstallPrintOptionsDialog(nullptr);
}

TEST_F(TextView, EditPreferencesEditsTheViewsOwnCopyOnly)
{
    const Integer global = GlobalEditorPreferences().BlockIndent;
    View->GetPreferences()->BlockIndent = 2;
    // With no dialog installed, EditPreferences counts as cancelled and the view's copy keeps 2.
    EXPECT_FALSE(View->EditPreferences()) << "no dialog: cancelled";
    EXPECT_EQ(View->GetPreferences()->BlockIndent, 2);

    InstallPreferencesDialog(&AnswerPreferences);
    EXPECT_TRUE(View->EditPreferences());
    InstallPreferencesDialog(nullptr);
    EXPECT_EQ(View->GetPreferences()->BlockIndent, 6);
    EXPECT_EQ(GlobalEditorPreferences().BlockIndent, global);
    // The edit does not reach the control's block indent; the test message says it applies only
    // when the settings are broadcast.
    EXPECT_NE(View->GetBlockIndent(), 6) << "applied only when the settings are broadcast";
}
