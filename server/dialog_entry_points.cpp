/*
 * Keeps one function pointer per dialog, each starting as nullptr. Each Show function forwards its
 * arguments through Run, which answers False while no pointer is installed. Each Install function
 * swaps in a new pointer and answers the old one, so a caller can put it back later.
 */
#include "server/dialog_entry_points.h"

#include <utility>

namespace {

TShowPreferencesDialog PreferencesDialog = nullptr;
TShowPrintOptionsDialog PrintOptionsDialog = nullptr;
TShowLanguageDialog LanguageDialog = nullptr;
TShowSyntaxSchemeEditor SyntaxSchemeEditor = nullptr;

// An entry point without a dialog behind it answers "cancelled".
template <class Show, class... Args>
bool Run(Show Installed, Args&&... Arguments)
{
    // Short-circuits: with nothing installed, nothing is called and the reference arguments keep
    // their values.
    return Installed != nullptr && Installed(std::forward<Args>(Arguments)...);
}

} // namespace

bool ShowPreferencesDialog(TTextView* View, TTextEditorPreferences& Preferences)
{
    return Run(PreferencesDialog, View, Preferences);
}

bool ShowPrintOptionsDialog(TTextView* View, const std::string& Title, bool HasSelection, bool& PrintNow,
                            bool& PrintSelection, TTextEditorPreferences& Preferences)
{
    return Run(PrintOptionsDialog, View, Title, HasSelection, PrintNow, PrintSelection, Preferences);
}

bool ShowLanguageDialog(TTextSource* Source, TColor FontColor, TColor BackColor, TLanguageManager& Manager,
                        const std::string& Extension)
{
    return Run(LanguageDialog, Source, FontColor, BackColor, Manager, Extension);
}

bool ShowSyntaxSchemeEditor(TComponent* Owner, TColor FontColor, TColor BackColor, TSyntaxScheme& Scheme)
{
    return Run(SyntaxSchemeEditor, Owner, FontColor, BackColor, Scheme);
}

TShowPreferencesDialog InstallPreferencesDialog(TShowPreferencesDialog Show)
{
    // std::exchange stores Show and answers the previous pointer in one step.
    return std::exchange(PreferencesDialog, Show);
}

TShowPrintOptionsDialog InstallPrintOptionsDialog(TShowPrintOptionsDialog Show)
{
    return std::exchange(PrintOptionsDialog, Show);
}

TShowLanguageDialog InstallLanguageDialog(TShowLanguageDialog Show)
{
    return std::exchange(LanguageDialog, Show);
}

TShowSyntaxSchemeEditor InstallSyntaxSchemeEditor(TShowSyntaxSchemeEditor Show)
{
    return std::exchange(SyntaxSchemeEditor, Show);
}
