/*
 * A modal dialog that edits a left text, a right text and a kind (prefix, suffix or both).
 * ShowNumbersDialog loads the caller's values into the controls, shows the form and copies the
 * controls back only when the form closes with OK. AfterConstruction looks the controls up by name
 * before either copy runs. UpdateLabels retitles the left edit and shows the right edit only for
 * the both kind; it runs when the form is shown and on each radio click. OK is refused while a
 * needed edit is empty.
 */
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "platform/classes/radio_button.h"
#include "server/input_forms.h"
#include "textsource/search_controls.h"

#include <memory>

namespace {
// Kind values passed in and out of ShowNumbersDialog.
enum { PrefixKind = 0, SuffixKind = 1, PrefixAndSuffixKind = 2 };
}

BEGIN_METHODS(TNumbersForm)
    METHOD(TNotifyEvent, FormShow),
    METHOD(TNotifyEvent, NumberTypeRGClick),
    METHOD(TNotifyEvent, OkButtonClick),
END_METHODS

void TNumbersForm::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    // Controls are found by name in the loaded layout; every other method dereferences these
    // pointers, so they must be set before ValuesToControls runs.
    LeftLabel = FindDialogControl<TLabel>(*this, "LeftLabel");
    RightLabel = FindDialogControl<TLabel>(*this, "RightLabel");
    LeftEdit = FindDialogControl<TEdit>(*this, "LeftEdit");
    RightEdit = FindDialogControl<TEdit>(*this, "RightEdit");
    PrefixRadio = FindDialogControl<TRadioButton>(*this, "PrefixRadio");
    SuffixRadio = FindDialogControl<TRadioButton>(*this, "SuffixRadio");
    PrefixAndSuffixRadio = FindDialogControl<TRadioButton>(*this, "PrefixAndSuffixRadio");
}

void TNumbersForm::ValuesToControls(bool AllowPrefixAndSuffix, const std::string& Left, int Kind,
                                    const std::string& Right)
{
    LeftEdit->SetText(Left);
    RightEdit->SetText(Right);
    PrefixRadio->SetChecked(Kind == PrefixKind);
    SuffixRadio->SetChecked(Kind == SuffixKind);
    PrefixAndSuffixRadio->SetChecked(Kind == PrefixAndSuffixKind);
    // The both option stays enabled when the incoming Kind already is both, even if the caller
    // disallows it. Example: AllowPrefixAndSuffix false and Kind 2 leave it checked and enabled.
    PrefixAndSuffixRadio->SetEnabled(Kind == PrefixAndSuffixKind || AllowPrefixAndSuffix);
}

void TNumbersForm::ControlsToValues(std::string& Left, int& Kind, std::string& Right) const
{
    Left = LeftEdit->GetText();
    Right = RightEdit->GetText();
    // Any state with neither of the first two radios checked is read as PrefixAndSuffixKind.
    Kind = PrefixRadio->GetChecked() ? PrefixKind : SuffixRadio->GetChecked() ? SuffixKind : PrefixAndSuffixKind;
}

void TNumbersForm::UpdateLabels()
{
    const bool both = PrefixAndSuffixRadio->GetChecked();
    // With Suffix chosen, the single left edit holds the suffix; with Prefix or both, it holds the
    // prefix and the right edit holds the suffix.
    LeftLabel->SetCaption(SuffixRadio->GetChecked() ? "Suffix :" : "Prefix :");
    RightLabel->SetCaption(both ? "Suffix :" : "");
    RightEdit->SetVisible(both);
}

void TNumbersForm::ShowingChanged()
{
    // The form is placed on screen each time it becomes visible, before the base class handles the
    // change.
    if (GetVisible())
        PlaceOnScreen();
    TServerDialog::ShowingChanged();
}

void TNumbersForm::FormShow(TObject* Sender)
{
    UpdateLabels();
}

void TNumbersForm::NumberTypeRGClick(TObject* Sender)
{
    UpdateLabels();
}

void TNumbersForm::OkButtonClick(TObject* Sender)
{
    // Returning without a modal result keeps the dialog open. The right edit is checked only for
    // the both kind, the only kind in which it is visible.
    if (!EditFilled(*this, LeftEdit))
        return;
    if (PrefixAndSuffixRadio->GetChecked() && !EditFilled(*this, RightEdit))
        return;
    SetModalResult(mrOk);
}

bool ShowNumbersDialog(TComponent* Owner, bool AllowPrefixAndSuffix, std::string& Left, int& Kind,
                       std::string& Right)
{
    // The form is freed on every return; Left, Kind and Right stay unchanged unless the dialog
    // ends with OK.
    const std::unique_ptr<TNumbersForm> form(NewObject<TNumbersForm>(Owner));
    form->ValuesToControls(AllowPrefixAndSuffix, Left, Kind, Right);
    if (form->ShowModal() != mrOk)
        return false;
    form->ControlsToValues(Left, Kind, Right);
    return true;
}
