/*
 * Registers the preferences and print options layouts, then installs their entry points. Removal
 * clears the entry points first and unregisters the layouts in reverse order.
 */
#include "server/option_dialogs_startup.h"

#include "server/dialog_entry_points.h"
#include "server/preferences_dialog.h"
#include "server/print_options_dialog.h"

void InstallOptionDialogs()
{
    RegisterPreferencesForm();
    RegisterPrintOptionsForm();
    InstallPreferencesDialog(&ExecutePreferencesDialog);
    InstallPrintOptionsDialog(&ExecutePrintOptionsDialog);
}

void RemoveOptionDialogs()
{
    InstallPrintOptionsDialog(nullptr);
    InstallPreferencesDialog(nullptr);
    UnregisterPrintOptionsForm();
    UnregisterPreferencesForm();
}
