/*
 * Runs the find dialog over a private copy of the global search options. The constructor copies
 * the globals, and AfterConstruction binds and fills the shared search controls. Only an OK with
 * search text writes the controls back into the copy and the copy into the globals.
 */
#include "platform/classes/edit.h"
#include "server/search_forms.h"
#include "textsource/search_options.h"

BEGIN_METHODS(TSearchDialog)
    METHOD(TNotifyEvent, FormShow),
    METHOD(TNotifyEvent, OkButtonClick),
END_METHODS

TSearchDialog::TSearchDialog(TComponent* AOwner)
    : TServerDialog(AOwner), Options(NewObject<TSearchOptions>())
{
    Options->Assign(GlobalSearchOptions());
}

TSearchDialog::~TSearchDialog() = default;

void TSearchDialog::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    Controls.Bind(*this);
    OptionsToControls();
}

void TSearchDialog::OptionsToControls()
{
    Controls.Show(*Options);
}

void TSearchDialog::ControlsToOptions()
{
    Controls.Store(*Options);
}

// Whatever the options or the cursor put there, the search text starts empty.
void TSearchDialog::FormShow(TObject* Sender)
{
    Controls.SearText->SetText("");
    SetActiveControl(Controls.SearText);
}

void TSearchDialog::OkButtonClick(TObject* Sender)
{
    // Without search text the dialog stays open.
    if (!Controls.HasSearchText(*this))
        return;
    ControlsToOptions();
    GlobalSearchOptions()->Assign(Options.get());
    // OkButton has no ModalResult in the form text, so this call is the only way OK closes the
    // dialog.
    SetModalResult(mrOk);
}
