/*
 * Builds the editor view form of a text document and carries its file, bookmark, status-bar and
 * search-panel work. The constructor creates the text source, parser and view, builds the
 * parameter commands from the view and source, and SetupControls joins view, source, parser and
 * language manager. LoadFromFile and SaveToFile go through the host's file system. A failed load
 * records UnreadFile, and SaveToFile then refuses that name until SetDocumentFile binds another
 * one. BookmarkLines mirrors the source's bookmarks for the panel's indicators, and the
 * found-instance list is filled from the source's panel search and read back by
 * JumpToLineFromPanel.
 */
#include "server/text_window.h"

#include "editor/attr_item.h"
#include "editor/syntax_parser.h"
#include "host/client_gui.h"
#include "host/client_message_form.h"
#include "host/system_state.h"
#include "host/text_conversions.h"
#include "host/vfs_api.h"
#include "host/vfs_stream.h"
#include "platform/classes/dx_edit.h"
#include "platform/classes/exception.h"
#include "platform/classes/form_resource.h"
#include "platform/classes/list_box.h"
#include "platform/classes/os_error.h"
#include "platform/classes/path_text.h"
#include "platform/classes/text_utils.h"
#include "platform/system/cleanup_on_throw.h"
#include "platform/system/files.h"
#include "platform/system/last_error.h"
#include "platform/system/window.h"
#include "server/editor_preferences.h"
#include "server/language_file_cache.h"
#include "server/language_manager.h"
#include "server/parameter_commands.h"
#include "server/text_panel.h"
#include "server/text_source.h"
#include "server/text_view.h"
#include "textsource/source_strings.h"

#include <limits>

namespace {

// Longest text kept from the search edit and from a file extension; anything after it is dropped
// before use.
constexpr std::size_t kMaxText = 255;
// Largest stream size accepted: the write count is passed to WriteBuffer as an Integer, so a
// buffer above this could not be handed over in one call.
constexpr Int64 kHostStreamLimit = std::numeric_limits<Integer>::max();

// The list enabled again however its filling ends.
struct TEnableAfter {
    TControl* Control;
    ~TEnableAfter() { Control->SetEnabled(true); }
};

std::string FoundEntry(Integer Line, const std::string& Tag)
{
    std::string number = std::to_string(Line);
    if (number.size() < 4)
        number.insert(0, 4 - number.size(), '0');
    return number + ":" + Tag;
}

// Focus moves only to a control the user can see; a window not yet shown
// keeps the focus where it is.
void FocusIfShown(TWinControl* Control)
{
    // The handle test comes first, so a window without a handle is skipped before its visibility
    // is asked.
    if (Control->HandleAllocated() && IsWindowVisible(Control->GetHandle()) && Control->CanFocus())
        Control->SetFocus();
}

// A borderless form captioned "Text"; the view fills it.
const char* const TextWindowLayout = R"(object TextWindow: TTextWindow
  BorderStyle = bsNone
  Caption = 'Text'
end
)";

// Every load failure goes through this one message: the quoted file name, then the reason carried
// by the exception.
void ReportFileError(const std::string& FileName, const std::string& Reason)
{
    ShowErrorMessage("Cannot open file \"" + FileNameText(FileName) + "\". " + Reason);
}

// The host's file calls answer no reason, but leave the system's last error
// on the thread as the system's own file calls do: its text, where there is
// one, says why.
std::string HostReason(DWORD Code, const char* Otherwise)
{
    // With ERROR_SUCCESS no code was left, so the fixed text is used; a code whose system text is
    // empty falls back to it as well.
    const std::string text = Code != ERROR_SUCCESS ? SysErrorMessage(Code) : std::string();
    return text.empty() ? std::string(Otherwise) : text;
}

std::string ReadHostFile(const std::string& FileName)
{
    // Cleared first, so a code left by an earlier call is not reported as this open's reason; if
    // the host sets nothing, HostReason uses its fixed text.
    SetLastError(ERROR_SUCCESS);
    TVFS_Stream stream(FileName, VFS_ModeRead);
    if (!stream.GetHandle())
        throw Exception(HostReason(GetLastError(), "The host could not open it."));
    // Checked before any byte is read, so an oversized file is refused with its own reason.
    if (stream.GetSize() > kHostStreamLimit)
        throw Exception("It is larger than 2 GB.");
    // Reached only with an open handle and an accepted size; the rest of the stream becomes the
    // returned string.
    return ReadRestOfStream(&stream);
}

} // namespace

