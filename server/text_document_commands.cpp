// The host's editor commands: the one-step commands come from the window's
// lists, every other command is one row, so a missing one fails to link.
// Most forward to the editor window; the rest are the document's own steps
// below the table.
#include "server/text_document.h"

#include "host/buffer_text.h"
#include "host/client_message_form.h"
#include "host/library_globals.h"
#include "host/reported.h"
#include "host/vfs_api.h"
#include "platform/classes/path_text.h"
#include "platform/classes/string_list.h"
#include "server/editor_preferences.h"
#include "server/parameter_commands.h"
#include "server/text_source.h"
#include "server/text_view.h"
#include "server/text_window.h"

namespace {

LongBool Truth(bool Value)
{
    return Value ? LongTrue : LongFalse;
}

// The file a name in the text stands for: the name's own bytes (a text
// saved in UTF-8 names files in UTF-8), or else the name the code page's
// text spells, as the editor types it. The second when neither exists: it
// shows as the text does.
std::string FileNamedInText(const std::string& Document, const std::string& Name)
{
    const std::string held = VFS_ChangeFileName(Document, Name);
    return VFS_FileExists(held) ? held : VFS_ChangeFileName(Document, FileNameOfText(Name));
}

} // namespace

#define WINDOW_STEP(Name, Operation) \
    void TTextDocument::Name(char*) { Reported([&] { Window->Name(); }); }
#define WINDOW_COMMAND(Name, Step) \
    void TTextDocument::Name(char*) { Reported([&] { Window->Step; }); }
#define PARAMETER_COMMAND(Name) \
    void TTextDocument::Name(char* Parameters) { Reported([&] { Window->GetParameterCommands().Name(Parameters); }); }
#define DOCUMENT_COMMAND(Name, Step) \
    void TTextDocument::Name(char* Parameters) { Reported([&] { Step; }); }
#define EMPTY_COMMAND(Name) \
    void TTextDocument::Name(char*) {}

// The commands that are one step of the text source or the editor control
// run through the window's method of the same name.
TEXT_WINDOW_SOURCE_COMMANDS(WINDOW_STEP)
TEXT_WINDOW_VIEW_COMMANDS(WINDOW_STEP)

