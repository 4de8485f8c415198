// The language dialog on a scratch language folder: each command checked on
// disk and, after the caller's save, in "Languages.ini"; names refused before
// anything is written; nothing lost when a file does not read.
#include "language_dialogs_fixture.h"

#include "hostapp/standin_client.h"

#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/ui_driver.h"

#include "editor/syntax_scheme.h"
#include "host/library_globals.h"
#include "platform/classes/application.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/canvas.h"
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "platform/classes/list_box.h"
#include "platform/classes/menus.h"
#include "platform/classes/speed_button.h"
#include "platform/classes/text_measure.h"
#include "platform/system/window_dc.h"
#include "server/dialog_entry_points.h"
#include "server/input_forms.h"
#include "server/language_dialog.h"
#include "server/scheme_routines.h"
#include "textsource/code_templates.h"

#include <deque>
#include <functional>
#include <memory>

namespace {

using UiDriver::Find;

// Fixture that owns one language form per test and gives the tests helpers to build languages on
// disk, open the form, read its state and answer its modal dialogs.
class LanguageDialog : public LanguageDialogsFixture {
protected:
    // Created by Open and replaced on each call, so a test that reopens the form resets it first.
    std::unique_ptr<TLanguageForm> Form;

    void TearDown() override
    {
        // The form is destroyed before the base teardown because Setup handed it a pointer to the
        // fixture's Manager, which must outlive it.
        Form.reset();
        LanguageDialogsFixture::TearDown();
    }

    // A language with a scheme naming itself SchemeName, and templates.
    void MakeLanguage(const std::string& Name, bool WithTemplates, const std::string& SchemeName = "")
    {
        // The scheme's stored name defaults to the language name; passing SchemeName lets a test
        // make the two differ, as the rename test does.
        std::unique_ptr<TSyntaxScheme> scheme = NewSyntaxScheme();
        scheme->SetName(SchemeName.empty() ? Name : SchemeName);
        scheme->SaveToFile(PathOf(Name + ".syn"));
        if (WithTemplates) {
            // One template named "if" is written, so a test that removes a template from the
            // editor can expect a count of zero afterwards.
            TMemoCodeTemplates templates(nullptr);
            TMemoCodeTemplate* t = templates.Add();
            t->SetName("if");
            t->GetCode()->SetText("if | then");
            templates.SaveToFile(PathOf(Name + ".tpl"));
        }
    }
    // The folder is read only where "Languages.ini" exists.
    void Open(const std::string& Extension = "")
    {
        // A Languages.ini that a test has already written is kept as it is, so its associations
        // are read on Refresh.
        if (!Exists("Languages.ini"))
            Write("Languages.ini", "");
        // Refresh reads the folder again, so languages made by MakeLanguage after the fixture was
        // built are listed.
        Manager.Refresh();
        Form.reset(NewObject<TLanguageForm>(nullptr));
        // Extension picks the language selected on opening; an empty or unassociated extension
        // falls back to the first listed language.
        Form->Setup(&Manager, clBlack, clWhite, Extension);
        Form->InitControls();
        Form->Show();
        // Lets the shown form handle its pending messages before the test inspects it.
        UiDriver::Pump();
    }
    // Joins the list's items with commas in list order, for example "Alpha,VHDL"; an empty list
    // gives "".
    std::string Listed() const
    {
        TStrings* items = Find<TListBox>(Form.get(), "LanguagesListBox")->GetItems();
        std::string out;
        for (Integer i = 0; i < items->GetCount(); ++i)
            out += (i ? "," : "") + items->Get(i);
        return out;
    }
    bool Enabled(const char* Name) const
    {
        // Popup entries are menu items rather than controls, so a menu item of that name is tried
        // first and the lookup falls back to a control only when none is found.
        if (auto* item = Find<TMenuItem>(Form.get(), Name))
            return item->GetEnabled();
        return Find<TControl>(Form.get(), Name)->GetEnabled();
    }
    void SelectLanguage(const std::string& Name)
    {
        auto* list = Find<TListBox>(Form.get(), "LanguagesListBox");
        // Selects the item whose text matches Name; UpdateControls then brings the form's other
        // controls in line with the new selection.
        list->SetItemIndex(list->GetItems()->IndexOf(Name));
        Form->UpdateControls();
    }
    static bool Exists(const std::string& Name) { return FileExists(PathOf(Name)); }