TTextWindow::TTextWindow(TComponent* AOwner, TTextPanel* Panel)
    : TServerViewForm(AOwner), Panel(Panel)
{
    // Every slot starts at -1, the value meaning no bookmark; slot 0 is never used, since
    // bookmarks run 1 to 10.
    BookmarkLines.fill(-1);
    // Read by AfterConstruction, once the constructors have run.
    if (!HasFormResource(StaticClass()))
        RegisterFormResource(StaticClass(), TextWindowLayout);
    // The three parts are created with this form as their owner; Commands is built after them
    // because it is constructed from the view and the text source.
    TextSource = NewObject<TTextSource>(this);
    Parser = NewObject<TSyntaxParser>(this);
    View = NewObject<TTextView>(this);
    Commands = std::make_unique<TParameterCommands>(*View, *TextSource);
    // A go-to-line request from the parameter commands opens this window's own dialog.
    Commands->OnGotoLineDialog = TNotifyEvent::Bind<&TTextWindow::GotoLineRequested>(this);
    // Called from the constructor, so this class's SetupControls runs here even when a derived
    // class overrides it.
    SetupControls();
}

TTextWindow::~TTextWindow() = default;

void TTextWindow::TakeFocus()
{
    FocusIfShown(this);
}

void TTextWindow::SetupControls()
{
    View->SetParent(this);
    View->SetAlign(alClient);
    View->SetMemoSource(TextSource);
    View->SetUseMonoFont(false);
    // The undo limit is set on both the view and the source, to the same 10000 steps.
    View->SetUndoLimit(10000);
    View->SetSelColor(clBlack);
    View->SetSelBackColor(clYellow);
    View->SetScrollBars(ssBoth);
    View->SetStringsOptions(TStringsOptions{});
    View->SetBlockOption(bkBoth);
    // Every state change of the view reaches the status bar through StateChanged.
    View->OnStateChange = TStateChangeEvent::Bind<&TTextWindow::StateChanged>(this);
    View->SetOptions(TMemoOptions{moDrawGutter, moThumbTracking});
    View->SetBorderStyle(bsNone);
    TextSource->SetSyntaxParser(Parser);
    TextSource->SetTemplatesType("Custom");
    TextSource->SetUndoLimit(10000);
    TLanguageManager* languages = TextSource->GetLanguageManager();
    // Syntax and template files are both looked up in System/Languages/, with extensions syn and
    // tpl.
    languages->SyntaxDirectory = "System/Languages/";
    languages->TemplateDirectory = "System/Languages/";
    languages->SyntaxFileExtension = "syn";
    languages->TemplateFileExtension = "tpl";
    languages->IniFileName = "Languages.ini";
    TextSource->SetDelimeters(SProgramDelimiters);
}

bool TTextWindow::SetDocumentFile(const std::string& FileName)
{
    // The object name is the path that later saves open.
    TextSource->RenameObject(FileName);
    // Binding the same name keeps the save block, so a file that failed to load stays unwritable
    // until another name is bound.
    if (FileName != UnreadFile)
        UnreadFile.clear();
    // The extension arrives with its leading dot, which is removed: "top.vhd" gives the key "vhd",
    // and a name without an extension gives an empty key.
    std::string extension = VFS_ExtractFileExt(FileName).substr(0, kMaxText);
    if (!extension.empty())
        extension.erase(0, 1);
    std::string key;
    ExtensionToLanguageKey(extension, key);
    TextSource->SetLanguageKey(key);
    ApplyPreferences();
    TextSource->SetTemplatesType("Custom");
    // Bookmarks are reset after the settings and language are applied, and the indicators then
    // show all ten cleared.
    BookmarkLines.fill(-1);
    UpdateLocationMarks();
    // A newly bound document counts as unmodified, even before any text is loaded.
    TextSource->SetModified(false);
    // Always true; the bool return matches LoadFromFile's.
    return true;
}

void TTextWindow::ApplyPreferences()
{
    // Counted so that WM_PREFERENCESAPPLIEDCOUNT can report how often settings reached this
    // window.
    ++PreferencesApplied;
    const TTextEditorPreferences& preferences = GlobalEditorPreferences();
    AssignDefaultAttribute(preferences);
    View->AssignPreferences(preferences);
    // Reloaded last, so the scheme and templates are read after the default attribute is set.
    ReloadLanguage();
}

// Every attribute that takes the default takes its back colour from here,
// so text cells share the editor's background with the rest of the row.
void TTextWindow::AssignDefaultAttribute(const TTextEditorPreferences& Preferences)
{
    TDefAttrItem* attribute = Parser->GetDefaultAttr();
    attribute->SetBackColor(Preferences.WindowColor);
    attribute->GetFont()->Assign(Preferences.GetFont());
}

void TTextWindow::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    // Both counters are answered here without calling the base dispatch; the result is the counter
    // itself.
    case WM_PREFERENCESAPPLIEDCOUNT:
        Message.Result = PreferencesApplied;
        return;
    case WM_LANGUAGEFILESREADCOUNT:
        // The value comes from the language file cache, not from this window.
        Message.Result = LanguageFileCache().GetReadCount();
        return;
    default:
        inherited::Dispatch(Message);
    }
}

