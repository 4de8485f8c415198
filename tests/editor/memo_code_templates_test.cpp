// Ctrl+J in a focused editor: a template named exactly by the word at the
// caret is inserted with its indent and caret mark, several matches are
// offered in a pick list, "None" does nothing, a caret inside a word lists
// every template, and an open template list goes with its editor.
#include "tests/editor/memo_keys_fixture.h"

#include "foundation/dc_popup_list_box.h"
#include "platform/classes/exception.h"
#include "platform/classes/string_list.h"
#include "platform/system/focus.h"
#include "platform/system/metrics.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"
#include "textsource/code_templates.h"
#include "textsource/template_sets.h"

#include <vector>

namespace {

// Counts the change notices a source sends its views.
struct TNoticeCounter : TComponent {
    TNoticeCounter() : TComponent(nullptr) {}
    // Counts every notice, whatever its arguments.
    void Changed(TObject*, Integer, Integer) { ++Count; }
    int Count = 0;
};

void UpperFirstLine(int*, TObject*, TStrings* Lines)
{
    // Replaces the template's first line before it is inserted; the mark stays in place, so the
    // caret still lands on it.
    Lines->Put(0, "IF | THEN");
}

void FailingInsert(int*, TObject*, TStrings*)
{
    // Throws from inside the insertion, so a test can follow the failure out through the key
    // handler.
    throw Exception("The template failed");
}

struct CodeTemplates : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);
    TCustomMemoSource* Source = Memo->GetTextSource();

    // The template sets "None" and "Custom" come with the text-source unit.
    bool StartedUnit = false;

    void SetUp() override
    {
        // "Custom" comes with the text-source unit. The unit is started only when the set is
        // missing and then shut down in TearDown, so a unit that was already running is left
        // running.
        if (!FindTemplateSet("Custom")) {
            InitTextSourceUnit();
            StartedUnit = true;
        }
        Show();
        Focus(Memo);
        Source->SetTemplatesType("Custom");
        ASSERT_EQ(Source->GetTemplatesType(), "Custom");
        // "ifb" and "ife" both start with "if", which gives two matches for the word "if"; the "|"
        // in a line marks where the caret goes.
        Add("ifb", "if block", {"if | then", "begin", "", "end;"});
        Add("ife", "if else", {"if  then", "else", "end if;"});
        Add("proc", "procedure", {"procedure |;"});
    }
    void TearDown() override
    {
        if (StartedUnit)
            DoneTextSourceUnit();
    }
    void Add(const std::string& Name, const std::string& Description, const std::vector<std::string>& Code)
    {
        TMemoCodeTemplate* t = Source->GetCodeTemplates()->Add();
        t->SetName(Name);
        t->SetDescription(Description);
        for (const std::string& line : Code)
            t->GetCode()->Add(line);
    }
    std::string Text() const
    {
        // Each source line is followed by "\n", so an empty source gives "" and a single line
        // gives "x\n".
        std::string text;
        for (Integer i = 0; i < Source->GetLineCount(); ++i)
            text += std::string(Source->GetLineText(i)) + "\n";
        return text;
    }
    void Start(const std::string& Text, TTextPos Caret)
    {
        // The text is set first and the caret second, so the caret is placed in the new lines.
        Memo->GetLines()->SetText(Text);
        Source->SetCursorPos(Caret);
    }
};

} // namespace

TEST_F(CodeTemplates, AnExactNameIsReplacedByItsLinesIndentedWithTheCaretAtTheMark)
{
    // The caret stands after "ifb", which has two blanks in front of it.
    Start("  ifb", At(5, 0));
    UiDriver::Press("Ctrl+J");
    // The source keeps no trailing blanks, so the empty line stays empty.
    EXPECT_EQ(Text(), "  if  then\n  begin\n\n  end;\n");
    // The mark stood after the two-blank indent and "if ", at column 2 + 3 = 5; it is removed,
    // leaving the double blank.
    EXPECT_EQ(Source->GetCursor(), At(5, 0));
    EXPECT_FALSE(Source->HasSelection());
    EXPECT_EQ(Memo->GetPopupList(), nullptr);
    // One undo takes the whole insertion back.
    UiDriver::Press("Ctrl+Z");
    EXPECT_EQ(Text(), "  ifb\n");
}

TEST_F(CodeTemplates, AnExpansionReachesTheViewsAsOneChange)
{
    Start("  ifb", At(5, 0));
    TNoticeCounter counter;
    const TNotifierProc proc = TNotifierProc::Bind<&TNoticeCounter::Changed>(&counter);
    // Added just before the key press and removed right after it, so only the notices caused by
    // Ctrl+J are counted.
    Source->AddNotifier(false, proc);
    UiDriver::Press("Ctrl+J");
    Source->RemoveNotifier(proc);
    EXPECT_EQ(Text(), "  if  then\n  begin\n\n  end;\n");
    EXPECT_EQ(counter.Count, 1) << "the word's selection and the insertion are one update";
}

