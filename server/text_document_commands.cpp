// The host's editor commands, one row each: most forward to the text
// source, the editor control or the editor window; the rest are the
// document's own steps below the table.
#include "server/text_document.h"

#include "host/buffer_text.h"
#include "host/client_message_form.h"
#include "host/library_globals.h"
#include "host/reported.h"
#include "host/system_state.h"
#include "host/vfs_api.h"
#include "platform/classes/string_list.h"
#include "platform/system/window.h"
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

} // namespace

#define SOURCE_COMMAND(Name, Step) \
    void TTextDocument::Name(char*) { Reported([&] { Source().Step(); }); }
#define VIEW_COMMAND(Name, Step) \
    void TTextDocument::Name(char*) { Reported([&] { View().Step(); }); }
#define WINDOW_COMMAND(Name, Step) \
    void TTextDocument::Name(char*) { Reported([&] { Window->Step; }); }
#define PARAMETER_COMMAND(Name) \
    void TTextDocument::Name(char* Parameters) { Reported([&] { Window->GetParameterCommands().Name(Parameters); }); }
#define DOCUMENT_COMMAND(Name, Step) \
    void TTextDocument::Name(char* Parameters) { Reported([&] { Step; }); }
#define EMPTY_COMMAND(Name) \
    void TTextDocument::Name(char*) {}