    // Answer for the name-entry dialog: it types Text into the edit and presses OK. Text is
    // captured by value because the answer runs after this call has returned.
    static TAnswer Typed(const std::string& Text)
    {
        return [=](TCustomForm& F) {
            Find<TEdit>(&F, "DelimiterEdit")->SetText(Text);
            UiDriver::ClickNamed(F, "OkButton");
        };
    }
    // Answer for a message box: it records the label's caption, or the form's modal text when no
    // "Message" label is found, and then closes the box with Result. It captures this so that it
    // can append to Messages.
    TAnswer Message(TModalResult Result = mrOk)
    {
        return [this, Result](TCustomForm& F) {
            auto* label = Find<TLabel>(&F, "Message");
            Messages.push_back(label ? label->GetCaption() : F.GetModalText());
            F.SetModalResult(Result);
        };
    }
};

} // namespace

// "vhd" is associated with VHDL, so VHDL is selected on opening; "txt" has no association, so the
// first listed language, Alpha, is selected.
TEST_F(LanguageDialog, OpensOnTheCallersLanguageElseTheFirst)
{
    MakeLanguage("Alpha", false);
    MakeLanguage("VHDL", false);
    Write("Languages.ini", "[FileAssociations]\r\nvhd=VHDL\r\nvhdl=VHDL\r\n");
    Open("vhd");
    EXPECT_EQ(Form->GetCaption(), " Language Setup");
    EXPECT_EQ(Listed(), "Alpha,VHDL");
    EXPECT_EQ(Form->GetSelectedLanguage(), "VHDL");
    // Both extensions of the selected language are shown comma-joined, in the order they appear in
    // the ini.
    EXPECT_EQ(Find<TEdit>(Form.get(), "AssociationsEdit")->GetText(), "vhd,vhdl");
    Form.reset();
    Open("txt");
    EXPECT_EQ(Form->GetSelectedLanguage(), "Alpha");
    EXPECT_EQ(Find<TEdit>(Form.get(), "AssociationsEdit")->GetText(), "");
}

TEST_F(LanguageDialog, NewWritesTheSchemeAndNamesAreCheckedFirst)
{
    Open();
    // With no language listed there is nothing to remove, but New stays available.
    EXPECT_FALSE(Enabled("RemovePopup")) << "an empty folder";
    EXPECT_TRUE(Enabled("NewPopup"));
    Answers = {Typed("My Lang")};
    Form->NewLanguage();
    EXPECT_TRUE(Exists("My Lang.syn")) << "blanks are allowed";
    EXPECT_EQ(Form->GetSelectedLanguage(), "My Lang");
    EXPECT_TRUE(Enabled("RemovePopup"));
    // Each name holds one character the dialog refuses. "\x01" "b" is written as two literals so
    // that the b is not read as part of the hex escape. The control character is refused even
    // though the message does not list it.
    for (const char* bad : {"a|b", "a.b", "a*", "a=b", "[x]", "a;b", "a\x01" "b"}) {
        SCOPED_TRACE(bad);
        Messages.clear();
        Answers = {Typed(bad), Message()};
        Form->NewLanguage();
        // Exactly one message means the name was refused before any overwrite question or any
        // write.
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0], "Language names cannot contain any of the following characters:\r"
                               ". \\ / : * ? \" > < | = [ ] ; ");
    }
    EXPECT_EQ(Listed(), "My Lang");
    // The folder holds only Languages.ini and "My Lang.syn": no file was made for any refused
    // name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 2) << "nothing but the scheme";
}

// The manager trims every name it looks up, so each command stores the name
// trimmed; kept as typed, the language could not be found again.
TEST_F(LanguageDialog, NamesAreStoredTrimmed)
{
    MakeLanguage("VHDL", true);
    Open();
    // Each row runs one command with VHDL selected and checks that the trimmed name is listed,
    // selected and found by the manager.
    const struct {
        const char* Case;
        void (TLanguageForm::*Command)();
        const char* Typed;
        std::string Stored;
        const char* Listed;
    } rows[] = {
        {"new", &TLanguageForm::NewLanguage, "  Spaced  ", "Spaced", "VHDL,Spaced"},
        {"duplicate", &TLanguageForm::DuplicateLanguage, "\tCopied ", "Copied", "VHDL,Spaced,Copied"},
        {"rename", &TLanguageForm::RenameLanguage, " Renamed\t", "Renamed", "Renamed,Spaced,Copied"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Case);
        SelectLanguage("VHDL");
        Answers = {Typed(r.Typed)};
        (Form.get()->*r.Command)();
        EXPECT_EQ(Listed(), r.Listed);
        EXPECT_EQ(Form->GetSelectedLanguage(), r.Stored);
        // Looking up the trimmed name must find the file, which it could not do if the name had
        // been stored as typed.
        EXPECT_EQ(Manager.SyntaxFileOf(r.Stored), PathOf(r.Stored + ".syn"));
        EXPECT_TRUE(Exists(r.Stored + ".syn"));
    }
    // None of the three commands raised a message box.
    EXPECT_TRUE(Messages.empty());
}

