// " Language Setup": the languages of the language folder, made, removed,
// duplicated and renamed at once on disk through the language manager, with
// each one's scheme, templates and file associations. The caller saves the
// language list after the dialog closes, whatever it answered.
#pragma once

#include "host/server_dialog.h"
#include "platform/classes/method_table.h"

#include <string>
#include <string_view>

class TButton;
class TEdit;
class TLanguageManager;
class TListBox;
class TMenuItem;
class TPopupMenu;
class TTextSource;

class TLanguageForm : public TServerDialog {
    DECLARE_CLASS(TLanguageForm, TServerDialog)
    DECLARE_METHODS(TLanguageForm)
public:
    using TServerDialog::TServerDialog;
    void AfterConstruction() override;

    void Setup(TLanguageManager* AManager, TColor AFontColor, TColor ABackColor, const std::string& AExtension);
    // The list filled and the caller's language (else the first) selected.
    void InitControls();
    void FillLanguageList();
    // Empty when nothing is selected.
    std::string GetSelectedLanguage() const;
    void UpdateControls();
    void ShowAssociations();

    // The popup menu's commands.
    void NewLanguage();
    void RemoveLanguage();
    void DuplicateLanguage();
    void RenameLanguage();
    void EditSyntax();
    void EditTemplates();
    void EditAssociations();

private:
    void NewPopupClick(TObject* Sender);
    void RemovePopupClick(TObject* Sender);
    void DuplicatePopupClick(TObject* Sender);
    void RenamePopupClick(TObject* Sender);
    void SyntaxPopupClick(TObject* Sender);
    void TemplatePopupClick(TObject* Sender);
    void AssociationsPopupClick(TObject* Sender);
    void AssociationsButtonClick(TObject* Sender);
    void MenuButtonClick(TObject* Sender);
    void LanguagesListBoxClick(TObject* Sender);
    void LanguagesListBoxDblClick(TObject* Sender);
    void LanguagesListBoxKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void LanguagesListBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    void Select(std::string_view Name);
    // Asks for a language name; false on Cancel or when the name is refused.
    bool AskName(const char* Caption, std::string& Name);
    // Asks before an existing language of that name goes; false to keep it.
    bool MayReplace(const std::string& Name);
    TMenuItem* Item(const char* Name) const;

    TLanguageManager* Manager = nullptr;
    TColor FontColor = clWindowText;
    TColor BackColor = clWindow;
    std::string Extension;
    TListBox* LanguagesListBox = nullptr;
    TEdit* AssociationsEdit = nullptr;
    TButton* AssociationsButton = nullptr;
};

// A name the dialog accepts for a language: what the folder can hold (the
// manager's rule) and none of . \ / : * ? " > < |.
bool IsValidNewLanguageName(std::string_view Name);
std::string BuildLanguageNameMessage();

// What the ShowLanguageDialog entry point runs once installed: the dialog
// owned by Source, True when closed with "Exit".
bool RunLanguageDialog(TTextSource* Source, TColor FontColor, TColor BackColor, TLanguageManager& Manager,
                       const std::string& Extension);

// The start-up step: the layouts of the language, associations and
// code-template dialogs, and the language dialog behind its entry point.
void InstallLanguageDialogs();
void RemoveLanguageDialogs();
