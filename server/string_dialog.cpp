/*
 * A modal form for a left and right delimiter and a kind chosen in a radio group. ShowStringDialog
 * loads the three controls from its arguments and writes all three back only when the form closes
 * with OK. The OK button sets mrOk only when both edits pass EditFilled.
 */
#include "platform/classes/edit.h"
#include "platform/classes/radio_group.h"
#include "server/input_forms.h"
#include "textsource/search_controls.h"

#include <memory>

BEGIN_METHODS(TStringForm)
    METHOD(TNotifyEvent, OkButtonClick),
END_METHODS

void TStringForm::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    LeftEdit = FindDialogControl<TEdit>(*this, "LeftEdit");
    RightEdit = FindDialogControl<TEdit>(*this, "RightEdit");
    StringTypeRG = FindDialogControl<TRadioGroup>(*this, "StringTypeRG");
}

void TStringForm::OkButtonClick(TObject* Sender)
{
    // && short-circuits: when LeftEdit fails, RightEdit is not checked.
    if (EditFilled(*this, LeftEdit) && EditFilled(*this, RightEdit))
        SetModalResult(mrOk);
}

bool ShowStringDialog(TComponent* Owner, std::string& LeftDelimiter, std::string& RightDelimiter, int& Kind)
{
    const std::unique_ptr<TStringForm> form(NewObject<TStringForm>(Owner));
    form->LeftEdit->SetText(LeftDelimiter);
    form->RightEdit->SetText(RightDelimiter);
    // Kind is an item index into StringTypeRG.
    form->StringTypeRG->SetItemIndex(Kind);
    if (form->ShowModal() != mrOk)
        return false;
    LeftDelimiter = form->LeftEdit->GetText();
    RightDelimiter = form->RightEdit->GetText();
    // Cancel leaves all three arguments unchanged.
    Kind = form->StringTypeRG->GetItemIndex();
    return true;
}