// The menu button shows an arrow glyph before its caption, drawn over the
// button face where the glyph is transparent; the form is laid out clean.
TEST_F(LanguageDialog, TheMenuButtonShowsItsArrowAndTheFormIsLaidOut)
{
    MakeLanguage("VHDL", false);
    Open();
    auto* button = Find<TSpeedButton>(Form.get(), "MenuButton");
    TBitmap* glyph = button->GetGlyph();
    ASSERT_FALSE(glyph->GetEmpty());
    // The glyph is 7 by 4 pixels: its top-left corner and its tip at (3,3) are black, and its
    // bottom-left corner is not.
    EXPECT_EQ(glyph->GetWidth(), 7);
    EXPECT_EQ(glyph->GetHeight(), 4);
    EXPECT_EQ(glyph->GetCanvas()->GetPixel(0, 0), clBlack);
    EXPECT_EQ(glyph->GetCanvas()->GetPixel(3, 3), clBlack) << "the tip";
    EXPECT_NE(glyph->GetCanvas()->GetPixel(0, 3), clBlack) << "the transparent corner";
    const TRect place = button->GlyphRect();
    EXPECT_EQ(place.Width(), 7);
    // The caption's measured width must fit between the glyph's right edge and the button's width.
    EXPECT_LE(place.Right + MeasureText(button->GetFont(), "Menu", 0, true).cx, button->GetWidth());
    UiDriver::CheckLayout(*Form);
    std::string error;
    // Saves a picture of the form; on failure, error holds the reason, which is printed with the
    // failed check.
    EXPECT_TRUE(SaveWindowPng(Form->GetHandle(), "language_dialog.png", error)) << error;
}

TEST_F(LanguageDialog, NewOverAnExistingLanguageAsksFirst)
{
    MakeLanguage("VHDL", true);
    Open();
    // "vhdl" matches the existing VHDL ignoring letter case, so the overwrite question is asked;
    // answering No leaves VHDL's files in place.
    Answers = {Typed("vhdl"), Message(mrNo)};
    Form->NewLanguage();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages.back(), "Language vhdl already exists, do you wish to overwrite it?");
    EXPECT_TRUE(Exists("VHDL.tpl")) << "No keeps it";
    Answers = {Typed("vhdl"), Message(mrYes)};
    // Answering Yes replaces the old language: its template file is deleted and only the new
    // lower-case name is listed.
    Form->NewLanguage();
    EXPECT_EQ(Listed(), "vhdl");
    EXPECT_TRUE(Exists("vhdl.syn"));
    EXPECT_FALSE(Exists("VHDL.tpl"));
}

TEST_F(LanguageDialog, RemoveDeletesTheFilesAndSelectsTheNeighbour)
{
    MakeLanguage("A", true);
    MakeLanguage("B", false);
    Open();
    EXPECT_EQ(Listed(), "A,B");
    SelectLanguage("B");
    // Removing asks for confirmation once; answering Yes deletes the scheme file and moves the
    // selection to the remaining language A.
    Answers = {Message(mrYes)};
    Form->RemoveLanguage();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages.back(), "Are you sure you want to delete language B");
    EXPECT_FALSE(Exists("B.syn"));
    EXPECT_EQ(Form->GetSelectedLanguage(), "A");
    Answers = {Message(mrYes)};
    // Removing the last language deletes both of its files and disables every command that needs a
    // selection; Rename stays enabled.
    Form->RemoveLanguage();
    EXPECT_FALSE(Exists("A.syn"));
    EXPECT_FALSE(Exists("A.tpl"));
    for (const char* name : {"LanguagesListBox", "AssociationsButton", "RemovePopup", "DuplicatePopup",
                             "SyntaxPopup", "TemplatePopup", "AssociationsPopup"})
        EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_TRUE(Enabled("RenamePopup"));
}