TEST_F(CodeTemplates, TheMarkOnALaterLineAndNoMarkAtAllPlaceTheCaret)
{
    Add("loop", "loop", {"loop", "  |", "end loop;"});
    Add("nul", "null", {"null;"});
    Start(" loop", At(5, 0));
    UiDriver::Press("Ctrl+J");
    // Every line gets the word's one-blank indent. The mark's line is left empty, since trailing
    // blanks are dropped.
    EXPECT_EQ(Text(), " loop\n\n end loop;\n");
    EXPECT_EQ(Source->GetCursor(), At(3, 1));
    Start("nul", At(3, 0));
    UiDriver::Press("Ctrl+J");
    EXPECT_EQ(Text(), "null;\n");
    // With no mark, the caret goes to the start of the insertion.
    EXPECT_EQ(Source->GetCursor(), At(0, 0));
}

TEST_F(CodeTemplates, TwoMatchesAreListedAndEscLeavesTheTextWithoutSelection)
{
    Start("if", At(2, 0));
    UiDriver::Press("Ctrl+J");
    TDCPopupListBox* list = Memo->GetPopupList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsOpen());
    ASSERT_EQ(list->GetCount(), 2);
    // Each row shows the description, then the name between tildes after a bar.
    EXPECT_EQ(list->GetItems()->Get(0), "if block|~ifb~");
    EXPECT_EQ(list->GetItems()->Get(1), "if else|~ife~");
    EXPECT_EQ(GetFocus(), Memo->GetHandle());
    UiDriver::Press("Esc");
    EXPECT_FALSE(list->IsOpen());
    // Esc leaves the word as typed, and it does not stay selected.
    EXPECT_EQ(Text(), "if\n");
    EXPECT_FALSE(Source->HasSelection());

    Start("if", At(2, 0));
    UiDriver::Press("Ctrl+J");
    // Down moves to the second row, "if else", and Enter inserts it.
    UiDriver::Press("Down Enter");
    EXPECT_EQ(Text(), "if  then\nelse\nend if;\n");
}

TEST_F(CodeTemplates, NoneDoesNothingAndACaretInsideAWordListsEveryTemplate)
{
    // The "None" set: Ctrl+J changes nothing and opens no list.
    Source->SetTemplatesType("None");
    Start("ifb", At(3, 0));
    UiDriver::Press("Ctrl+J");
    EXPECT_EQ(Text(), "ifb\n");
    EXPECT_EQ(Memo->GetPopupList(), nullptr);

    Source->SetTemplatesType("Custom");
    Add("ifb", "if block", {"if | then"});
    Add("proc", "procedure", {"procedure |;"});
    // The caret at column 1 is inside "ifb", so instead of a match the list offers every template.
    Start("ifb", At(1, 0));
    UiDriver::Press("Ctrl+J");
    ASSERT_NE(Memo->GetPopupList(), nullptr);
    EXPECT_EQ(Memo->GetPopupList()->GetCount(), Source->GetCodeTemplates()->GetCount());
    // Nothing is selected while the list is open, and Esc then leaves the text as it was.
    EXPECT_FALSE(Source->HasSelection());
    UiDriver::Press("Esc");
    EXPECT_EQ(Text(), "ifb\n");
}

TEST_F(CodeTemplates, TheTemplateInsertEventMayChangeTheLines)
{
    int context = 0;
    Memo->OnTemplateInsert = TTemplateInsertEvent::BindFunction<&UpperFirstLine>(&context);
    Start("ifb", At(3, 0));
    UiDriver::Press("Ctrl+J");
    // The event's upper-case first line is what gets inserted; the other lines stay as the
    // template has them.
    EXPECT_EQ(Text(), "IF  THEN\nbegin\n\nend;\n");
    EXPECT_EQ(Source->GetCursor(), At(3, 0));
}

// A template insert event that throws: the insertion's update is closed as
// the failure passes, so the views go on following the text, and the
// failure reaches the error box of the key that started it.
TEST_F(CodeTemplates, AFailingInsertEventClosesTheUpdate)
{
    int context = 0;
    Memo->OnTemplateInsert = TTemplateInsertEvent::BindFunction<&FailingInsert>(&context);
    Start("ifb", At(3, 0));
    // Answers each message box with mrOk and records its text.
    UiDriver::TMessageAnswer boxes(mrOk);
    UiDriver::Press("Ctrl+J");
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{"The template failed"});
    // The update opened for the insertion is closed again, even though the event threw.
    EXPECT_EQ(Source->GetUpdateCount(), 0);
    Memo->OnTemplateInsert = {};
    UiDriver::Type("x");
    // Typing after the failure leaves only "x" on the line, with the caret at 1: "ifb" is gone,
    // and the views follow the edit.
    EXPECT_EQ(Text(), "x\n");
    EXPECT_EQ(Source->GetCursor(), At(1, 0));
}

