// The settings dialogs the document opens. The dialogs themselves come with
// the editor window's entry points; until a dialog exists its entry answers
// that nothing was confirmed, so the command changes nothing.
#include "server/text_document.h"

bool TTextDocument::PreferencesDialog()
{
    return false;
}

bool TTextDocument::PrintOptionsDialog()
{
    return false;
}

void TTextDocument::LanguageDialog()
{
}

void TTextDocument::EditSyntaxSchemeDialog()
{
}