TEST_F(LanguageDialog, DuplicateCopiesTheSchemeAndTemplatesButNotTheAssociations)
{
    MakeLanguage("VHDL", true);
    MakeLanguage("Plain", false);
    Write("Languages.ini", "[FileAssociations]\r\nvhd=VHDL\r\n");
    Open("vhd");
    // Duplicate offers "Copy of" followed by the selected language's name, and the test accepts
    // that name unchanged.
    Answers = {[](TCustomForm& F) {
        EXPECT_EQ(Find<TEdit>(&F, "DelimiterEdit")->GetText(), "Copy of VHDL");
        UiDriver::ClickNamed(F, "OkButton");
    }};
    Form->DuplicateLanguage();
    EXPECT_EQ(Form->GetSelectedLanguage(), "Copy of VHDL");
    // The templates are copied byte for byte, while the copied scheme is renamed to its new
    // language.
    EXPECT_EQ(Read("Copy of VHDL.tpl"), Read("VHDL.tpl"));
    TSyntaxScheme copy;
    copy.LoadFromFile(PathOf("Copy of VHDL.syn"));
    EXPECT_EQ(copy.GetName(), "Copy of VHDL");
    SelectLanguage("Plain");
    Answers = {Typed("Plain 2")};
    Form->DuplicateLanguage();
    EXPECT_TRUE(Exists("Plain 2.syn"));
    // Plain has no template file, so its copy gets none either.
    EXPECT_FALSE(Exists("Plain 2.tpl")) << "no templates to copy";
    // Associations are written to the ini only by the caller's Save, so the file is read after it.
    Manager.Save();
    const std::string ini = Read("Languages.ini");
    EXPECT_NE(ini.find("vhd=VHDL"), std::string::npos);
    EXPECT_EQ(ini.find("=Copy of VHDL"), std::string::npos) << "associations stay with the original";
}

TEST_F(LanguageDialog, DuplicateReadsTheSourceBeforeTouchingTheTarget)
{
    MakeLanguage("Target", true);
    // This scheme does not load, while Target is an existing language that an overwrite would
    // delete.
    Write("Broken.syn", "not component text\r\n");
    Open();
    SelectLanguage("Broken");
    // Only two answers are queued, so the source failed to load before any overwrite question was
    // asked.
    Answers = {Typed("Target"), Message()};
    Form->DuplicateLanguage();
    EXPECT_EQ(Messages.size(), 1u) << "the loader's one message";
    EXPECT_TRUE(Exists("Target.syn")) << "the target was not deleted";
    EXPECT_TRUE(Exists("Target.tpl"));
    EXPECT_EQ(Listed(), "Broken,Target");

    // The same name in other letter case copies nothing onto itself.
    MakeLanguage("Keep", true);
    Form.reset();
    Open();
    SelectLanguage("Keep");
    const std::string before = Read("Keep.syn");
    // "KEEP" equals "Keep" ignoring case; no overwrite question is asked and the scheme stays
    // byte-identical.
    Answers = {Typed("KEEP")};
    Form->DuplicateLanguage();
    EXPECT_EQ(Read("Keep.syn"), before);
    EXPECT_TRUE(Exists("Keep.tpl"));
}

TEST_F(LanguageDialog, RenameMovesTheSelectedLanguageWhateverItsSchemeSays)
{
    MakeLanguage("Old", true, "Stored Name");
    Open();
    SelectLanguage("Old");
    Answers = {[](TCustomForm& F) {
        // The proposed name comes from the selected language, not from the "Stored Name" written
        // inside its scheme.
        EXPECT_EQ(Find<TEdit>(&F, "DelimiterEdit")->GetText(), "Old") << "the language, not its scheme's name";
        Find<TEdit>(&F, "DelimiterEdit")->SetText("New");
        UiDriver::ClickNamed(F, "OkButton");
    }};
    Form->RenameLanguage();
    EXPECT_FALSE(Exists("Old.syn"));
    EXPECT_TRUE(Exists("New.tpl"));
    TSyntaxScheme renamed;
    renamed.LoadFromFile(PathOf("New.syn"));
    // After the move, the scheme's stored name is rewritten to the new language name.
    EXPECT_EQ(renamed.GetName(), "New");
    EXPECT_EQ(Form->GetSelectedLanguage(), "New");

    const std::string before = Read("New.syn");
    // Only the name-entry answer is queued, so a case-only rename asks nothing and leaves the file
    // unchanged.
    Answers = {Typed("NEW")};
    Form->RenameLanguage();
    EXPECT_EQ(Listed(), "New") << "a change of letter case alone renames nothing";
    EXPECT_EQ(Read("New.syn"), before);
}

