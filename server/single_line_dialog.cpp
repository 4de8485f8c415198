/*
 * A modal form with one labelled edit. ShowSingleLineDialog fills the caption, label and edit,
 * shows the form, and copies the edit back into Value only when it closes with OK. The OK button
 * sets mrOk only when EditFilled accepts the edit.
 */
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "server/input_forms.h"
#include "textsource/search_controls.h"

#include <memory>

BEGIN_METHODS(TSingleLineForm)
    METHOD(TNotifyEvent, OkButtonClick),
END_METHODS

void TSingleLineForm::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    // ValueToControls and ControlsToValue use these two pointers unchecked.
    DelimiterLabel = FindDialogControl<TLabel>(*this, "DelimiterLabel");
    DelimiterEdit = FindDialogControl<TEdit>(*this, "DelimiterEdit");
}

void TSingleLineForm::ValueToControls(const std::string& Caption, const std::string& LabelText,
                                      const std::string& Value)
{
    SetCaption(Caption);
    DelimiterLabel->SetCaption(LabelText);
    DelimiterEdit->SetText(Value);
}

std::string TSingleLineForm::ControlsToValue() const
{
    return DelimiterEdit->GetText();
}

void TSingleLineForm::OkButtonClick(TObject* Sender)
{
    // A failed check leaves the form open.
    if (EditFilled(*this, DelimiterEdit))
        SetModalResult(mrOk);
}

bool ShowSingleLineDialog(TComponent* Owner, const std::string& Caption, const std::string& LabelText,
                          std::string& Value)
{
    // The unique_ptr frees the form on every return path, Cancel included.
    const std::unique_ptr<TSingleLineForm> form(NewObject<TSingleLineForm>(Owner));
    form->ValueToControls(Caption, LabelText, Value);
    // Any result but mrOk leaves Value as it was.
    if (form->ShowModal() != mrOk)
        return false;
    Value = form->ControlsToValue();
    return true;
}