void TTextWindow::ExtensionToLanguageKey(const std::string& Extension, std::string& Key)
{
    // The extension is used unchanged as the key; a derived window can override this virtual to
    // map it.
    Key = Extension;
}

bool TTextWindow::LoadFromFile(const std::string& FileName)
{
    // The host's file system decides: a bare name or a file only the host
    // holds is read where it is, not taken for a new empty document. Nor is
    // a folder: reading it is refused with the reason.
    if (!VFS_FileExists(FileName) && !DirectoryExists(FileName))
        return SetDocumentFile(FileName);
    try {
        // Read whole before anything changes, so a failing read leaves the
        // text and the language; then the file's language and the settings
        // before the text, which is then parsed and measured once, in its
        // own language, instead of again for each setting applied after it.
        std::string bytes = ReadHostFile(FileName);
        SetDocumentFile(FileName);
        TextSource->LoadText(std::move(bytes));
    } catch (const Exception& e) {
        // Set in the catch, after any SetDocumentFile call has run, so the rename inside it cannot
        // clear this; SaveToFile refuses this name from now on.
        UnreadFile = FileName;
        ReportFileError(FileName, e.GetMessage());
        return false;
    }
    return true;
}

bool TTextWindow::SaveToFile(const std::string&, const std::string& FileName)
{
    // Only a save to the very name whose load failed is refused; saving under another name goes
    // ahead.
    if (!UnreadFile.empty() && FileName == UnreadFile) {
        ShowErrorMessage("Cannot save \"" + FileNameText(FileName) +
                         "\": it was not read, and saving would overwrite it.");
        return false;
    }
    // Renamed before the write, so the stream below opens the new name; the rename stays even if
    // the save fails.
    TextSource->RenameObject(FileName);
    ShowArrowCursor();
    try {
        // Built whole first, so that nothing reaches the host unless all
        // of it can, then handed over in one write: the host already saves
        // through a temporary file.
        const std::string bytes = TextSource->SaveToString();
        // Checked before the stream is opened, so an oversized text never opens the file for
        // creation.
        if (Int64(bytes.size()) > kHostStreamLimit)
            throw Exception("It would be larger than 2 GB.");
        // Cleared so that the code read after the write is the host's, not a leftover.
        SetLastError(ERROR_SUCCESS);
        {
            // The inner block closes the stream before HostFileHolds looks at the file.
            TVFS_Stream stream(TextSource->GetObjectName(), VFS_ModeCreate);
            if (!stream.GetHandle())
                throw Exception(HostReason(GetLastError(), "The host could not create it."));
            stream.WriteBuffer(bytes.data(), Integer(bytes.size()));
        }
        // Taken right after the close and before HostFileHolds, whose own calls could replace the
        // thread's last error.
        const DWORD reason = GetLastError();
        // The save counts only if HostFileHolds accepts the named file against these bytes.
        if (!HostFileHolds(TextSource->GetObjectName(), bytes))
            throw Exception(HostReason(reason, "The host did not write it."));
    } catch (const Exception& e) {
        ShowErrorMessage("Cannot save \"" + FileNameText(FileName) + "\". " + e.GetMessage());
        return false;
    }
    // Reached only after that check, so a failed save leaves the text marked modified.
    TextSource->SetModified(false);
    return true;
}

void TTextWindow::LoadFromStream(TStream* Stream)
{
    TextSource->LoadFromStream(Stream);
}

void TTextWindow::SaveToStream(TStream* Stream)
{
    TextSource->SaveToStream(Stream);
}

Integer TTextWindow::GetBookmarkLine(Integer N) const
{
    // Numbers outside 1 to 10 read as -1, the same as an unset bookmark.
    return CheckBookmark(N) ? BookmarkLines[static_cast<std::size_t>(N)] : -1;
}

void TTextWindow::ToggleBookmark(Integer N)
{
    if (!CheckBookmark(N))
        return;
    const Integer caretLine = TextSource->GetCursor().Line;
    // Toggling on the line that already holds bookmark N clears it; on any other line the bookmark
    // moves to the caret's line.
    if (BookmarkLines[static_cast<std::size_t>(N)] == caretLine) {
        ClearBookmark(N);
        return;
    }
    TextSource->SetBookmark(N);
    BookmarkLines[static_cast<std::size_t>(N)] = caretLine;
    // The slot, the source and the panel indicator are updated together, so GetBookmarkLine and
    // the panel agree.
    Panel->SetBookmarkIndicator(N, true);
    TakeFocus();
}

void TTextWindow::ClearBookmark(Integer N)
{
    if (!CheckBookmark(N))
        return;
    Panel->SetBookmarkIndicator(N, false);
    TextSource->ClearBookmark(N);
    BookmarkLines[static_cast<std::size_t>(N)] = -1;
    TakeFocus();
}

