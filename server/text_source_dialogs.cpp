// The text source's dialogs: find and replace, go to line, the language
// list and the syntax-scheme editor.
#include "server/text_source.h"

#include "editor/syntax_scheme.h"
#include "host/client_message_form.h"
#include "platform/classes/application.h"
#include "platform/classes/exception.h"
#include "platform/system/files.h"
#include "server/dialog_entry_points.h"
#include "server/language_manager.h"
#include "server/scheme_routines.h"
#include "server/search_forms.h"

TCustomForm* TTextSource::CreateFindDialog()
{
    return Offered(NewObject<TSearchDialog>(Application.Get()));
}

TCustomForm* TTextSource::CreateReplaceDialog()
{
    return GetReadOnly() ? nullptr : Offered(NewObject<TReplaceDialog>(Application.Get()));
}

TCustomForm* TTextSource::Offered(TCustomForm* Dialog)
{
    OnCreateDialog(this, Dialog);
    return Dialog;
}

void TTextSource::GotoLineDialog()
{
    Integer line = GetCursor().Line;
    while (ShowGotoLineDialog(this, line))
        if (GotoLine(line))
            return;
}

void TTextSource::SetupLanguage(TColor FontColor, TColor BackColor)
{
    LanguageManager->Refresh();
    ShowLanguageDialog(this, FontColor, BackColor, *LanguageManager, LanguageKey);
    // The dialog has already written the scheme and template files; the
    // list follows whatever it answered.
    LanguageManager->Save();
}

void TTextSource::EditSyntaxScheme(TColor FontColor, TColor BackColor)
{
    LanguageManager->Refresh();
    const std::string language = LanguageManager->LanguageOfExtension(LanguageKey);
    if (language.empty())
        ShowErrorMessage("No language is associated with " + LanguageKey + " files.");
    // The whole path: a cut one would name another file.
    const std::string file = LanguageManager->SyntaxFileOf(language);
    if (file.empty() || !FileExists(file))
        return;
    // Editing the empty scheme instead of one that cannot be read would
    // write it over the user's file.
    std::unique_ptr<TSyntaxScheme> scheme = NewSyntaxScheme();
    if (!ReadSchemeFile(*scheme, file))
        return;
    if (ShowSyntaxSchemeEditor(this, FontColor, BackColor, *scheme)) {
        try {
            scheme->SaveToFile(file);
        } catch (const Exception& e) {
            ShowErrorMessage(e.GetMessage());
        }
    }
    LanguageManager->Save();
}
