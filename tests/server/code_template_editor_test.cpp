// The code-template editor driven headless: the list and its buttons, adding
// in name order with the overwrite question, renaming in place, removing,
// the preview storing typed code, and the whole dialog through its entry.
#include "hostapp/standin_client.h"

#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/ui_driver.h"

#include "editor/dc_memo.h"
#include "host/library_globals.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/edit.h"
#include "platform/classes/header_control.h"
#include "platform/classes/string_grid.h"
#include "platform/system/focus.h"
#include "platform/system/window_dc.h"
#include "server/code_template_editor.h"
#include "server/input_forms.h"
#include "textsource/search_dialog_startup.h"
#include "textsource/code_templates.h"
#include "textsource/memo_source.h"
#include "textsource/source_strings.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using UiDriver::Find;
using TAnswer = std::function<void(TCustomForm&)>;

// Finds the centre of a rectangle by integer halving, so Left 10 and Right 21 give x 15 and a
// click lands inside the cell.
TPoint Middle(const TRect& R)
{
    return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
}

// Tests fill Templates with AddTemplate before Open, which hands the collection to a new form and
// fills its controls from it. Names reads the collection and Rows reads the grid, so a test can
// check both.
struct CodeTemplateEditor : testing::Test {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    // Owned here, not by the form: the editor works on this collection through a pointer, so
    // additions, renames and removals show in Names directly.
    TMemoCodeTemplates Templates{nullptr};
    std::unique_ptr<TCodeTemplateEditorForm> Form;
    // The modal forms the commands open, answered in turn.
    std::deque<TAnswer> Answers;
    std::vector<std::string> Asked;
    // Hands each modal form the commands open to the front answer of the queue. An empty queue
    // fails the test and names the form's class, so a question the test did not expect cannot pass
    // unnoticed. The answer is copied before pop_front so it stays alive while it runs.
    UiDriver::TModalAnswer Modal{[this](TCustomForm& F) {
        Asked.push_back(F.ClassName());
        ASSERT_FALSE(Answers.empty()) << "unexpected " << F.ClassName();
        const TAnswer answer = Answers.front();
        Answers.pop_front();
        answer(F);
    }};

    // The client goes in before the forms are registered, and TearDown undoes the three steps in
    // reverse order.
    void SetUp() override
    {
        SetClient(Client.Get());
        RegisterInputForms();
        RegisterCodeTemplateEditorForm();
    }
    void TearDown() override
    {
        // The form is destroyed first, while its class and the input forms are still registered.
        Form.reset();
        UnregisterCodeTemplateEditorForm();
        UnregisterInputForms();
        SetClient(nullptr);
    }

    // Appends at the end in call order, so tests add names in the order they expect to read back.
    // Code defaults to empty.
    void AddTemplate(const std::string& Name, const std::string& Description, const std::string& Code = "")
    {
        TMemoCodeTemplate* t = Templates.Add();
        t->SetName(Name);
        t->SetDescription(Description);
        t->GetCode()->SetText(Code);
    }
    // Templates and colours are set before InitControls, and Pump runs the pending messages so the
    // shown form is settled before a test reads it.
    void Open()
    {
        Form.reset(NewObject<TCodeTemplateEditorForm>(nullptr));
        Form->SetTemplates(&Templates);
        Form->SetColors(clNavy, clWhite);
        Form->InitControls();
        Form->Show();
        UiDriver::Pump();
    }
    // Returns the names in collection order, whatever the grid shows.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (Integer i = 0; i < Templates.GetCount(); ++i)
            out.push_back(Templates.GetItem(i)->GetName());
        return out;
    }
    // Reads each grid row as "name|description". An empty grid still has one blank row, which
    // reads "|".
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> out;
        auto* grid = Find<TStringGrid>(Form.get(), "CodeStringGrid");
        for (int r = 0; r < grid->GetRowCount(); ++r)
            out.push_back(grid->GetCell(0, r) + "|" + grid->GetCell(1, r));
        return out;
    }
    // The selected grid row, counted from zero.
    int Row() const { return Find<TStringGrid>(Form.get(), "CodeStringGrid")->GetRow(); }
    std::string Preview() const { return Find<TDCMemo>(Form.get(), "TemplateView")->GetLines()->GetText(); }

    // Answers the name-and-description form with the two texts.
    static TAnswer Named(const std::string& Name, const std::string& Description)
    {
        // Reuses the dual-line input form: LeftDelimiterEdit takes the name and RightDelimiterEdit
        // the description. The check expects the name edit to be empty exactly when the caption is
        // "New Code Template", so adding opens blank and editing opens filled.
        return [=](TCustomForm& F) {
            EXPECT_EQ(Find<TEdit>(&F, "LeftDelimiterEdit")->GetText().empty(), F.GetCaption() == "New Code Template");
            Find<TEdit>(&F, "LeftDelimiterEdit")->SetText(Name);
            Find<TEdit>(&F, "RightDelimiterEdit")->SetText(Description);
            UiDriver::ClickNamed(F, "OkButton");
        };
    }
    // Stores the question text into *Text for the test to compare, then closes the form with mrYes
    // or mrNo.
    static TAnswer Confirm(bool Yes, std::string* Text)
    {
        return [=](TCustomForm& F) {
            *Text = F.GetModalText();
            F.SetModalResult(Yes ? mrYes : mrNo);
        };
    }
};

} // namespace