// Ctrl+J in an editor near the bottom-right corner of the second monitor:
// the list that would stand out past both edges below the caret is moved
// inside that monitor.
TEST_F(CodeTemplates, AListNearTheSecondMonitorsCornerMovesInsideIt)
{
    // The second monitor stands to the right of the 1920-wide first one, whose work area is
    // shorter than its screen.
    const TRect second{1920, 0, 3200, 1024};
    SetMonitorLayout({TMonitorLayout{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, TMonitorLayout{second, second}});
    // Its destructor puts the single monitor back, even when an assertion ends the test early.
    const struct TOneMonitorAgain {
        ~TOneMonitorAgain() { SetMonitorLayout({}); }
    } oneMonitorAgain;
    // The form starts 320 pixels left of the second monitor's right edge and 60 above its bottom,
    // so it reaches past that bottom.
    Form->SetBounds(second.Right - 320, second.Bottom - 60, 320, 340);
    UiDriver::Pump();
    // Thirty blanks and then "if": the word starts at column 30, and the list is placed for that
    // column.
    Start(std::string(30, ' ') + "if", At(32, 0));
    UiDriver::Press("Ctrl+J");
    TDCPopupListBox* list = Memo->GetPopupList();
    ASSERT_NE(list, nullptr);
    TRect bounds;
    GetWindowRect(list->GetHandle(), bounds);
    const TPoint caret = Memo->ClientToScreen(Memo->TextToClient(At(30, 0)));
    // These two checks show that placing the list below the word would cross both edges, so the
    // bounds checks that follow really test the move.
    EXPECT_GT(caret.X + (bounds.Right - bounds.Left), second.Right) << "the list would stand out on the right";
    EXPECT_GT(caret.Y + Memo->GetLineHeight() + (bounds.Bottom - bounds.Top), second.Bottom)
        << "and at the bottom";
    EXPECT_LE(bounds.Right, second.Right);
    EXPECT_LE(bounds.Bottom, second.Bottom);
    EXPECT_GE(bounds.Left, second.Left);
    EXPECT_GE(bounds.Top, second.Top);
    EXPECT_EQ(GetFocus(), Memo->GetHandle()) << "the editor keeps the focus";
    UiDriver::Press("Esc");
}

TEST_F(CodeTemplates, OddTemplatesAndDocumentsInsertWithoutHarm)
{
    std::vector<std::string> many(10000, "line");
    many[5000] = "li|ne";
    Add("bar", "bar only", {"|"});
    Add("none", "no lines", {});
    Add("many", "ten thousand", many);
    struct Row {
        const char* Text;
        TTextPos Caret;
        const char* Name;
        std::size_t Lines;
        TTextPos Target;
    };
    const Row rows[] = {
        {"", At(0, 0), "", 0, At(0, 0)},
        {"bar", At(3, 0), "bar", 0, At(0, 0)},
        {"none", At(4, 0), "none", 0, At(0, 0)},
        {"many", At(4, 0), "many", 10000, At(2, 5000)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Start(row.Text, row.Caret);
        UiDriver::Press("Ctrl+J");
        // An empty name marks the row with no word; its list is closed, and nothing else is
        // checked for it.
        if (*row.Name == 0) {
            ASSERT_NE(Memo->GetPopupList(), nullptr);
            UiDriver::Press("Esc");
            continue;
        }
        EXPECT_EQ(Memo->GetPopupList(), nullptr);
        // At least as many lines as the template has, with the caret on its mark or at (0,0) when
        // there is none.
        EXPECT_GE(Source->GetLineCount(), Integer(row.Lines));
        EXPECT_EQ(Source->GetCursor(), row.Target);
    }
}

TEST_F(CodeTemplates, AnEditorFreedWithItsTemplateListOpenLeavesNoHook)
{
    Start("if", At(2, 0));
    UiDriver::Press("Ctrl+J");
    ASSERT_NE(Memo->GetPopupList(), nullptr);
    // The editor is freed while its template list is open. The switches of application and the Esc
    // afterwards find no open list.
    delete Memo;
    EXPECT_EQ(TDCPopupListBox::OpenList(), nullptr);
    UiDriver::SwitchApplication(false);
    UiDriver::SwitchApplication(true);
    UiDriver::Press("Esc");
}
