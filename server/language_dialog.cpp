/*
 * Runs the language dialog: a list of the manager's languages, with a popup menu and keys to add,
 * remove, duplicate and rename a language and to edit its syntax scheme, code templates and file
 * associations. RunLanguageDialog creates the form, Setup hands it the manager and colours, and
 * InitControls fills the list and selects the language of the given extension. Every action reads
 * the selected row through GetSelectedLanguage, changes things through the manager, and then
 * refreshes with FillLanguageList, Select and UpdateControls. Scheme and template files are read
 * through LoadScheme and LoadTemplates, which report their own failures, so callers just stop.
 */
#include "server/language_dialog.h"

#include "editor/syntax_scheme.h"
#include "host/client_message_form.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/button.h"
#include "platform/classes/canvas.h"
#include "platform/classes/edit.h"
#include "platform/classes/exception.h"
#include "platform/classes/list_box.h"
#include "platform/classes/menus.h"
#include "platform/classes/path_text.h"
#include "platform/classes/speed_button.h"
#include "platform/classes/string_list.h"
#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"
#include "platform/system/files.h"
#include "platform/system/virtual_keys.h"
#include "server/associations_dialog.h"
#include "server/code_template_editor.h"
#include "server/dialog_entry_points.h"
#include "server/input_forms.h"
#include "server/language_manager.h"
#include "server/replaced_language.h"
#include "server/scheme_routines.h"
#include "server/text_source.h"
#include "textsource/code_templates.h"
#include "textsource/search_controls.h"

#include <memory>

namespace {

// Format fills %s with the name, both in MayReplace and in RenameLanguage.
constexpr const char* ReplaceQuestion = "Language %s already exists, do you wish to overwrite it?";

// The scheme of a language's file: "Unable to find" when it is missing, and
// one message when it does not read (the loader reports what it read).
bool LoadScheme(TSyntaxScheme& Scheme, const std::string& File)
{
    // An empty file name takes the same path as a missing file.
    if (File.empty() || !FileExists(File)) {
        ShowErrorMessage("Unable to find " + FileNameText(File));
        return false;
    }
    try {
        Scheme.LoadFromFile(File);
        return true;
    } catch (const EFOpenError& Error) {
        ShowErrorMessage(Error.GetMessage());
    } catch (const Exception&) {
        // The scheme loader has shown its message.
    }
    return false;
}

// Any Exception while loading is shown, and the answer is false.
bool LoadTemplates(TMemoCodeTemplates& Templates, const std::string& File)
{
    try {
        Templates.LoadFromFile(File);
        return true;
    } catch (const Exception& Error) {
        ShowErrorMessage(Error.GetMessage());
        return false;
    }
}

// The menu button's glyph: a small arrow pointing down at the menu it
// opens. The bottom-left pixel is the glyph's transparent colour.
void DrawMenuArrow(TBitmap& Glyph)
{
    // Each row shrinks by one pixel from each side: row 0 covers x 0 to 6 and row 3 only x 3, so
    // the bottom-left pixel (0,3) keeps the olive fill.
    constexpr int Width = 7, Height = 4;
    Glyph.SetSize(Width, Height);
    TCanvas* canvas = Glyph.GetCanvas();
    canvas->GetBrush()->SetColor(clOlive);
    canvas->FillRect(TRect{0, 0, Width, Height});
    for (int row = 0; row < Height; ++row)
        for (int x = row; x < Width - row; ++x)
            canvas->SetPixel(x, row, clBlack);
}

// Removes the files a failed copy wrote, so no half copy is left.
struct TWrittenFiles {
    std::vector<std::string> Files;
    // Set only after every file is written; an exception that leaves the scope before then deletes
    // the files listed so far.
    bool Kept = false;
    ~TWrittenFiles()
    {
        if (!Kept)
            for (const std::string& f : Files)
                DeleteFile(f);
    }
};

} // namespace

bool IsValidNewLanguageName(std::string_view Name)
{
    // Adds to IsValidLanguageName a refusal of any of these characters anywhere in the name.
    return IsValidLanguageName(Name) && Name.find_first_of(".\\/:*?\"><|") == std::string_view::npos;
}

