// The editor window's commands: the one-step forwards to the text source
// and the control, undo and redo under the wait cursor, the two setting
// toggles, the go-to-line, find and replace dialogs, and the language and
// syntax-scheme dialogs with the scheme reloaded afterwards.
#include "tests/server/error_boxes.h"
#include "tests/server/text_window_fixture.h"
#include "tests/support/ui/ui_driver.h"

#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "host/text_editor_commands.h"
#include "platform/classes/edit.h"
#include "platform/classes/font.h"
#include "platform/system/cursor.h"
#include "server/dialog_entry_points.h"
#include "server/editor_preferences.h"
#include "server/language_manager.h"
#include "server/parameter_commands.h"
#include "server/search_forms.h"
#include "server/text_view.h"
#include "textsource/code_templates.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TCommand = void (TTextWindow::*)();

// Adds two helpers to the window fixture: SetText replaces the source's whole text with the given
// lines, and CaretPos reads the caret back from the source.
struct TextWindowCommands : TextWindowFixture {
    void SetText(const Lines& Text)
    {
        // Clearing first keeps the text of an earlier case from staying under the new lines; an
        // empty Lines therefore leaves the source with no lines at all.
        Source()->GetLines()->Clear();
        for (const std::string& line : Text)
            Source()->GetLines()->Add(line);
    }
    TTextPos CaretPos() const { return Source()->GetCursor(); }
};

// Each case loads its text, places the caret, runs its steps on the window in order, then compares
// the text and caret. For example, "word right" from column 0 of "one two" stops at column 4, the
// start of "two" past the blank, and "line end" from column 1 stops at 7, just after the seventh
// character.
TEST_F(TextWindowCommands, OneStepCommandsReachTheTextSource)
{
    // Positions are zero-based. Steps holds member-function pointers that are called in the order
    // listed, so a two-step case such as select-then-delete depends on that order.
    struct TCase {
        const char* Name;
        std::vector<TCommand> Steps;
        Lines Before;
        TTextPos From;
        Lines After;
        TTextPos To;
    };
    // The helper takes the column first and then the line, in the same order as TTextPos, so each
    // table entry reads as (column, line).
    const auto at = [](Integer Column, Integer Line) { return TTextPos{TDisplayColumn(Column), Line}; };
    // Traced cases: "backspace" at column 1 of "abc" removes the 'a' and moves the caret to 0.
    // "delete char" at column 1 removes the 'b' and the caret stays. "select all, delete" leaves
    // no lines at all and puts the caret at (0, 0).
    const TCase cases[] = {
        {"end of text", {&TTextWindow::CursorToDocumentEnd}, {"ab", "cde"}, at(0, 0), {"ab", "cde"}, at(3, 1)},
        {"text end is the same", {&TTextWindow::CursorToTextEnd}, {"ab", "cde"}, at(0, 0), {"ab", "cde"}, at(3, 1)},
        {"start of text", {&TTextWindow::CursorToDocumentStart}, {"ab", "cde"}, at(2, 1), {"ab", "cde"}, at(0, 0)},
        {"word right", {&TTextWindow::CursorWordRight}, {"one two"}, at(0, 0), {"one two"}, at(4, 0)},
        {"line end", {&TTextWindow::CursorToLineEnd}, {"one two"}, at(1, 0), {"one two"}, at(7, 0)},
        {"word left", {&TTextWindow::CursorWordLeft}, {"one two"}, at(5, 0), {"one two"}, at(4, 0)},
        {"delete line", {&TTextWindow::DeleteLine}, {"a", "b", "c"}, at(0, 1), {"a", "c"}, at(0, 1)},
        {"upper-case word", {&TTextWindow::UpperCaseWord}, {"abc def"}, at(0, 0), {"ABC def"}, at(0, 0)},
        {"select all, delete", {&TTextWindow::SelectAll, &TTextWindow::DeleteSelection}, {"ab", "cd"}, at(1, 1),
         {}, at(0, 0)},
        {"select word, lower-case block", {&TTextWindow::SelectWord, &TTextWindow::LowerCaseBlock}, {"ABC DEF"},
         at(1, 0), {"abc DEF"}, at(3, 0)},
        {"delete char", {&TTextWindow::DeleteChar}, {"abc"}, at(1, 0), {"ac"}, at(1, 0)},
        {"backspace", {&TTextWindow::Backspace}, {"abc"}, at(1, 0), {"bc"}, at(0, 0)},
    };
    for (const TCase& c : cases) {
        // Names the case in any failure message, since every case runs in the same test.
        SCOPED_TRACE(c.Name);
        SetText(c.Before);
        Source()->SetCursorPos(c.From);
        // The pointer-to-member call needs a raw pointer, because the unique_ptr holding the
        // window does not support ->*.
        for (const TCommand step : c.Steps)
            (Window.get()->*step)();
        EXPECT_EQ(Text(), c.After);
        EXPECT_EQ(CaretPos().Line, c.To.Line);
        // The raw column values are compared, through Value.
        EXPECT_EQ(CaretPos().Column.Value, c.To.Column.Value);
    }
}