TEST_F(CodeTemplateEditor, ListsTheTemplatesAndShowsTheFirstOnesCode)
{
    AddTemplate("begin", "block", "begin\r\n  |\r\nend");
    AddTemplate("if", "condition", "if | then");
    Open();
    // The client area has a fixed size of 531 by 431.
    EXPECT_EQ(Form->GetClientWidth(), 531);
    EXPECT_EQ(Form->GetClientHeight(), 431);
    // The rows follow AddTemplate order, and the first row is selected, so its code is in the
    // preview.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"begin|block", "if|condition"}));
    EXPECT_EQ(Preview(), "begin\r\n  |\r\nend");
    auto* grid = Find<TStringGrid>(Form.get(), "CodeStringGrid");
    // Each grid row carries its template as the object of column 0; here row 1 holds the second
    // template.
    EXPECT_EQ(grid->GetObject(0, 1), Templates.GetItem(1));
    // Column 0 takes three tenths of the grid width less one, so a 500-wide grid gives 500*3/10-1
    // = 149. Column 1 is the full width less one.
    EXPECT_EQ(grid->GetColWidth(0), grid->GetWidth() * 3 / 10 - 1);
    EXPECT_EQ(grid->GetColWidth(1), grid->GetWidth() - 1);
    auto* header = Find<THeaderControl>(Form.get(), "CodeHeader");
    EXPECT_EQ(header->GetSections()->GetItem(0)->GetText(), "Name");
    EXPECT_EQ(header->GetSections()->GetItem(1)->GetText(), "Type");
    // The header's first section is two wider than column 0, which is 151 in the example above.
    EXPECT_EQ(header->GetSections()->GetItem(0)->GetWidth(), grid->GetColWidth(0) + 2);
    for (const char* name : {"EditButton", "RemoveButton", "TemplateView", "CodeStringGrid"})
        EXPECT_TRUE(Find<TControl>(Form.get(), name)->GetEnabled()) << name;
    UiDriver::CheckLayout(*Form);
    std::string error;
    // Saves a picture of the window, and the error text explains a failed save.
    EXPECT_TRUE(SaveWindowPng(Form->GetHandle(), "code_template_editor.png", error)) << error;
}

TEST_F(CodeTemplateEditor, AnEmptyCollectionDisablesTheListAndItsCommands)
{
    Open();
    // An empty collection still shows one blank row.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"|"}));
    for (const char* name : {"EditButton", "RemoveButton", "TemplateView", "CodeStringGrid"})
        EXPECT_FALSE(Find<TControl>(Form.get(), name)->GetEnabled()) << name;
    // Add stays enabled, because it is the only way to fill an empty list.
    EXPECT_TRUE(Find<TControl>(Form.get(), "AddButton")->GetEnabled());
}

TEST_F(CodeTemplateEditor, AddingInsertsInNaturalNameOrder)
{
    AddTemplate("item1", "one");
    AddTemplate("item10", "ten");
    Open();
    // "item2" lands between "item1" and "item10" because digits compare as numbers (2 < 10). Plain
    // character order would put it last, since '1' sorts before '2'.
    Answers = {Named("item2", "two")};
    Form->AddTemplate();
    EXPECT_EQ(Names(), (std::vector<std::string>{"item1", "item2", "item10"}));
    // The new template is selected at its sorted row, and the focus moves to the preview so its
    // code can be typed.
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Preview(), "") << "the new template's empty code";
    EXPECT_EQ(GetFocus(), Find<TDCMemo>(Form.get(), "TemplateView")->GetHandle());
    // Cancel on the name form ends the command; no overwrite question may follow, since nothing
    // else is queued.
    Answers = {[](TCustomForm& F) { UiDriver::ClickNamed(F, "CancelButton"); }};
    Form->AddTemplate();
    EXPECT_EQ(Names().size(), 3u) << "Cancel adds nothing";
}