std::string BuildLanguageNameMessage()
{
    // The \r breaks the message onto a second line.
    return "Language names cannot contain any of the following characters:\r. \\ / : * ? \" > < | = [ ] ; ";
}

BEGIN_METHODS(TLanguageForm)
    METHOD(TNotifyEvent, NewPopupClick),
    METHOD(TNotifyEvent, RemovePopupClick),
    METHOD(TNotifyEvent, DuplicatePopupClick),
    METHOD(TNotifyEvent, RenamePopupClick),
    METHOD(TNotifyEvent, SyntaxPopupClick),
    METHOD(TNotifyEvent, TemplatePopupClick),
    METHOD(TNotifyEvent, AssociationsPopupClick),
    METHOD(TNotifyEvent, AssociationsButtonClick),
    METHOD(TNotifyEvent, MenuButtonClick),
    METHOD(TNotifyEvent, LanguagesListBoxClick),
    METHOD(TNotifyEvent, LanguagesListBoxDblClick),
END_METHODS

void TLanguageForm::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    LanguagesListBox = FindDialogControl<TListBox>(*this, "LanguagesListBox");
    AssociationsEdit = FindDialogControl<TEdit>(*this, "AssociationsEdit");
    AssociationsButton = FindDialogControl<TButton>(*this, "AssociationsButton");
    // Bound here rather than in the method table above, which lists only TNotifyEvent handlers.
    LanguagesListBox->OnKeyDown = TKeyEvent::Bind<&TLanguageForm::LanguagesListBoxKeyDown>(this);
    LanguagesListBox->OnMouseDown = TMouseEvent::Bind<&TLanguageForm::LanguagesListBoxMouseDown>(this);
    TBitmap arrow;
    DrawMenuArrow(arrow);
    FindDialogControl<TSpeedButton>(*this, "MenuButton")->SetGlyph(&arrow);
}

// Must come before InitControls, which reads Manager.
void TLanguageForm::Setup(TLanguageManager* AManager, TColor AFontColor, TColor ABackColor,
                          const std::string& AExtension)
{
    Manager = AManager;
    FontColor = AFontColor;
    BackColor = ABackColor;
    Extension = AExtension;
}

TMenuItem* TLanguageForm::Item(const char* Name) const
{
    // The const_cast is there only because the lookup takes a non-const form; nothing is changed.
    return FindDialogControl<TMenuItem>(const_cast<TLanguageForm&>(*this), Name);
}

void TLanguageForm::FillLanguageList()
{
    TStrings* items = LanguagesListBox->GetItems();
    // The refill is bracketed so the list updates once, and the items follow the manager's index
    // order; callers reselect afterwards with Select.
    items->BeginUpdate();
    items->Clear();
    for (Integer i = 0; i < Manager->GetLanguageCount(); ++i)
        items->Add(Manager->GetLanguages(i)->Name);
    items->EndUpdate();
}

std::string TLanguageForm::GetSelectedLanguage() const
{
    const int index = LanguagesListBox->GetItemIndex();
    // No selection gives an empty string, which every action takes as nothing to do.
    return index < 0 ? std::string() : LanguagesListBox->GetItems()->Get(index);
}

void TLanguageForm::Select(std::string_view Name)
{
    TStrings* items = LanguagesListBox->GetItems();
    int found = -1;
    // Takes the first exact, case-sensitive match. A name that is not listed sets -1 and clears
    // the selection.
    for (Integer i = 0; i < items->GetCount() && found < 0; ++i)
        if (items->Get(i) == Name)
            found = i;
    LanguagesListBox->SetItemIndex(found);
}

void TLanguageForm::UpdateControls()
{
    // The actions that need a selected language follow whether the list has any entry; New and
    // Rename are not switched here.
    const bool filled = LanguagesListBox->GetCount() > 0;
    LanguagesListBox->SetEnabled(filled);
    for (const char* name : {"DuplicatePopup", "RemovePopup", "SyntaxPopup", "TemplatePopup", "AssociationsPopup"})
        Item(name)->SetEnabled(filled);
    AssociationsButton->SetEnabled(filled);
    ShowAssociations();
}

