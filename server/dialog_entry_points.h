// The four dialogs that the text view and text source open, reached through
// replaceable entry points: each answers "cancelled" (False, every argument
// untouched) until the start-up step of the library that builds the dialog
// installs it. The view and source compile and run without those dialogs.
#pragma once

#include "platform/classes/color.h"

#include <string>

class TComponent;
class TLanguageManager;
class TSyntaxScheme;
class TTextEditorPreferences;
class TTextSource;
class TTextView;

// Edits Preferences; True on OK, the record untouched otherwise. View owns
// the dialog.
using TShowPreferencesDialog = bool (*)(TTextView* View, TTextEditorPreferences& Preferences);

// Edits the print options of Preferences. PrintSelection comes in as the
// view's current choice. True on OK or Print, with PrintNow and
// PrintSelection set; False leaves the record and both flags untouched.
using TShowPrintOptionsDialog = bool (*)(TTextView* View, const std::string& Title, bool HasSelection,
                                         bool& PrintNow, bool& PrintSelection,
                                         TTextEditorPreferences& Preferences);

// The language list of Manager, opened on the language of Extension (no
// dot); the colours are those of the editors' samples. True when closed with
// OK. Source owns the dialog.
using TShowLanguageDialog = bool (*)(TTextSource* Source, TColor FontColor, TColor BackColor,
                                     TLanguageManager& Manager, const std::string& Extension);

// Edits Scheme on a private copy; True on OK with Scheme assigned from it,
// False with Scheme untouched.
using TShowSyntaxSchemeEditor = bool (*)(TComponent* Owner, TColor FontColor, TColor BackColor,
                                         TSyntaxScheme& Scheme);

bool ShowPreferencesDialog(TTextView* View, TTextEditorPreferences& Preferences);
bool ShowPrintOptionsDialog(TTextView* View, const std::string& Title, bool HasSelection, bool& PrintNow,
                            bool& PrintSelection, TTextEditorPreferences& Preferences);
bool ShowLanguageDialog(TTextSource* Source, TColor FontColor, TColor BackColor, TLanguageManager& Manager,
                        const std::string& Extension);
bool ShowSyntaxSchemeEditor(TComponent* Owner, TColor FontColor, TColor BackColor, TSyntaxScheme& Scheme);

// Each puts Show behind its entry point and answers the one it replaces;
// nullptr puts "cancelled" back.
TShowPreferencesDialog InstallPreferencesDialog(TShowPreferencesDialog Show);
TShowPrintOptionsDialog InstallPrintOptionsDialog(TShowPrintOptionsDialog Show);
TShowLanguageDialog InstallLanguageDialog(TShowLanguageDialog Show);
TShowSyntaxSchemeEditor InstallSyntaxSchemeEditor(TShowSyntaxSchemeEditor Show);