TEST_F(CodeTemplateEditor, ANameInOtherCaseAsksAndOnYesReplacesInOrder)
{
    AddTemplate("Alpha", "a");
    AddTemplate("Beta", "b");
    AddTemplate("gamma", "g");
    Open();
    std::string question;
    // "GAMMA" clashes with "gamma" although the case differs, so the overwrite question follows
    // the name form and is answered No.
    Answers = {Named("GAMMA", "new"), Confirm(false, &question)};
    Form->AddTemplate();
    EXPECT_EQ(question, "Code template GAMMA already exists, do you wish to overwrite it?");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha", "Beta", "gamma"})) << "No keeps everything";
    // On Yes, "ALPHA" replaces "Alpha" at index 0 and takes both the new name and the new
    // description.
    Answers = {Named("ALPHA", "new"), Confirm(true, &question)};
    Form->AddTemplate();
    EXPECT_EQ(Names(), (std::vector<std::string>{"ALPHA", "Beta", "gamma"}));
    EXPECT_EQ(Templates.GetItem(0)->GetDescription(), "new");
}

TEST_F(CodeTemplateEditor, RenamingKeepsThePlaceAndFollowsTheTemplateWhenAnOtherGoes)
{
    AddTemplate("a", "1", "code of a");
    AddTemplate("m", "2", "code of m");
    AddTemplate("z", "3", "code of z");
    Open();
    // Row 1 is "m". Renamed to "zz" it stays at index 1 although "zz" sorts after "z", so editing
    // does not re-sort.
    Form->SelectGridRow(1);
    Answers = {Named("zz", "renamed")};
    Form->EditTemplate();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "zz", "z"})) << "kept its place";

    // Renaming "z" (row 2) to "A" removes "a" before it: "z" is still the
    // one renamed, now at row 1.
    Form->SelectGridRow(2);
    std::string question;
    // "A" clashes with "a" in another case, so the question comes. Yes removes "a", and the
    // renamed template moves up to index 1.
    Answers = {Named("A", "was z"), Confirm(true, &question)};
    Form->EditTemplate();
    EXPECT_EQ(Names(), (std::vector<std::string>{"zz", "A"}));
    EXPECT_EQ(Templates.GetItem(1)->GetDescription(), "was z");
    // The code was set without a line break but reads back ending in "\r\n". It is z's code, so
    // the renamed template kept its own code.
    EXPECT_EQ(Templates.GetItem(1)->GetCode()->GetText(), "code of z\r\n");
    // The selection follows the renamed template to its new row.
    EXPECT_EQ(Row(), 1);

    // Only the letter case changes: no question.
    Answers = {Named("a", "was z")};
    // No Confirm is queued, so a question here would fail the test in Modal.
    Form->EditTemplate();
    EXPECT_EQ(Names(), (std::vector<std::string>{"zz", "a"}));
}

TEST_F(CodeTemplateEditor, RemovingSelectsTheSameRowOrTheNewLast)
{
    AddTemplate("a", "1", "A");
    AddTemplate("b", "2", "B");
    AddTemplate("c", "3", "C");
    Open();
    // Removing the last of three rows selects the new last row, 1, and previews its code.
    Form->SelectGridRow(2);
    Form->RemoveTemplate();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Preview(), "B");
    // Removing row 0 keeps the selection on row 0, which now holds "b".
    Form->SelectGridRow(0);
    Form->RemoveTemplate();
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(Preview(), "B");
    // Removing the only template empties the collection, clears the preview and disables it.
    Form->RemoveTemplate();
    EXPECT_EQ(Templates.GetCount(), 0);
    EXPECT_EQ(Preview(), "");
    EXPECT_FALSE(Find<TControl>(Form.get(), "TemplateView")->GetEnabled());
    Form->RemoveTemplate(); // nothing selected: nothing happens
    EXPECT_EQ(Templates.GetCount(), 0);
}

TEST_F(CodeTemplateEditor, SelectingARowShowsItsCodeAndTypedCodeIsStoredWhenThePreviewIsLeft)
{
    AddTemplate("a", "1", "first");
    AddTemplate("b", "2", "second");
    Open();
    auto* grid = Find<TStringGrid>(Form.get(), "CodeStringGrid");
    auto* view = Find<TDCMemo>(Form.get(), "TemplateView");
    // A real click on the middle of row 1's first cell selects the row and previews its code.
    UiDriver::Click(grid, Middle(grid->CellRect(0, 1)));
    EXPECT_EQ(Preview(), "second");
    view->SetFocus(); // the editor's own mouse handling is not what this tests
    UiDriver::Pump();
    // Ctrl+End puts the caret after the last character, so the typed "!" is appended.
    UiDriver::Press("Ctrl+End");
    UiDriver::Type("!");
    EXPECT_EQ(Preview(), "second!");
    EXPECT_EQ(Templates.GetItem(1)->GetCode()->GetText(), "second\r\n") << "not before the preview is left";
    // Clicking row 0 leaves the preview, which stores the typed code into template 1 before row
    // 0's code is shown.
    UiDriver::Click(grid, Middle(grid->CellRect(0, 0)));
    EXPECT_EQ(Templates.GetItem(1)->GetCode()->GetText(), "second!\r\n");
    EXPECT_EQ(Preview(), "first");
}

