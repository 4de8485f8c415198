// The editor window's one-step editor commands, the commands that open
// dialogs and the two setting toggles.
#include "server/text_window.h"

#include "editor/syntax_parser.h"
#include "host/system_state.h"
#include "platform/classes/font.h"
#include "server/editor_preferences.h"
#include "server/text_source.h"
#include "server/text_view.h"

// Each source command becomes a method that calls the text source's operation of the listed name;
// for example, Copy calls CopyToClipboard.
#define TEXT_WINDOW_SOURCE_COMMAND(Name, Operation) \
    void TTextWindow::Name() { TextSource->Operation(); }
TEXT_WINDOW_SOURCE_COMMANDS(TEXT_WINDOW_SOURCE_COMMAND)
#undef TEXT_WINDOW_SOURCE_COMMAND

#define TEXT_WINDOW_VIEW_COMMAND(Name, Operation) \
    void TTextWindow::Name() { View->Operation(); }
TEXT_WINDOW_VIEW_COMMANDS(TEXT_WINDOW_VIEW_COMMAND)
#undef TEXT_WINDOW_VIEW_COMMAND

void TTextWindow::Undo()
{
    // The wait cursor lasts until the method returns, whether the undo finishes or throws.
    const TWaitCursorScope wait;
    TextSource->Undo();
}

void TTextWindow::Redo()
{
    const TWaitCursorScope wait;
    TextSource->Redo();
}

void TTextWindow::ShowCodeTemplates()
{
    // The window takes the focus, where it is shown, before the template expands.
    TakeFocus();
    View->ExpandCodeTemplate();
}

void TTextWindow::Print()
{
    View->Print(PrintTitle);
}

bool TTextWindow::PrintWithOptions()
{
    return View->PrintWithOptions(PrintTitle);
}

bool TTextWindow::EditPreferences()
{
    return View->EditPreferences();
}

void TTextWindow::ToggleInsertMode()
{
    TTextEditorPreferences& settings = GlobalEditorPreferences();
    // Only the shared setting changes here; no view is updated by this call.
    settings.InsertMode = !settings.InsertMode;
}

void TTextWindow::ToggleAutoIndent()
{
    TTextEditorPreferences& settings = GlobalEditorPreferences();
    settings.AutoIndentMode = !settings.AutoIndentMode;
}

void TTextWindow::EditSyntaxScheme()
{
    // The dialog gets the view's current text and background colours; ReloadLanguage then reads
    // the scheme and templates again.
    TextSource->EditSyntaxScheme(View->GetFont()->GetColor(), View->GetColor());
    ReloadLanguage();
}

void TTextWindow::SetupLanguage()
{
    TextSource->SetupLanguage(View->GetFont()->GetColor(), View->GetColor());
    ReloadLanguage();
}

void TTextWindow::ReloadLanguage()
{
    // The scheme is loaded into this window's parser before the templates are loaded.
    TextSource->LoadSyntaxScheme(Parser);
    TextSource->LoadCodeTemplates();
}

void TTextWindow::GotoLineDialog()
{
    TextSource->GotoLineDialog();
}
