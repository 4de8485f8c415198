/*
 * Edits a list of extensions in a modal dialog. The form keeps its own sorted list without
 * duplicates, and every change goes to that list first. Refill then copies the list into the list
 * box and places the selection, so a row number means the same entry in both.
 * ShowAssociationsDialog fills the list from the caller's list and copies it back only on OK. New
 * or changed extensions must pass the language manager's name rule.
 */
#include "server/associations_dialog.h"

#include "host/client_message_form.h"
#include "platform/classes/button.h"
#include "platform/classes/list_box.h"
#include "platform/classes/string_list.h"
#include "server/input_forms.h"
#include "server/language_manager.h"
#include "textsource/search_controls.h"

#include <algorithm>

BEGIN_METHODS(TAssociationsForm)
    METHOD(TNotifyEvent, AddButtonClick),
    METHOD(TNotifyEvent, EditButtonClick),
    METHOD(TNotifyEvent, RemoveButtonClick),
    METHOD(TNotifyEvent, AssociationsListBoxDblClick),
END_METHODS

bool IsValidAssociation(std::string_view Extension)
{
    return IsValidLanguageName(Extension);
}

std::string BuildAssociationMessage()
{
    return "Associations cannot contain any of the following characters:\r= [ ] ; / \\ : .. ";
}

TAssociationsForm::TAssociationsForm(TComponent* AOwner)
    : TServerDialog(AOwner), Associations(std::make_unique<TStringList>())
{
    // Sorted with duplicates ignored: adding an entry that is already present keeps a single copy.
    Associations->SetSorted(true);
    Associations->SetDuplicates(dupIgnore);
}

TAssociationsForm::~TAssociationsForm() = default;

void TAssociationsForm::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    AssociationsListBox = FindDialogControl<TListBox>(*this, "AssociationsListBox");
    EditButton = FindDialogControl<TButton>(*this, "EditButton");
    RemoveButton = FindDialogControl<TButton>(*this, "RemoveButton");
}

void TAssociationsForm::AssociationsToControls()
{
    AssociationsListBox->GetItems()->SetCommaText(Associations->GetCommaText());
    if (AssociationsListBox->GetCount() > 0)
        AssociationsListBox->SetItemIndex(0);
    UpdateButtons();
}

void TAssociationsForm::ControlsToAssociations()
{
    Associations->SetCommaText(AssociationsListBox->GetItems()->GetCommaText());
}

void TAssociationsForm::UpdateButtons()
{
    const bool filled = AssociationsListBox->GetCount() > 0;
    AssociationsListBox->SetEnabled(filled);
    EditButton->SetEnabled(filled);
    RemoveButton->SetEnabled(filled);
}

void TAssociationsForm::Refill(int Index)
{
    AssociationsListBox->GetItems()->Assign(Associations.get());
    const int count = AssociationsListBox->GetCount();
    // Keeps the selection inside the entries. With 3 entries, Index 5 selects row 2 and Index -1
    // selects row 0; with no entries, -1 clears the selection.
    AssociationsListBox->SetItemIndex(count == 0 ? -1 : std::clamp(Index, 0, count - 1));
    UpdateButtons();
}

bool TAssociationsForm::AskExtension(const char* Caption, std::string& Extension)
{
    if (!ShowSingleLineDialog(this, Caption, "Association", Extension))
        return false;
    if (IsValidAssociation(Extension))
        return true;
    ShowErrorMessage(BuildAssociationMessage());
    return false;
}

void TAssociationsForm::AddButtonClick(TObject*)
{
    std::string extension;
    if (!AskExtension("Add Association", extension))
        return;
    Refill(Associations->Add(extension));
}

void TAssociationsForm::EditButtonClick(TObject*)
{
    const int index = AssociationsListBox->GetItemIndex();
    if (index < 0)
        return;
    std::string extension = Associations->Get(index);
    if (!AskExtension("Edit Association", extension))
        return;
    // Deleting and adding again moves the changed entry to its sorted place. A Cancel or a refused
    // name returns above and keeps the old entry.
    Associations->Delete(index);
    Refill(Associations->Add(extension));
}

void TAssociationsForm::RemoveButtonClick(TObject*)
{
    const int index = AssociationsListBox->GetItemIndex();
    if (index < 0)
        return;
    Associations->Delete(index);
    // The same index now selects the entry that followed the removed one. Removing index 2 of 3
    // leaves 2 entries and selects index 1.
    Refill(index);
}

void TAssociationsForm::AssociationsListBoxDblClick(TObject*)
{
    if (EditButton->GetEnabled())
        EditButtonClick(this);
}

bool ShowAssociationsDialog(TComponent* Owner, TStrings& Associations)
{
    const std::unique_ptr<TAssociationsForm> form(NewObject<TAssociationsForm>(Owner));
    // Assigning into the sorted list orders the caller's entries and drops duplicates before they
    // are shown.
    form->GetAssociations()->Assign(&Associations);
    form->AssociationsToControls();
    if (form->ShowModal() != mrOk)
        return false;
    form->ControlsToAssociations();
    Associations.Assign(form->GetAssociations());
    return true;
}