void TTextWindow::GotoBookmark(Integer N)
{
    TakeFocus();
    if (CheckBookmark(N))
        TextSource->GotoBookmark(N);
    TextSource->SelectLine();
}

void TTextWindow::UpdateLocationMarks()
{
    // Runs 1 to 10, matching the valid bookmark numbers; slot 0 is never shown.
    for (Integer n = 1; n <= 10; ++n)
        Panel->SetBookmarkIndicator(n, BookmarkLines[static_cast<std::size_t>(n)] != -1);
}

void TTextWindow::StateChanged(TObject*, TMemoStates Changes)
{
    UpdateStatusBar(Changes);
}

void TTextWindow::UpdateStatusBar(TMemoStates Changes)
{
    // Position and mode are rewritten only when their state changed; the third pane is recomputed
    // on every change, with read-only taking precedence over modified.
    if (Changes.Contains(msCursorMoved))
        SetStatusBarText(1, View->GetCursorPosText());
    if (Changes.Contains(msOverwriteMode))
        SetStatusBarText(2, TextSource->GetOverwriteMode() ? "Overwrite" : "Insert");
    SetStatusBarText(3, View->GetReadOnly() ? "Read Only" : TextSource->GetModified() ? "Modified" : "");
}

Integer TTextWindow::PanelFindFirst(const std::string& Text, bool CaseSensitive, bool WholeWordsOnly,
                                    bool RegularExpr)
{
    return TextSource->PanelFindFirst(Text, CaseSensitive, WholeWordsOnly, RegularExpr);
}

Integer TTextWindow::PanelFindNext()
{
    return TextSource->PanelFindNext();
}

void TTextWindow::FillFoundInstanceList()
{
    // The search text is cut to kMaxText characters before it is searched.
    const std::string text = Panel->GetSearchEdit()->GetText().substr(0, kMaxText);
    TStrings* entries = Panel->GetFoundInstanceList()->GetItems();
    const std::string tag = GetFoundInstanceTag();
    // Between BeginUpdate and EndUpdate the list redraws once; the cleanup ends the update if a
    // search throws, and the plain call below ends it otherwise.
    entries->BeginUpdate();
    {
        const TCleanupOnThrow end([entries] { entries->EndUpdate(); });
        // PanelFindFirst starts the search and PanelFindNext continues it until -1; each line
        // found becomes one entry.
        for (Integer line = PanelFindFirst(text, Panel->GetCaseSensitive(), Panel->GetWholeWord(),
                                           Panel->GetRegularExpression());
             line != -1; line = PanelFindNext())
            entries->Add(FoundEntry(line, tag));
    }
    entries->EndUpdate();
}

void TTextWindow::RefreshFoundInstanceList()
{
    const TWaitCursorScope wait;
    TListBox* list = Panel->GetFoundInstanceList();
    // The selected entry's text is saved before clearing and is chosen again only when filling
    // succeeds.
    const std::string selected = Panel->GetSelectedFoundInstance();
    // Disabled while filled; TEnableAfter enables it again on the error return too.
    list->SetEnabled(false);
    {
        const TEnableAfter enable{list};
        list->Clear();
        try {
            FillFoundInstanceList();
        } catch (const Exception& e) {
            // Cleared again, so no partial result stays shown after a failed search.
            list->Clear();
            ShowErrorMessage(e.GetMessage());
            return;
        }
    }
    // Outside the block, so the list is enabled again before the selection is restored.
    Panel->SelectFoundInstance(selected);
}

void TTextWindow::UpdateSearchPanel()
{
    Panel->EnableHistoryList();
    RefreshFoundInstanceList();
}

void TTextWindow::JumpToLineFromPanel()
{
    const std::string entry = Panel->GetSelectedFoundInstance();
    // Entries without a colon, or without a number before it, are ignored.
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos)
        return;
    Integer number = 0;
    if (!TryTextToInt(Trim(entry.substr(0, colon)), number))
        return;
    SelectLineAt(number - 1);
    View->Repaint();
    // Focus goes back to the found list, if it is shown.
    FocusIfShown(Panel->GetFoundInstanceList());
}

Integer TTextWindow::GetLineCount() const
{
    return TextSource->GetLineCount();
}

std::string TTextWindow::GetLine(Integer Index) const
{
    return TextSource->GetLine(Index);
}

void TTextWindow::SetLine(Integer Index, const std::string& Text)
{
    TextSource->SetLine(Index, Text);
}

void TTextWindow::SelectLineAt(Integer Line)
{
    // The caret goes to column 0 of Line before the whole line is selected.
    TextSource->SetCursorPos(TTextPos{TDisplayColumn(0), Line});
    TextSource->SelectLine();
}
