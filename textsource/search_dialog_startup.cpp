/*
 * Installs the component's search dialogs. It registers the history editor's class and the form
 * layouts, then points the shared makers at functions that create each dialog owned by the
 * application. Uninstalling empties the makers and unregisters the layouts.
 */
#include "textsource/search_dialog_startup.h"

#include "foundation/component_helpers.h"
#include "platform/classes/application.h"
#include "platform/classes/form_resource.h"
#include "textsource/history_editor.h"
#include "textsource/search_dialog_forms.h"
#include "textsource/search_dialogs.h"
#include "textsource/search_replace_form.h"

void InstallSearchDialogs()
{
    // Registered before the layouts, which name this class for their text fields.
    SafeRegisterClass(TDCHistoryEditor::StaticClass());
    RegisterSearchDialogForms();
    RegisterSearchReplaceForm();
    TSearchDialogMakers& makers = SearchDialogMakers();
    makers.FindDialog = []() -> TCustomForm* { return NewObject<TSrchDialog>(Application.Get()); };
    makers.ReplaceDialog = []() -> TCustomForm* { return NewObject<TReplDialog>(Application.Get()); };
    // One modeless form at a time: asking again offers the live one.
    makers.SearchReplaceForm = []() -> TCustomForm* {
        if (TFrmSearRepl* live = SearchReplaceForm())
            return live;
        return NewObject<TFrmSearRepl>(Application.Get());
    };
}

void UninstallSearchDialogs()
{
    TSearchDialogMakers& makers = SearchDialogMakers();
    // The makers are emptied before the layouts are unregistered, so no maker is left that would
    // create a form without a layout.
    makers.FindDialog = nullptr;
    makers.ReplaceDialog = nullptr;
    makers.SearchReplaceForm = nullptr;
    UnregisterFormResource(TFrmSearRepl::StaticClass());
    UnregisterFormResource(TReplDialog::StaticClass());
    UnregisterFormResource(TSrchDialog::StaticClass());
}