SOURCE_COMMAND(DeleteSelection, DeleteSelection)
WINDOW_COMMAND(ClearBookmark1, ClearBookmark(1))
WINDOW_COMMAND(ClearBookmark10, ClearBookmark(10))
WINDOW_COMMAND(ClearBookmark2, ClearBookmark(2))
WINDOW_COMMAND(ClearBookmark3, ClearBookmark(3))
WINDOW_COMMAND(ClearBookmark4, ClearBookmark(4))
WINDOW_COMMAND(ClearBookmark5, ClearBookmark(5))
WINDOW_COMMAND(ClearBookmark6, ClearBookmark(6))
WINDOW_COMMAND(ClearBookmark7, ClearBookmark(7))
WINDOW_COMMAND(ClearBookmark8, ClearBookmark(8))
WINDOW_COMMAND(ClearBookmark9, ClearBookmark(9))
SOURCE_COMMAND(Copy, CopyToClipboard)
PARAMETER_COMMAND(CrossProbeQueryTarget)
PARAMETER_COMMAND(CrossProbeShowTarget)
SOURCE_COMMAND(Cut, CutToClipboard)
SOURCE_COMMAND(DeleteChar, DeleteChar)
SOURCE_COMMAND(Backspace, Backspace)
SOURCE_COMMAND(DeleteLine, DeleteLine)
SOURCE_COMMAND(DeleteWordLeft, DeleteWordLeft)
SOURCE_COMMAND(DeleteToLineEnd, DeleteToLineEnd)
SOURCE_COMMAND(DeleteWordRight, DeleteWordRight)
SOURCE_COMMAND(CopyBlock, CopyBlock)
DOCUMENT_COMMAND(EditSyntaxScheme, EditSyntaxSchemeDialog(); BroadcastSettings())
PARAMETER_COMMAND(ExecuteCommand)
VIEW_COMMAND(SelectColumnPageDown, ColumnSelectPageDown)
VIEW_COMMAND(SelectColumnPageUp, ColumnSelectPageUp)
SOURCE_COMMAND(SelectColumnWordLeft, SelectColumnWordLeft)
SOURCE_COMMAND(SelectColumnWordRight, SelectColumnWordRight)
VIEW_COMMAND(SelectColumnToWindowBottom, ColumnSelectToWindowBottom)
SOURCE_COMMAND(SelectColumnToDocumentStart, SelectColumnToDocumentStart)
SOURCE_COMMAND(SelectColumnToDocumentEnd, SelectColumnToDocumentEnd)
SOURCE_COMMAND(SelectColumnToLineStart, SelectColumnToLineStart)
SOURCE_COMMAND(SelectColumnToLineEnd, SelectColumnToLineEnd)
VIEW_COMMAND(SelectColumnToWindowTop, ColumnSelectToWindowTop)
SOURCE_COMMAND(SelectLeft, SelectLeft)
SOURCE_COMMAND(SelectWordLeft, SelectWordLeft)
SOURCE_COMMAND(SelectColumnDown, SelectColumnDown)
SOURCE_COMMAND(SelectColumnLeft, SelectColumnLeft)
SOURCE_COMMAND(SelectColumnRight, SelectColumnRight)
SOURCE_COMMAND(SelectColumnUp, SelectColumnUp)
VIEW_COMMAND(SelectPageDown, SelectPageDown)
SOURCE_COMMAND(SelectRight, SelectRight)
SOURCE_COMMAND(SelectWordRight, SelectWordRight)
SOURCE_COMMAND(SelectToDocumentStart, SelectToDocumentStart)
SOURCE_COMMAND(SelectToLineStart, SelectToLineStart)
VIEW_COMMAND(SelectToWindowBottom, SelectToWindowBottom)
SOURCE_COMMAND(SelectToDocumentEnd, SelectToDocumentEnd)
SOURCE_COMMAND(SelectToLineEnd, SelectToLineEnd)
VIEW_COMMAND(SelectPageUp, SelectPageUp)
SOURCE_COMMAND(SelectDown, SelectDown)
SOURCE_COMMAND(SelectUp, SelectUp)
VIEW_COMMAND(SelectToWindowTop, SelectToWindowTop)
SOURCE_COMMAND(Find, ShowFindDialog)
SOURCE_COMMAND(Replace, ShowReplaceDialog)
SOURCE_COMMAND(SearchAgain, SearchAgain)
PARAMETER_COMMAND(GetText)
PARAMETER_COMMAND(GotoLine)
SOURCE_COMMAND(IndentBlock, IndentBlock)
SOURCE_COMMAND(InsertLineBreak, InsertLineBreak)
SOURCE_COMMAND(EnterKey, EnterKey)
SOURCE_COMMAND(BackTabKey, BackTabKey)
SOURCE_COMMAND(TabKey, TabKey)
DOCUMENT_COMMAND(InsertText, InsertParameterText(Parameters))
WINDOW_COMMAND(GotoBookmark1, GotoBookmark(1))
WINDOW_COMMAND(GotoBookmark10, GotoBookmark(10))
WINDOW_COMMAND(GotoBookmark2, GotoBookmark(2))
WINDOW_COMMAND(GotoBookmark3, GotoBookmark(3))
WINDOW_COMMAND(GotoBookmark4, GotoBookmark(4))
WINDOW_COMMAND(GotoBookmark5, GotoBookmark(5))
WINDOW_COMMAND(GotoBookmark6, GotoBookmark(6))
WINDOW_COMMAND(GotoBookmark7, GotoBookmark(7))
WINDOW_COMMAND(GotoBookmark8, GotoBookmark(8))
WINDOW_COMMAND(GotoBookmark9, GotoBookmark(9))
DOCUMENT_COMMAND(ShowWordHelp, Window->GetParameterCommands().ShowWordHelp())
WINDOW_COMMAND(JumpToLineFromPanel, JumpToLineFromPanel())
SOURCE_COMMAND(CursorDown, CursorDown)
SOURCE_COMMAND(CursorLeft, CursorLeft)
SOURCE_COMMAND(CursorWordLeft, WordLeft)
SOURCE_COMMAND(CursorRight, CursorRight)
SOURCE_COMMAND(CursorWordRight, WordRight)
SOURCE_COMMAND(CursorToLineStart, LineStart)
SOURCE_COMMAND(CursorToTextEnd, DocumentEnd)
VIEW_COMMAND(CursorToWindowBottom, CursorToWindowBottom)
SOURCE_COMMAND(CursorToLineEnd, LineEnd)
SOURCE_COMMAND(CursorToDocumentEnd, DocumentEnd)
SOURCE_COMMAND(CursorToDocumentStart, DocumentStart)
VIEW_COMMAND(CursorToWindowTop, CursorToWindowTop)
SOURCE_COMMAND(CursorUp, CursorUp)
DOCUMENT_COMMAND(OpenFileAtCursor, OpenFileNamedAtCursor())
VIEW_COMMAND(PageDown, PageDown)
VIEW_COMMAND(PageUp, PageUp)
SOURCE_COMMAND(Paste, PasteFromClipboard)
DOCUMENT_COMMAND(Print, View().Print(Window->GetPrintTitle()))
SOURCE_COMMAND(QuoteBlock, QuoteBlock)
EMPTY_COMMAND(EmptyCommand1)
DOCUMENT_COMMAND(Redo, TWaitCursorScope wait; Source().Redo())
DOCUMENT_COMMAND(Reload, AskAndReload())
VIEW_COMMAND(ScrollLineDown, ScrollLineDown)
VIEW_COMMAND(ScrollLineUp, ScrollLineUp)
SOURCE_COMMAND(SelectAll, SelectAll)
SOURCE_COMMAND(SelectLine, SelectLine)
SOURCE_COMMAND(SelectWord, SelectWord)
EMPTY_COMMAND(EmptyCommand2)
WINDOW_COMMAND(ToggleBookmark1, ToggleBookmark(1))
WINDOW_COMMAND(ToggleBookmark10, ToggleBookmark(10))
WINDOW_COMMAND(ToggleBookmark2, ToggleBookmark(2))
WINDOW_COMMAND(ToggleBookmark3, ToggleBookmark(3))
WINDOW_COMMAND(ToggleBookmark4, ToggleBookmark(4))
WINDOW_COMMAND(ToggleBookmark5, ToggleBookmark(5))
WINDOW_COMMAND(ToggleBookmark6, ToggleBookmark(6))
WINDOW_COMMAND(ToggleBookmark7, ToggleBookmark(7))
WINDOW_COMMAND(ToggleBookmark8, ToggleBookmark(8))
WINDOW_COMMAND(ToggleBookmark9, ToggleBookmark(9))
SOURCE_COMMAND(LowerCaseBlock, LowerCaseBlock)
SOURCE_COMMAND(UpperCaseBlock, UpperCaseBlock)
PARAMETER_COMMAND(ReplaceLine)
DOCUMENT_COMMAND(SetupPreferences, if (PreferencesDialog()) AcceptEditedPreferences())
DOCUMENT_COMMAND(PrintWithOptions, if (PrintOptionsDialog()) AcceptEditedPreferences())
DOCUMENT_COMMAND(SetupLanguage, LanguageDialog(); BroadcastSettings())
SOURCE_COMMAND(LowerCaseWord, LowerCaseWord)
SOURCE_COMMAND(UpperCaseWord, UpperCaseWord)
DOCUMENT_COMMAND(ShowCodeTemplates, ExpandCodeTemplateAtCaret())
DOCUMENT_COMMAND(ToggleAutoIndent, GlobalEditorPreferences().AutoIndentMode ^= true; BroadcastSettings())
DOCUMENT_COMMAND(ToggleInsertMode, GlobalEditorPreferences().InsertMode ^= true; BroadcastSettings())
DOCUMENT_COMMAND(Undo, TWaitCursorScope wait; Source().Undo())
SOURCE_COMMAND(UnindentBlock, UnindentBlock)
WINDOW_COMMAND(UpdateFoundInstanceList, RefreshFoundInstanceList())
WINDOW_COMMAND(UpdateLocationMarks, UpdateLocationMarks())
WINDOW_COMMAND(UpdateSearchPanel, UpdateSearchPanel())
PARAMETER_COMMAND(SetWordWrap)
EMPTY_COMMAND(EmptyCommand3)

#undef SOURCE_COMMAND
#undef VIEW_COMMAND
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
    const std::string path = VFS_ChangeFileName(TServerDocument::GetFileName(), name);
    if (!VFS_FileExists(path)) {
        ShowInformationMessage("Cannot find file named " + path + ".");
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
        ShowInformationMessage("Cannot find file named " + path + ".");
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

void TTextDocument::ExpandCodeTemplateAtCaret()
{
    TTextView& view = View();
    if (view.HandleAllocated() && IsWindowVisible(view.GetHandle()) && view.CanFocus())
        view.SetFocus();
    view.ExpandCodeTemplate();
}