TEST_F(LanguageDialog, ARenameTheFolderRefusesChangesNothing)
{
    MakeLanguage("Old", true);
    // Other.tpl exists without Other.syn, so Other is not a language and no overwrite question
    // comes before the failure.
    Write("Other.tpl", "stray"); // a file the rename may not replace
    Open();
    SelectLanguage("Old");
    const std::string scheme = Read("Old.syn");
    // The only message expected is the failure report; the scheme, the templates and the stray
    // file must all be left as they were.
    Answers = {Typed("Other"), Message()};
    Form->RenameLanguage();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], "Unable to rename language Old to Other.");
    EXPECT_EQ(Read("Old.syn"), scheme);
    EXPECT_TRUE(Exists("Old.tpl"));
    EXPECT_EQ(Read("Other.tpl"), "stray");
    EXPECT_EQ(Form->GetSelectedLanguage(), "Old");
}

// The language a rename replaces is gone only once the rename has moved
// both files: when the folder refuses, the replaced language keeps its
// files, its listing and its associations.
TEST_F(LanguageDialog, ARefusedRenameOverAnotherLanguageKeepsThatLanguage)
{
    MakeLanguage("Old", true);
    MakeLanguage("Other", false);
    Write("Languages.ini", "[FileAssociations]\r\noth=Other\r\n");
    Open();
    // Other was read without templates, so this file makes the template move fail after the
    // overwrite question has been answered Yes.
    Write("Other.tpl", "stray"); // written after the folder was read: no file of the language
    SelectLanguage("Old");
    const std::string oldScheme = Read("Old.syn"), otherScheme = Read("Other.syn");
    // The answers are the name, Yes to the overwrite question, and OK on the failure report.
    Answers = {Typed("Other"), Message(mrYes), Message()};
    Form->RenameLanguage();
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1], "Unable to rename language Old to Other.");
    EXPECT_EQ(Read("Other.syn"), otherScheme);
    EXPECT_EQ(Read("Old.syn"), oldScheme);
    EXPECT_TRUE(Exists("Old.tpl"));
    EXPECT_EQ(Read("Other.tpl"), "stray");
    EXPECT_EQ(Listed(), "Old,Other");
    EXPECT_EQ(Manager.LanguageOfExtension("oth"), "Other");
    EXPECT_EQ(Manager.SyntaxFileOf("Other"), PathOf("Other.syn"));
    // Five entries remain: Languages.ini, Old.syn, Old.tpl, Other.syn and Other.tpl, so no renamed
    // or moved-aside file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 5) << "nothing left aside";

    // The same rename once the stray file is gone replaces the language.
    std::filesystem::remove(PathOf("Other.tpl"));
    Answers = {Typed("Other"), Message(mrYes)};
    Form->RenameLanguage();
    // Only the overwrite question was added to the two earlier messages, so this rename succeeded
    // without a failure report.
    EXPECT_EQ(Messages.size(), 3u);
    EXPECT_EQ(Listed(), "Other");
    EXPECT_TRUE(Exists("Other.tpl"));
    EXPECT_FALSE(Exists("Old.syn"));
    // The replaced language's association is dropped along with the language.
    EXPECT_EQ(Manager.LanguageOfExtension("oth"), "");
    // Three entries remain: Languages.ini, Other.syn and Other.tpl.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 3) << "nothing left aside";
}

TEST_F(LanguageDialog, TypedAssociationsOpenTheDialogAndAreKeptForTheSave)
{
    MakeLanguage("VHDL", false);
    MakeLanguage("Other", false);
    Write("Languages.ini", "[FileAssociations]\r\nvhd=Other\r\n");
    Open();
    SelectLanguage("VHDL");
    // "vhdl" repeats "VHDL" ignoring case, so the associations dialog opens with only the first
    // two entries.
    Find<TEdit>(Form.get(), "AssociationsEdit")->SetText("vhd,VHDL,vhdl");
    Answers = {[](TCustomForm& F) {
        EXPECT_EQ(Find<TListBox>(&F, "AssociationsListBox")->GetItems()->GetCommaText(), "vhd,VHDL");
        UiDriver::ClickNamed(F, "OkButton");
    }};
    Form->EditAssociations();
    EXPECT_EQ(Find<TEdit>(Form.get(), "AssociationsEdit")->GetText(), "vhd,VHDL");
    // An extension belongs to one language, so assigning "vhd" to VHDL takes it away from Other.
    EXPECT_EQ(Manager.LanguageOfExtension("vhd"), "VHDL") << "moved from the other language";
    Manager.Save();
    const std::string ini = Read("Languages.ini");
    EXPECT_NE(ini.find("vhd=VHDL"), std::string::npos);
    EXPECT_EQ(ini.find("=Other"), std::string::npos);

    // The '=' makes this extension invalid: after OK in the associations dialog, one message is
    // shown and the previous mapping stands.
    Find<TEdit>(Form.get(), "AssociationsEdit")->SetText("a=b");
    Answers = {[](TCustomForm& F) { UiDriver::ClickNamed(F, "OkButton"); }, Message()};
    Form->EditAssociations();
    EXPECT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Manager.LanguageOfExtension("vhd"), "VHDL") << "nothing changed";
}

