// The settings dialogs the document opens, through the dialogs' entry
// points: until a dialog is installed its entry answers "cancelled" and the
// command changes nothing.
#include "server/text_document.h"

#include "editor/syntax_parser.h"
#include "platform/classes/font.h"
#include "server/dialog_entry_points.h"
#include "server/editor_preferences.h"
#include "server/text_source.h"
#include "server/text_view.h"
#include "server/text_window.h"

bool TTextDocument::PreferencesDialog()
{
    return ShowPreferencesDialog(&View(), *View().GetPreferences());
}

bool TTextDocument::PrintOptionsDialog()
{
    bool printNow = false;
    bool printSelection = Source().HasSelection();
    if (!ShowPrintOptionsDialog(&View(), Window->GetPrintTitle(), Source().HasSelection(), printNow, printSelection,
                                *View().GetPreferences()))
        return false;
    if (printNow)
        View().Print(Window->GetPrintTitle());
    return true;
}

void TTextDocument::LanguageDialog()
{
    const TTextEditorPreferences& preferences = *View().GetPreferences();
    if (ShowLanguageDialog(&Source(), preferences.GetFont()->GetColor(), preferences.WindowColor,
                           *Source().GetLanguageManager(), Source().GetLanguageKey()))
        Window->ApplyPreferences();
}

void TTextDocument::EditSyntaxSchemeDialog()
{
    const TTextEditorPreferences& preferences = *View().GetPreferences();
    TSyntaxScheme* scheme = Window->GetParser()->GetSyntaxScheme();
    if (scheme && ShowSyntaxSchemeEditor(Window, preferences.GetFont()->GetColor(), preferences.WindowColor, *scheme))
        Window->GetParser()->CompileScheme();
}