TEST_F(TextWindowCommands, ScrollCommandsReachTheControl)
{
    // The window gets its size before the text arrives, so the view has a visible height to scroll
    // against.
    Window->SetBounds(0, 0, 400, 200);
    Lines text;
    for (int i = 0; i < 100; ++i)
        text.push_back("line " + std::to_string(i));
    SetText(text);
    TTextView* view = Window->GetView();
    Window->ScrollLineDown();
    Window->ScrollLineDown();
    EXPECT_EQ(view->GetTopLine(), 2);
    Window->ScrollLineUp();
    EXPECT_EQ(view->GetTopLine(), 1);
    EXPECT_EQ(CaretPos().Line, 0) << "scrolling leaves the caret";
}

// Sees the cursor whenever the view reports a change.
class TCursorProbeWindow : public TTextWindow {
public:
    using TTextWindow::TTextWindow;
    // Holds one cursor handle for each StateChanged call, in the order the calls arrive; the test
    // clears it before each command.
    std::vector<HCURSOR> Seen;
    // Records the cursor first and then forwards to the base, so the window's own handling of the
    // change still runs.
    void StateChanged(TObject* Sender, TMemoStates Changes) override
    {
        Seen.push_back(::GetCursor()); // the system cursor, not the control property
        TTextWindow::StateChanged(Sender, Changes);
    }
};

// Undo and then Redo each have to show the wait cursor by the time the view reports its first
// change, and the arrow again once the command returns. Undo removes the inserted "d" and Redo
// brings it back, which is why the text ends as "abcd".
TEST_F(TextWindowCommands, UndoAndRedoShowTheWaitCursorWhileTheyRun)
{
    // The probe window is built on the same panel; reset releases the fixture's original window.
    Window.reset(NewObject<TCursorProbeWindow>(nullptr, Panel.get()));
    // The cast is valid because Window was set to a TCursorProbeWindow on the line above.
    auto* probe = static_cast<TCursorProbeWindow*>(Window.get());
    SetText({"abc"});
    // Column 3 is the end of "abc", so the insert appends "d" and gives Undo exactly one step to
    // take back.
    Source()->SetCursorPos(TTextPos{TDisplayColumn(3), 0});
    Source()->InsertText("d");
    // If the insert did not happen, Undo and Redo would have nothing to act on, so the test stops
    // here.
    ASSERT_EQ(Text(), (Lines{"abcd"}));
    for (const TCommand command : {&TTextWindow::Undo, &TTextWindow::Redo}) {
        probe->Seen.clear();
        (Window.get()->*command)();
        ASSERT_FALSE(probe->Seen.empty()) << "the view reported the change";
        // front() is the cursor seen at the first StateChanged inside the command, while the
        // command is still running.
        EXPECT_EQ(probe->Seen.front(), LoadCursor(IDC_WAIT));
        EXPECT_EQ(GetCursor(), LoadCursor(IDC_ARROW));
    }
    EXPECT_EQ(Text(), (Lines{"abcd"}));
}