TEST_F(LanguageDialog, TemplatesAreEditedAndSavedOnOk)
{
    MakeLanguage("VHDL", true);
    Open();
    Answers = {[](TCustomForm& F) {
        EXPECT_EQ(F.GetCaption(), "VHDL Code Templates Editor");
        // Removes the only template before OK, so the saved file holds none.
        UiDriver::ClickNamed(F, "RemoveButton");
        UiDriver::ClickNamed(F, "OkButton");
    }};
    Form->EditTemplates();
    TMemoCodeTemplates saved(nullptr);
    saved.LoadFromFile(PathOf("VHDL.tpl"));
    EXPECT_EQ(saved.GetCount(), 0);

    // A file that does not read is reported with its line and kept: no
    // editor opens on an empty list that OK would write over it.
    const struct {
        std::string Bytes;
        const char* Error;
    } unreadable[] = {
        {"garbage", "OBJECT expected on line 1"},
        {std::string("\0object TDCNamedItems\r\nend\r\n", 28), "Null character in text on line 1"},
    };
    for (const auto& file : unreadable) {
        SCOPED_TRACE(file.Error);
        Write("VHDL.tpl", file.Bytes);
        Messages.clear();
        Answers = {Message()};
        Form->EditTemplates();
        ASSERT_EQ(Messages.size(), 1u) << "one message, no editor";
        EXPECT_NE(Messages[0].find(file.Error), std::string::npos) << Messages[0];
        // The unreadable file is left byte-identical because no editor was opened that could write
        // an empty list over it.
        EXPECT_EQ(Read("VHDL.tpl"), file.Bytes);
    }
}

namespace {

// Stands in for the scheme editor: renames the first block, confirming as
// told.
bool EditorConfirms = false;
// Changes the first block on every call, so the returned flag alone decides whether the dialog
// writes the scheme.
bool RenameFirstBlock(TComponent*, TColor, TColor, TSyntaxScheme& Scheme)
{
    Scheme.GetSyntaxBlocks()->GetItem(0)->Name = "Edited";
    return EditorConfirms;
}

} // namespace

TEST_F(LanguageDialog, SyntaxSavesTheSchemeOnlyWhenTheEditorConfirms)
{
    MakeLanguage("VHDL", false);
    Open();
    // Keeps the hook this replaces so that it can be put back afterwards and later tests see the
    // usual editor.
    const TShowSyntaxSchemeEditor previous = InstallSyntaxSchemeEditor(&RenameFirstBlock);
    const std::string before = Read("VHDL.syn");
    EditorConfirms = false;
    Form->EditSyntax();
    // The unconfirmed edit leaves the file byte-identical.
    EXPECT_EQ(Read("VHDL.syn"), before);
    EditorConfirms = true;
    Form->EditSyntax();
    InstallSyntaxSchemeEditor(previous);
    TSyntaxScheme saved;
    saved.LoadFromFile(PathOf("VHDL.syn"));
    EXPECT_EQ(saved.GetSyntaxBlocks()->GetItem(0)->Name, "Edited");
    // Editing the scheme keeps the current selection.
    EXPECT_EQ(Form->GetSelectedLanguage(), "VHDL");

    // A scheme that does not load produces one loader message, and the editor hook is never
    // reached, so the file is not rewritten.
    Write("VHDL.syn", "truncated");
    Answers = {Message()};
    EditorConfirms = true;
    InstallSyntaxSchemeEditor(&RenameFirstBlock);
    Form->EditSyntax();
    InstallSyntaxSchemeEditor(previous);
    EXPECT_EQ(Messages.size(), 1u) << "the loader's one message; no editor";
    EXPECT_EQ(Read("VHDL.syn"), "truncated");
}
