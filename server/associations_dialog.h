// " Edit Associations": the file extensions of one language, kept sorted
// without duplicates (ignoring case). The caller's list changes only on OK.
#pragma once

#include "host/server_dialog.h"
#include "platform/classes/method_table.h"

#include <memory>
#include <string>
#include <string_view>

class TButton;
class TListBox;
class TStringList;
class TStrings;

class TAssociationsForm : public TServerDialog {
    DECLARE_CLASS(TAssociationsForm, TServerDialog)
    DECLARE_METHODS(TAssociationsForm)
public:
    explicit TAssociationsForm(TComponent* AOwner);
    ~TAssociationsForm() override;
    void AfterConstruction() override;

    TStringList* GetAssociations() const { return Associations.get(); }
    // The list box from the sorted list, the first entry selected.
    void AssociationsToControls();
    void ControlsToAssociations();
    void UpdateButtons();

private:
    void AddButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void RemoveButtonClick(TObject* Sender);
    void AssociationsListBoxDblClick(TObject* Sender);
    // Refills the list box and selects Index, kept within the entries.
    void Refill(int Index);
    // Asks for an extension; false on Cancel or when it was refused.
    bool AskExtension(const char* Caption, std::string& Extension);

    std::unique_ptr<TStringList> Associations;
    TListBox* AssociationsListBox = nullptr;
    TButton* EditButton = nullptr;
    TButton* RemoveButton = nullptr;
};

// True on OK, with Associations replaced by the dialog's sorted list.
bool ShowAssociationsDialog(TComponent* Owner, TStrings& Associations);

// An extension "Languages.ini" and the folder can hold (the language
// manager's rule); the dialog refuses any other with the message below.
bool IsValidAssociation(std::string_view Extension);
std::string BuildAssociationMessage();

// The layout as a form resource: part of the dialogs' start-up step.
void RegisterAssociationsForm();
void UnregisterAssociationsForm();