// Each toggle flips exactly one field of the shared global preferences. The source's overwrite
// mode and the view's own preferences object stay as they were. Toggling both settings a second
// time restores the starting values, which later tests also read.
TEST_F(TextWindowCommands, TheTogglesInvertOneLibraryWideSettingAndNothingElse)
{
    // A reference, not a copy, so every flip is seen here as soon as it happens.
    TTextEditorPreferences& global = GlobalEditorPreferences();
    const bool insert = global.InsertMode;
    const bool indent = global.AutoIndentMode;
    // Snapshots of the source's mode and the view's copy, showing that the toggle does not set
    // them directly.
    const bool overwrite = Source()->GetOverwriteMode();
    const bool viewInsert = Window->GetView()->GetPreferences()->InsertMode;

    Window->ToggleInsertMode();
    EXPECT_EQ(global.InsertMode, !insert);
    EXPECT_EQ(global.AutoIndentMode, indent);
    EXPECT_EQ(Source()->GetOverwriteMode(), overwrite) << "the view follows only the broadcast";
    EXPECT_EQ(Window->GetView()->GetPreferences()->InsertMode, viewInsert);
    Window->ToggleAutoIndent();
    EXPECT_EQ(global.AutoIndentMode, !indent);
    // The second pair of toggles puts the global settings back as they were.
    Window->ToggleInsertMode();
    Window->ToggleAutoIndent();
    EXPECT_EQ(global.InsertMode, insert);
    EXPECT_EQ(global.AutoIndentMode, indent);
}

// The go-to-line dialog answered with the texts of Typed in turn; nullptr
// cancels.
struct TGotoAnswers {
    // The modal handler runs each time a dialog is shown. Calls() counts the showings so far,
    // starting at 1, so Calls()-1 picks this showing's answer. at() throws when the dialog appears
    // more often than there are answers.
    explicit TGotoAnswers(std::vector<const char*> Typed)
        : Typed(std::move(Typed)), Modal([this](TCustomForm& Form) {
              const char* text = this->Typed.at(std::size_t(Modal.Calls() - 1));
              if (!text)
                  return UiDriver::ClickNamed(Form, "Cancel");
              // Types the text into the dialog's line-number edit and confirms with OK.
              UiDriver::Find<TEdit>(&Form, "LineNumberEdit")->SetText(text);
              UiDriver::ClickNamed(Form, "OK");
          })
    {
    }
    // Must stay declared before Modal: members are initialised in declaration order, and the
    // handler reads this vector.
    std::vector<const char*> Typed;
    UiDriver::TModalAnswer Modal;
};

// Registers the search forms after the base set-up and unregisters them before the base tear-down,
// in the reverse order.
struct TextWindowDialogs : TextWindowCommands {
    void SetUp() override
    {
        TextWindowCommands::SetUp();
        RegisterSearchForms();
    }
    void TearDown() override
    {
        UnregisterSearchForms();
        TextWindowCommands::TearDown();
    }
};

