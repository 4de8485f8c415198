/*
 * Runs the replace dialog over a private copy of the global search options. The constructor copies
 * the globals, AfterConstruction binds the shared search controls and fills them, and FormShow
 * clears only the search text. OK and Replace All both go through Confirm. Without search text
 * Confirm leaves the dialog open; otherwise it writes the controls into the copy and the copy into
 * the globals, then closes with mrOk.
 */
#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "server/search_forms.h"
#include "textsource/search_options.h"

BEGIN_METHODS(TReplaceDialog)
    METHOD(TNotifyEvent, FormShow),
    METHOD(TNotifyEvent, OkButtonClick),
    METHOD(TNotifyEvent, ReplaceAllButtonClick),
END_METHODS

TReplaceDialog::TReplaceDialog(TComponent* AOwner)
    : TServerDialog(AOwner), Options(NewObject<TSearchOptions>())
{
    // Edits touch only this copy until Confirm passes; Cancel leaves the globals as they were.
    Options->Assign(GlobalSearchOptions());
}

TReplaceDialog::~TReplaceDialog() = default;

void TReplaceDialog::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    // Bind must come before OptionsToControls, which shows the options through the bound controls.
    Controls.Bind(*this);
    ReplText = FindDialogControl<TEdit>(*this, "ReplText");
    PromptRepl = FindDialogControl<TCheckBox>(*this, "PromptRepl");
    OptionsToControls();
}

void TReplaceDialog::OptionsToControls()
{
    Controls.Show(*Options);
    ReplText->SetText(Options->GetReplaceWith());
    PromptRepl->SetChecked(Options->GetPromptOnReplace());
}

void TReplaceDialog::ControlsToOptions()
{
    Controls.Store(*Options);
    Options->SetReplaceWith(ReplText->GetText());
    Options->SetPromptOnReplace(PromptRepl->GetChecked());
    // Confirm assigns ReplaceAllChoice before it calls ApplyOptions, so the value read here is
    // always the current one.
    Options->SetReplaceAll(ReplaceAllChoice);
}

void TReplaceDialog::ApplyOptions()
{
    ControlsToOptions();
    GlobalSearchOptions()->Assign(Options.get());
}

// The replacement stays as the options had it; the search text starts empty.
void TReplaceDialog::FormShow(TObject* Sender)
{
    Controls.SearText->SetText("");
    SetActiveControl(Controls.SearText);
}

void TReplaceDialog::OkButtonClick(TObject* Sender)
{
    Confirm(false);
}

void TReplaceDialog::ReplaceAllButtonClick(TObject* Sender)
{
    Confirm(true);
}

void TReplaceDialog::Confirm(bool ReplaceAll)
{
    if (!Controls.HasSearchText(*this))
        return;
    ReplaceAllChoice = ReplaceAll;
    ApplyOptions();
    SetModalResult(mrOk);
}