void TLanguageForm::ShowAssociations()
{
    // Cleared first, so that no selection leaves no stale extensions showing.
    AssociationsEdit->SetText(std::string());
    const std::string language = GetSelectedLanguage();
    AssociationsEdit->SetEnabled(!language.empty());
    if (language.empty())
        return;
    TStringList extensions;
    Manager->GetAssociations(language, &extensions);
    AssociationsEdit->SetText(extensions.GetCommaText());
}

void TLanguageForm::InitControls()
{
    FillLanguageList();
    Select(Manager->LanguageOfExtension(Extension));
    // When no language claims the extension, the first one is selected so the actions have a
    // target.
    if (LanguagesListBox->GetItemIndex() < 0 && LanguagesListBox->GetCount() > 0)
        LanguagesListBox->SetItemIndex(0);
    UpdateControls();
}

// The manager trims every name it looks up, so a name is stored trimmed too:
// "  A  " stored as typed could never be found again.
bool TLanguageForm::AskName(const char* Caption, std::string& Name)
{
    if (!ShowSingleLineDialog(this, Caption, "Name :", Name))
        return false;
    Name = Trim(Name);
    if (IsValidNewLanguageName(Name))
        return true;
    ShowErrorMessage(BuildLanguageNameMessage());
    return false;
}

bool TLanguageForm::MayReplace(const std::string& Name)
{
    // An existing language is deleted only after the user agrees; if the user declines, the answer
    // is false and the caller stops.
    if (!Manager->LanguageExists(Name))
        return true;
    if (!ConfirmMessage(Format(ReplaceQuestion, {Name})))
        return false;
    Manager->DeleteLanguage(Name);
    return true;
}

void TLanguageForm::NewLanguage()
{
    std::string name;
    // UpdateControls below runs whether or not a language was made.
    if (AskName("New Language Name", name) && MayReplace(name)) {
        std::unique_ptr<TSyntaxScheme> scheme = NewSyntaxScheme();
        scheme->SetName(name);
        const std::string path = Manager->SyntaxFileName(name);
        // The scheme file is written before the manager learns of the language, so the listed
        // language already has its file.
        scheme->SaveToFile(path);
        Manager->AddLanguage(name);
        Manager->SetSyntaxFile(name, path);
        FillLanguageList();
        Select(name);
    }
    UpdateControls();
}

void TLanguageForm::RemoveLanguage()
{
    const std::string name = GetSelectedLanguage();
    if (name.empty() || !ConfirmMessage("Are you sure you want to delete language " + name))
        return;
    const int row = LanguagesListBox->GetItemIndex();
    Manager->DeleteLanguage(name);
    FillLanguageList();
    const int count = LanguagesListBox->GetCount();
    // Deleting row 4 of 5 leaves 4 rows and selects row 3; an emptied list selects nothing.
    LanguagesListBox->SetItemIndex(count == 0 ? -1 : std::min(row, count - 1));
    UpdateControls();
}

// Everything is read and checked before an existing language of the new
// name goes, and the copy is listed only once both its files are written.
void TLanguageForm::DuplicateLanguage()
{
    const std::string source = GetSelectedLanguage();
    std::string name = "Copy of " + source;
    // AnsiSameText ignores case, so a name that differs from the source only in letter case counts
    // as the same name, and nothing is copied.
    if (source.empty() || !AskName("New Language Name", name) || AnsiSameText(name, source)) {
        UpdateControls();
        return;
    }
    TSyntaxScheme scheme;
    // A read failure returns without UpdateControls, since the loader has already shown its
    // message.
    if (!LoadScheme(scheme, Manager->SyntaxFileOf(source)))
        return;
    const std::string templateFile = Manager->TemplateFileOf(source);
    // A language with no template file is copied without one.
    const bool hasTemplates = !templateFile.empty() && FileExists(templateFile);
    TMemoCodeTemplates templates(nullptr);
    if (hasTemplates && !LoadTemplates(templates, templateFile))
        return;
    if (!MayReplace(name)) {
        UpdateControls();
        return;
    }
    TWrittenFiles written;
    scheme.SetName(name);
    const std::string schemePath = Manager->SyntaxFileName(name);
    // If the template save that follows throws, TWrittenFiles removes this scheme file, because
    // Kept is still false.
    scheme.SaveToFile(schemePath);
    written.Files.push_back(schemePath);
    const std::string templatePath = Manager->TemplateFileName(name);
    if (hasTemplates) {
        templates.SaveToFile(templatePath);
        written.Files.push_back(templatePath);
    }
    written.Kept = true;
    Manager->AddLanguage(name);
    Manager->SetSyntaxFile(name, schemePath);
    if (hasTemplates)
        Manager->SetTemplateFile(name, templatePath);
    FillLanguageList();
    Select(name);
    UpdateControls();
}