TEST_F(TextWindowDialogs, GoToLineAsksAgainUntilTheNumberNamesALine)
{
    struct TCase {
        const char* Name;
        std::vector<const char*> Typed;
        // Shown is how many times the dialog is expected to appear; Line is the expected
        // zero-based caret line.
        int Shown;
        Integer Line;
    };
    const TCase cases[] = {
        {"a line", {"3"}, 1, 2},
        {"beyond the text, then a line", {"50", "2"}, 2, 1},
        {"cancel", {nullptr}, 1, 0},
        {"beyond, then cancel", {"50", nullptr}, 2, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetText({"ab", "cd", "ef"});
        // Column 1 is nonzero, so a jump that reset the column would be caught.
        Source()->SetCursorPos(TTextPos{TDisplayColumn(1), 0});
        // Built before the dialog opens so its handler answers it, and destroyed at the end of
        // each case.
        TGotoAnswers answers(c.Typed);
        Window->GotoLineDialog();
        EXPECT_EQ(answers.Modal.Calls(), c.Shown);
        EXPECT_EQ(CaretPos().Line, c.Line);
        EXPECT_EQ(CaretPos().Column.Value, 1) << "the column is kept";
    }
}

TEST_F(TextWindowDialogs, AGoToRequestWithoutALineOpensTheDialog)
{
    SetText({"ab", "cd", "ef"});
    TGotoAnswers answers({"2"});
    char request[HostParameterBufferSize] = "Other=1";
    Window->GetParameterCommands().GotoLine(request);
    EXPECT_EQ(answers.Modal.Calls(), 1);
    EXPECT_EQ(CaretPos().Line, 1);
}

// The handler records each shown dialog's class and cancels it. Replace shows nothing once the
// source is read-only. A count of 2 means OnCreateDialog fired for each dialog that was shown and
// not for the refused Replace.
TEST_F(TextWindowDialogs, FindAndReplaceShowTheProgramsDialogs)
{
    SetText({"abc"});
    std::vector<std::string> shown;
    UiDriver::TModalAnswer modal([&](TCustomForm& Form) {
        shown.push_back(Form.ClassName());
        UiDriver::ClickNamed(Form, "CancelButton");
    });
    // A local listener whose Created member is bound as the source's OnCreateDialog handler; it
    // only counts the calls.
    struct TOffered : TObject {
        int Count = 0;
        void Created(TObject*, TCustomForm*) { ++Count; }
    } offered;
    Source()->OnCreateDialog = TCreateDialogEvent::Bind<&TOffered::Created>(&offered);
    Window->Find();
    Window->Replace();
    // Set after the first two calls, so only the third call runs against a read-only text.
    Source()->SetReadOnly(true);
    Window->Replace();
    EXPECT_EQ(shown, (std::vector<std::string>{"TSearchDialog", "TReplaceDialog"}))
        << "no replace dialog for a read-only text";
    EXPECT_EQ(offered.Count, 2) << "the source's owner sees each dialog first";
}

// A writable program folder holding the shipped language files.
struct TextWindowLanguages : TextWindowCommands {
    // The test's own copy of the program folder, so that scheme and language files can be written
    // without touching the shipped ones.
    std::filesystem::path Program = std::filesystem::temp_directory_path() / "program_languages";

    // After the base set-up has pointed at the shipped folder, this copies the Languages folder
    // and points the program folder at the copy. The trailing slash is needed because paths are
    // joined to the folder as plain strings.
    void SetUp() override
    {
        TextWindowCommands::SetUp();
        // Removing the folder first drops any scheme or association files that an earlier test
        // edited.
        std::filesystem::remove_all(Program);
        std::filesystem::create_directories(Program / "System");
        std::filesystem::copy(SourceProgramFolder() + "System/Languages", Program / "System" / "Languages");
        SetProgramFolder(Program.string() + "/");
    }
    // Returns the bytes of the copied VHDL.syn, so the tests can tell whether an edit wrote the
    // file.
    std::string SchemeFile() const
    {
        std::string bytes;
        ReadFileBytes((Program / "System" / "Languages" / "VHDL.syn").string(), bytes);
        return bytes;
    }
    // Gives "" when the loaded file has no language.
    std::string SchemeName() const { return Window->GetParser()->GetSyntaxScheme()->GetName(); }
};

// The last call to EditScheme as seen by the tests, plus the answer it should give. This is a
// global because the editor is installed as a plain function pointer, which cannot capture state.
struct TSchemeEdit {
    int Calls = 0;
    std::string NameSeen;
    TColor Font = 0;
    TColor Back = 0;
    bool Confirm = true;
};
TSchemeEdit SchemeEdit;

// Always renames the scheme, even when it answers cancel. That way a cancelled edit that still got
// written would show up as a changed file and a changed name.
bool EditScheme(TComponent*, TColor FontColor, TColor BackColor, TSyntaxScheme& Scheme)
{
    ++SchemeEdit.Calls;
    SchemeEdit.NameSeen = Scheme.GetName();
    SchemeEdit.Font = FontColor;
    SchemeEdit.Back = BackColor;
    Scheme.SetName("Edited");
    return SchemeEdit.Confirm;
}

// A cancelled edit gets the file's scheme and the view's colours but writes nothing. A confirmed
// edit changes the file, and the window reloads the scheme as "Edited".
TEST_F(TextWindowLanguages, TheSchemeEditorWritesTheFileOnOkAndTheWindowReloadsIt)
{
    InstallSyntaxSchemeEditor(&EditScheme);
    // top.vhd is never written, so it opens as an empty new file; its vhd extension still selects
    // the VHDL scheme.
    ASSERT_TRUE(Window->LoadFromFile(PathOf("top.vhd")));
    ASSERT_EQ(SchemeName(), "VHDL");
    const std::string before = SchemeFile();
    TTextView* view = Window->GetView();

    // Clears the record left by earlier use, including Confirm, which defaults back to true.
    SchemeEdit = {};
    SchemeEdit.Confirm = false;
    Window->EditSyntaxScheme();
    EXPECT_EQ(SchemeEdit.Calls, 1);
    EXPECT_EQ(SchemeEdit.NameSeen, "VHDL") << "the editor gets the file's scheme";
    EXPECT_EQ(SchemeEdit.Font, view->GetFont()->GetColor());
    EXPECT_EQ(SchemeEdit.Back, view->GetColor());
    EXPECT_EQ(SchemeFile(), before) << "cancelled: nothing written";
    EXPECT_EQ(SchemeName(), "VHDL");

    SchemeEdit = {};
    Window->EditSyntaxScheme();
    EXPECT_EQ(SchemeEdit.Calls, 1);
    EXPECT_NE(SchemeFile(), before);
    EXPECT_EQ(SchemeName(), "Edited") << "written back and reloaded";
    InstallSyntaxSchemeEditor(nullptr);
}

// With no language for the extension, one message names the cause and the editor is never called.
// With an unreadable scheme file, the loader reports twice, the editor is not called, and the file
// keeps its bytes.
TEST_F(TextWindowLanguages, NoLanguageOrAnUnreadableSchemeEditsNothing)
{
    InstallSyntaxSchemeEditor(&EditScheme);
    SchemeEdit = {};
    ASSERT_TRUE(Window->LoadFromFile(PathOf("notes.xyz")));
    {
        // The block bounds the lifetime of boxes to a single EditSyntaxScheme call.
        TErrorBoxes boxes;
        Window->EditSyntaxScheme();
        EXPECT_EQ(boxes.Texts, (std::vector<std::string>{"No language is associated with xyz files."}));
    }
    EXPECT_EQ(SchemeEdit.Calls, 0);

    // The file is loaded while the scheme file is still valid; the garbage is written only
    // afterwards.
    ASSERT_TRUE(Window->LoadFromFile(PathOf("top.vhd")));
    const std::string garbage = "object TPersHolder\n  garbage <<<";
    std::ofstream(Program / "System" / "Languages" / "VHDL.syn", std::ios::binary) << garbage;
    {
        TErrorBoxes boxes;
        Window->EditSyntaxScheme();
        ASSERT_EQ(boxes.Texts.size(), 2u) << "the loader's report, once for the edit and once for the reload";
        EXPECT_NE(boxes.Texts[0].find("VHDL.syn"), std::string::npos) << boxes.Texts[0];
    }
    EXPECT_EQ(SchemeEdit.Calls, 0);
    EXPECT_EQ(SchemeFile(), garbage) << "the user's file is not replaced by an empty scheme";
    InstallSyntaxSchemeEditor(nullptr);
}

// The last call to AssociateWithVhdl; a global for the same reason as SchemeEdit.
struct TLanguageCall {
    int Calls = 0;
    std::string Extension;
    TColor Font = 0;
    TColor Back = 0;
    const TLanguageManager* Manager = nullptr;
};
TLanguageCall LanguageCall;

// Associates the extension it is given with VHDL and answers Cancel: the
// list is saved all the same.
bool AssociateWithVhdl(TTextSource*, TColor FontColor, TColor BackColor, TLanguageManager& Manager,
                       const std::string& Extension)
{
    // Builds the new count from the previous record, so repeated calls keep counting up.
    LanguageCall = {LanguageCall.Calls + 1, Extension, FontColor, BackColor, &Manager};
    Manager.SetAssociation(Extension, "VHDL");
    return false;
}

// top.hdl has no language at first. The dialog receives "hdl" without the dot, the source's own
// manager and the view's colours. Although it answers false, Languages.ini gains hdl=VHDL, and the
// window takes the VHDL scheme and its templates.
TEST_F(TextWindowLanguages, LanguageSetupSavesTheListAndTheWindowTakesTheNewLanguage)
{
    InstallLanguageDialog(&AssociateWithVhdl);
    LanguageCall = {};
    ASSERT_TRUE(Window->LoadFromFile(PathOf("top.hdl")));
    ASSERT_EQ(SchemeName(), "");

    Window->SetupLanguage();
    // Uninstalled straight after the call, before any expectation can fail.
    InstallLanguageDialog(nullptr);
    EXPECT_EQ(LanguageCall.Calls, 1);
    EXPECT_EQ(LanguageCall.Extension, "hdl");
    EXPECT_EQ(LanguageCall.Manager, Source()->GetLanguageManager());
    EXPECT_EQ(LanguageCall.Font, Window->GetView()->GetFont()->GetColor());
    EXPECT_EQ(LanguageCall.Back, Window->GetView()->GetColor());
    std::string ini;
    ReadFileBytes((Program / "System" / "Languages" / "Languages.ini").string(), ini);
    EXPECT_NE(ini.find("hdl=VHDL"), std::string::npos) << ini;
    EXPECT_EQ(SchemeName(), "VHDL") << "scheme reloaded";
    EXPECT_GT(Source()->GetCodeTemplates()->GetCount(), 0) << "templates reloaded";
}

} // namespace