TEST_F(CodeTemplateEditor, TheEntryCaptionsTheFormAndTypedCodeSurvivesOk)
{
    AddTemplate("loop", "for loop", "for");
    // Drives the dialog through its entry point, so this answer runs inside the modal loop: it
    // types into the preview and clicks OK.
    Answers = {[](TCustomForm& F) {
        // The caption is built from the language name passed to the entry point.
        EXPECT_EQ(F.GetCaption(), "VHDL Code Templates Editor");
        Find<TDCMemo>(&F, "TemplateView")->SetFocus();
        UiDriver::Pump();
        UiDriver::Press("Ctrl+End");
        UiDriver::Type(" i");
        UiDriver::ClickNamed(F, "OkButton");
    }};
    // With a syntax file name that does not exist, the editor still opens and the call returns
    // true on OK.
    EXPECT_TRUE(ShowCodeTemplateEditor(nullptr, clBlack, clWhite, Templates, "VHDL", "missing.syn"));
    // OK keeps the typed code, which reads back with a trailing "\r\n".
    EXPECT_EQ(Templates.GetItem(0)->GetCode()->GetText(), "for i\r\n");
    Answers = {[](TCustomForm& F) { UiDriver::ClickNamed(F, "CancelButton"); }};
    // Cancel makes the entry point return false.
    EXPECT_FALSE(ShowCodeTemplateEditor(nullptr, clBlack, clWhite, Templates, "VHDL", ""));
}

TEST_F(CodeTemplateEditor, CtrlFInThePreviewOpensTheComponentsFindDialog)
{
    // Installs the search dialogs for the length of the test and uninstalls them on every exit,
    // including a failed ASSERT.
    struct TInstalled {
        TInstalled() { InstallSearchDialogs(); }
        ~TInstalled() { UninstallSearchDialogs(); }
    } installed;
    AddTemplate("loop", "for loop", "for i in");
    Open();
    Find<TDCMemo>(Form.get(), "TemplateView")->SetFocus();
    UiDriver::Pump();
    std::string caption;
    Answers = {[&](TCustomForm& F) {
        caption = F.GetCaption();
        // The find dialog's cancel button is named CancelBut.
        UiDriver::ClickNamed(F, "CancelBut");
    }};
    UiDriver::Press("Ctrl+F");
    EXPECT_EQ(caption, "Find Text");
    // The queue is empty, so the key press opened exactly the one modal form that was expected.
    EXPECT_TRUE(Answers.empty());
}

// The row is judged against the rows shown before the move: one below them
// becomes the last shown, one above them too unless it is on the first
// screenful, which scrolls to the top.
TEST_F(CodeTemplateEditor, SelectingARowScrollsItIntoViewByTheRowsShownBefore)
{
    // Adds forty names, t100 to t139, all the same length, so natural and plain order agree and
    // row i holds t(100+i).
    for (int i = 0; i < 40; ++i)
        AddTemplate("t" + std::to_string(100 + i), "d");
    Open();
    auto* grid = Find<TStringGrid>(Form.get(), "CodeStringGrid");
    ASSERT_EQ(grid->GetRowCount(), 40);
    // The bounds keep the steps apart. With visible 10, rows 35, 26, 12, 1, 39 and 40 give top
    // rows 26, 26, 3, 0, 30 and 30.
    const int visible = grid->VisibleRowCount();
    ASSERT_GT(visible, 2);
    ASSERT_LT(visible, 15);
    struct Step {
        int Row;
        int TopRow;
    };
    const Step steps[] = {
        {35, 35 - visible + 1}, // below
        {35 - visible + 1, 35 - visible + 1}, // shown: nothing scrolls
        {visible + 2, 3},       // above, past the first screenful
        {1, 0},                 // on the first screenful
        {39, 40 - visible},
        {40, 40 - visible},     // outside the grid: nothing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Row);
        Form->SelectGridRow(step.Row);
        // Row 40 lies outside the grid, so the selection stays on row 39.
        EXPECT_EQ(grid->GetRow(), std::min(step.Row, 39));
        EXPECT_EQ(grid->GetTopRow(), step.TopRow);
    }
}