// Each bookmark command comes once for each of the ten bookmarks.
#define FOR_EACH_BOOKMARK(Row) Row(1) Row(2) Row(3) Row(4) Row(5) Row(6) Row(7) Row(8) Row(9) Row(10)
#define BOOKMARK_COMMANDS(N)                        \
    WINDOW_COMMAND(ClearBookmark##N, ClearBookmark(N)) \
    WINDOW_COMMAND(GotoBookmark##N, GotoBookmark(N))   \
    WINDOW_COMMAND(ToggleBookmark##N, ToggleBookmark(N))
FOR_EACH_BOOKMARK(BOOKMARK_COMMANDS)
#undef BOOKMARK_COMMANDS
#undef FOR_EACH_BOOKMARK

PARAMETER_COMMAND(CrossProbeQueryTarget)
PARAMETER_COMMAND(CrossProbeShowTarget)
DOCUMENT_COMMAND(EditSyntaxScheme, Window->EditSyntaxScheme(); BroadcastSettings())
PARAMETER_COMMAND(ExecuteCommand)
PARAMETER_COMMAND(GetText)
PARAMETER_COMMAND(GotoLine)
DOCUMENT_COMMAND(InsertText, InsertParameterText(Parameters))
DOCUMENT_COMMAND(ShowWordHelp, Window->GetParameterCommands().ShowWordHelp())
WINDOW_COMMAND(JumpToLineFromPanel, JumpToLineFromPanel())
DOCUMENT_COMMAND(OpenFileAtCursor, OpenFileNamedAtCursor())
WINDOW_COMMAND(Print, Print())
EMPTY_COMMAND(EmptyCommand1)
WINDOW_COMMAND(Redo, Redo())
DOCUMENT_COMMAND(Reload, AskAndReload())
EMPTY_COMMAND(EmptyCommand2)
PARAMETER_COMMAND(ReplaceLine)
DOCUMENT_COMMAND(SetupPreferences, if (Window->EditPreferences()) AcceptEditedPreferences())
DOCUMENT_COMMAND(PrintWithOptions, if (Window->PrintWithOptions()) AcceptEditedPreferences())
DOCUMENT_COMMAND(SetupLanguage, Window->SetupLanguage(); BroadcastSettings())
WINDOW_COMMAND(ShowCodeTemplates, ShowCodeTemplates())
DOCUMENT_COMMAND(ToggleAutoIndent, Window->ToggleAutoIndent(); BroadcastSettings())
DOCUMENT_COMMAND(ToggleInsertMode, Window->ToggleInsertMode(); BroadcastSettings())
WINDOW_COMMAND(Undo, Undo())
WINDOW_COMMAND(UpdateFoundInstanceList, RefreshFoundInstanceList())
WINDOW_COMMAND(UpdateLocationMarks, UpdateLocationMarks())
WINDOW_COMMAND(UpdateSearchPanel, UpdateSearchPanel())
PARAMETER_COMMAND(SetWordWrap)
EMPTY_COMMAND(EmptyCommand3)

#undef WINDOW_STEP
#undef WINDOW_COMMAND
#undef PARAMETER_COMMAND
#undef DOCUMENT_COMMAND
#undef EMPTY_COMMAND

// Each query writes only its own output, never through nil, and never
// touches the two text buffers.
#define STATE_QUERY(Name, Output, Value)                                                                       \
    void TTextDocument::Name(const char* Parameters, LongBool* Enabled, LongBool* Checked, LongBool* Visible, \
                             char* Text1, char* Text2)                                                        \
    {                                                                                                          \
        Reported([&] {                                                                                              \
            if (Output)                                                                                        \
                *Output = Truth(Value);                                                                        \
        });                                                                                                    \
    }

STATE_QUERY(GetCopyState, Enabled, Source().HasSelection())
STATE_QUERY(GetPasteState, Enabled, Source().CanPaste())
STATE_QUERY(GetCutState, Enabled, Source().HasSelection())
STATE_QUERY(GetUndoState, Enabled, Source().CanUndo())
STATE_QUERY(GetRedoState, Enabled, Source().CanRedo())
#undef STATE_QUERY

void TTextDocument::GetWordWrapState(const char* Parameters, LongBool*, LongBool* Checked, LongBool*, char*, char*)
{
    Reported([&] { Window->GetParameterCommands().GetWordWrapState(Parameters, Checked); });
}

// The host's text, split at CR, LF or both, goes in at the caret as one
// stream block; it is not read as a parameter string.
void TTextDocument::InsertParameterText(const char* Text)
{
    const std::string text = TextOf(Text);
    if (text.empty())
        return;
    TStringList lines;
    lines.SetText(text);
    Source().InsertBlock(&lines, false);
}

void TTextDocument::OpenFileNamedAtCursor()
{
    const std::string name = Source().GetFileNameAtCursor();
    if (name.empty())
        return;
    const std::string path = FileNamedInText(TServerDocument::GetFileName(), name);
    if (!VFS_FileExists(path)) {
        ShowInformationMessage("Cannot find file named " + FileNameText(path) + ".");
        return;
    }
    const TInterfacePtr<IClient> client = GetClient();
    if (!client)
        return;
    const std::string kind = VFS_GetFileEditorName(path);
    const auto document = TInterfacePtr<IServerDocument>::Adopt(client->OpenDocument(kind.c_str(), path.c_str()));
    if (!document) {
        ShowErrorMessage("Could not open file.");
        return;
    }
    client->ShowDocument(document.Get());
}

// A file that is gone keeps the text and its modified state: the host
// would otherwise close an unmodified document without asking.
void TTextDocument::AskAndReload()
{
    if (!ConfirmMessage("Reloading will lose all changes. Continue?"))
        return;
    const std::string path = TServerDocument::GetFileName();
    if (!VFS_FileExists(path)) {
        ShowInformationMessage("Cannot find file named " + FileNameText(path) + ".");
        return;
    }
    DoFileLoad();
}

// The edited copy becomes the library's settings, saved and announced.
void TTextDocument::AcceptEditedPreferences()
{
    GlobalEditorPreferences().Assign(*View().GetPreferences());
    SaveTextPreferences();
    BroadcastSettings();
}