// The selected language is renamed (whatever name its scheme stores), and
// its scheme is saved under the new name only when both files moved.
void TLanguageForm::RenameLanguage()
{
    const std::string old = GetSelectedLanguage();
    if (old.empty())
        return;
    TSyntaxScheme scheme;
    // The scheme is loaded before asking for a name, so a language whose scheme does not read is
    // never renamed.
    if (!LoadScheme(scheme, Manager->SyntaxFileOf(old)))
        return;
    std::string name = old;
    // A change of letter case alone counts as the same name and ends with nothing changed.
    if (!AskName("Edit Language Name", name) || AnsiSameText(name, old) ||
        (Manager->LanguageExists(name) && !ConfirmMessage(Format(ReplaceQuestion, {name})))) {
        UpdateControls();
        return;
    }
    bool renamed = false;
    {
        // A language of the new name goes only with a rename that succeeded.
        TReplacedLanguage replaced(*Manager, name);
        // The rename runs only if SetAside succeeds, and Discard only after both, so in any other
        // case the set-aside language is left to TReplacedLanguage when the block ends.
        renamed = replaced.SetAside() && Manager->RenameLanguage(old, name);
        if (renamed)
            replaced.Discard();
    }
    if (renamed) {
        scheme.SetName(name);
        // The scheme is saved to the file the manager now holds for the new name, with its stored
        // name updated to match.
        scheme.SaveToFile(Manager->SyntaxFileOf(name));
    } else {
        ShowErrorMessage("Unable to rename language " + old + " to " + name + ".");
        // Falling back to the old name keeps that language selected after the refill.
        name = old;
    }
    FillLanguageList();
    Select(name);
    UpdateControls();
}

void TLanguageForm::EditSyntax()
{
    const std::string language = GetSelectedLanguage();
    const std::string file = Manager->SyntaxFileOf(language);
    TSyntaxScheme scheme;
    if (language.empty() || !LoadScheme(scheme, file))
        return;
    if (ShowSyntaxSchemeEditor(this, FontColor, BackColor, scheme)) {
        // On OK the scheme goes back to the same file. The list is then refilled and the scheme's
        // own name selected; if that name is not a listed language, nothing ends up selected.
        scheme.SaveToFile(file);
        FillLanguageList();
        Select(scheme.GetName());
    }
    UpdateControls();
}

void TLanguageForm::EditTemplates()
{
    const std::string language = GetSelectedLanguage();
    if (language.empty())
        return;
    std::string file = Manager->TemplateFileOf(language);
    TMemoCodeTemplates templates(nullptr);
    if (!file.empty() && FileExists(file)) {
        if (!LoadTemplates(templates, file))
            return;
    } else {
        // With no template file yet, the editor starts from an empty set, and on OK this new file
        // is written and recorded for the language.
        file = Manager->TemplateFileName(language);
    }
    if (ShowCodeTemplateEditor(this, FontColor, BackColor, templates, language, Manager->SyntaxFileOf(language))) {
        templates.SaveToFile(file);
        Manager->SetTemplateFile(language, file);
    }
    UpdateControls();
}

