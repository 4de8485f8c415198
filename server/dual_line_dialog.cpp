/*
 * Shows a modal form with two edits under a caption and labels the caller gives, each edit
 * pre-filled with the caller's text. Both texts are copied back only when OK closes the form.
 * TDualLineForm finds its controls by the names in its form resource, and its OK handler keeps the
 * form open until both edits hold more than blanks.
 */
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "server/input_forms.h"
#include "textsource/search_controls.h"

#include <memory>

BEGIN_METHODS(TDualLineForm)
    METHOD(TNotifyEvent, OkButtonClick),
END_METHODS

void TDualLineForm::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    // Runs after the base class has built the form from its resource, so these four lookups go by
    // the control names in that layout text.
    LeftDelimiterLabel = FindDialogControl<TLabel>(*this, "LeftDelimiterLabel");
    RightDelimiterLabel = FindDialogControl<TLabel>(*this, "RightDelimiterLabel");
    LeftDelimiterEdit = FindDialogControl<TEdit>(*this, "LeftDelimiterEdit");
    RightDelimiterEdit = FindDialogControl<TEdit>(*this, "RightDelimiterEdit");
}

void TDualLineForm::OkButtonClick(TObject* Sender)
{
    // The && stops at the left edit, so with both edits blank the focus goes to the left one
    // first.
    if (EditFilled(*this, LeftDelimiterEdit) && EditFilled(*this, RightDelimiterEdit))
        SetModalResult(mrOk);
}

bool ShowDualLineDialog(TComponent* Owner, const std::string& Caption, const std::string& LeftLabel,
                        const std::string& RightLabel, std::string& LeftText, std::string& RightText)
{
    // The owner is passed in, but the unique_ptr frees the form on every return path.
    const std::unique_ptr<TDualLineForm> form(NewObject<TDualLineForm>(Owner));
    form->SetCaption(Caption);
    form->LeftDelimiterLabel->SetCaption(LeftLabel);
    form->RightDelimiterLabel->SetCaption(RightLabel);
    form->LeftDelimiterEdit->SetText(LeftText);
    form->RightDelimiterEdit->SetText(RightText);
    if (form->ShowModal() != mrOk)
        return false;
    // The texts are copied as typed: the blank test on OK trims only for the check, not for what
    // is stored.
    LeftText = form->LeftDelimiterEdit->GetText();
    RightText = form->RightDelimiterEdit->GetText();
    return true;
}
