// The view's commands that open the preferences and print options dialogs.
#include "server/text_view.h"

#include "host/client_message_form.h"
#include "platform/classes/printer.h"
#include "server/dialog_entry_points.h"
#include "server/editor_preferences.h"
#include "textsource/text_source.h"

bool TTextView::EditPreferences()
{
    // The document copies the result into the library-wide settings and
    // every view re-applies them then, this one included.
    return ShowPreferencesDialog(this, *Preferences);
}

bool TTextView::PrintWithOptions(const std::string& Title)
{
    if (Printer()->GetPrinters()->GetCount() == 0) {
        ShowErrorMessage(SNoPrinters);
        return false;
    }
    bool printNow = false;
    bool printSelection = GetPrintOptions().Contains(poPrintSel);
    if (!ShowPrintOptionsDialog(this, Title, GetTextSource()->HasSelection(), printNow, printSelection,
                                *Preferences))
        return false;
    TDCPrintOptions options = GetPrintOptions();
    if (printSelection)
        options.Include(poPrintSel);
    else
        options.Exclude(poPrintSel);
    SetPrintOptions(options);
    ApplySettings();
    if (printNow)
        Print(Title);
    return true;
}