// What was typed into the edit counts; an extension the language list
// cannot hold is refused before anything changes.
void TLanguageForm::EditAssociations()
{
    const std::string language = GetSelectedLanguage();
    if (language.empty())
        return;
    TStringList extensions;
    // Starts from what is typed in the edit, split at commas.
    extensions.SetCommaText(AssociationsEdit->GetText());
    if (!ShowAssociationsDialog(this, extensions))
        return;
    // Every extension is checked before the old associations are removed, so a refusal changes
    // nothing.
    for (Integer i = 0; i < extensions.GetCount(); ++i)
        if (!IsValidAssociation(extensions.Get(i))) {
            ShowErrorMessage(BuildAssociationMessage());
            return;
        }
    Manager->RemoveAssociations(language);
    for (Integer i = 0; i < extensions.GetCount(); ++i)
        Manager->SetAssociation(extensions.Get(i), language);
    ShowAssociations();
}

void TLanguageForm::NewPopupClick(TObject*)
{
    NewLanguage();
}

void TLanguageForm::RemovePopupClick(TObject*)
{
    RemoveLanguage();
}

void TLanguageForm::DuplicatePopupClick(TObject*)
{
    DuplicateLanguage();
}

void TLanguageForm::RenamePopupClick(TObject*)
{
    RenameLanguage();
}

void TLanguageForm::SyntaxPopupClick(TObject*)
{
    EditSyntax();
}

void TLanguageForm::TemplatePopupClick(TObject*)
{
    EditTemplates();
}

void TLanguageForm::AssociationsPopupClick(TObject*)
{
    EditAssociations();
}

void TLanguageForm::AssociationsButtonClick(TObject*)
{
    EditAssociations();
}

void TLanguageForm::MenuButtonClick(TObject*)
{
    const TControl* chain[] = {this, FindDialogControl<TControl>(*this, "LanguagesTab"),
                               FindDialogControl<TControl>(*this, "AssociationsGroup"),
                               FindDialogControl<TControl>(*this, "MenuButton")};
    int x = 0;
    int y = 0;
    // Sums the Left and Top of the form, tab, group and button to place the menu. It then drops
    // the menu by the button's height plus 25 more.
    for (const TControl* c : chain) {
        x += c->GetLeft();
        y += c->GetTop();
    }
    FindDialogControl<TPopupMenu>(*this, "PopupMenu")->Popup(x, y + chain[3]->GetHeight() + 25);
}

void TLanguageForm::LanguagesListBoxClick(TObject*)
{
    UpdateControls();
}

void TLanguageForm::LanguagesListBoxDblClick(TObject*)
{
    // A double-click edits only while the menu item is enabled, that is, while the list has
    // languages.
    if (Item("SyntaxPopup")->GetEnabled())
        EditSyntax();
}

void TLanguageForm::LanguagesListBoxKeyDown(TObject*, Word& Key, TShiftState)
{
    // Insert adds a language even in an empty list; Enter and Delete act only while their menu
    // items are enabled.
    if (Key == VK_RETURN && Item("SyntaxPopup")->GetEnabled())
        EditSyntax();
    else if (Key == VK_INSERT)
        NewLanguage();
    else if (Key == VK_DELETE && Item("RemovePopup")->GetEnabled())
        RemoveLanguage();
}

void TLanguageForm::LanguagesListBoxMouseDown(TObject*, TMouseButton Button, TShiftState, int, int Y)
{
    if (Button != mbRight)
        return;
    // With items 16 high, a click at Y 40 with top index 3 lands on row 5. A row past the end
    // leaves the selection as it was.
    const int row = Y / LanguagesListBox->GetItemHeight() + LanguagesListBox->GetTopIndex();
    if (row < LanguagesListBox->GetCount())
        LanguagesListBox->SetItemIndex(row);
    UpdateControls();
}

bool RunLanguageDialog(TTextSource* Source, TColor FontColor, TColor BackColor, TLanguageManager& Manager,
                       const std::string& Extension)
{
    // The form is created with Source as its owner and freed by the unique_ptr after ShowModal;
    // the answer is true only for mrOk.
    const std::unique_ptr<TLanguageForm> form(NewObject<TLanguageForm>(Source));
    form->Setup(&Manager, FontColor, BackColor, Extension);
    form->InitControls();
    return form->ShowModal() == mrOk;
}
