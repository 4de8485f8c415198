// The editor view form of a text document: it owns the document's text
// source, parser and editor control, loads and saves the file through the
// host's file system, keeps the ten bookmarks the host sets, feeds the
// host's status bar and fills and follows the search panel's found list.
#pragma once

#include "host/server_view_form.h"
#include "textsource/memo_types.h"

#include <array>
#include <memory>
#include <string>

// X(window method, operation): the editor commands that are one step of
// the text source; the document calls the window's method of the command's
// name.
#define TEXT_WINDOW_SOURCE_COMMANDS(X) \
    X(DeleteSelection, DeleteSelection) \
    X(Copy, CopyToClipboard) \
    X(Cut, CutToClipboard) \
    X(DeleteChar, DeleteChar) \
    X(Backspace, Backspace) \
    X(DeleteLine, DeleteLine) \
    X(DeleteWordLeft, DeleteWordLeft) \
    X(DeleteToLineEnd, DeleteToLineEnd) \
    X(DeleteWordRight, DeleteWordRight) \
    X(CopyBlock, CopyBlock) \
    X(SelectColumnWordLeft, SelectColumnWordLeft) \
    X(SelectColumnWordRight, SelectColumnWordRight) \
    X(SelectColumnToDocumentStart, SelectColumnToDocumentStart) \
    X(SelectColumnToDocumentEnd, SelectColumnToDocumentEnd) \
    X(SelectColumnToLineStart, SelectColumnToLineStart) \
    X(SelectColumnToLineEnd, SelectColumnToLineEnd) \
    X(SelectLeft, SelectLeft) \
    X(SelectWordLeft, SelectWordLeft) \
    X(SelectColumnDown, SelectColumnDown) \
    X(SelectColumnLeft, SelectColumnLeft) \
    X(SelectColumnRight, SelectColumnRight) \
    X(SelectColumnUp, SelectColumnUp) \
    X(SelectRight, SelectRight) \
    X(SelectWordRight, SelectWordRight) \
    X(SelectToDocumentStart, SelectToDocumentStart) \
    X(SelectToLineStart, SelectToLineStart) \
    X(SelectToDocumentEnd, SelectToDocumentEnd) \
    X(SelectToLineEnd, SelectToLineEnd) \
    X(SelectDown, SelectDown) \
    X(SelectUp, SelectUp) \
    X(Find, ShowFindDialog) \
    X(Replace, ShowReplaceDialog) \
    X(SearchAgain, SearchAgain) \
    X(IndentBlock, IndentBlock) \
    X(InsertLineBreak, InsertLineBreak) \
    X(EnterKey, EnterKey) \
    X(BackTabKey, BackTabKey) \
    X(TabKey, TabKey) \
    X(CursorDown, CursorDown) \
    X(CursorLeft, CursorLeft) \
    X(CursorWordLeft, WordLeft) \
    X(CursorRight, CursorRight) \
    X(CursorWordRight, WordRight) \
    X(CursorToLineStart, LineStart) \
    X(CursorToTextEnd, DocumentEnd) \
    X(CursorToLineEnd, LineEnd) \
    X(CursorToDocumentEnd, DocumentEnd) \
    X(CursorToDocumentStart, DocumentStart) \
    X(CursorUp, CursorUp) \
    X(Paste, PasteFromClipboard) \
    X(QuoteBlock, QuoteBlock) \
    X(SelectAll, SelectAll) \
    X(SelectLine, SelectLine) \
    X(SelectWord, SelectWord) \
    X(LowerCaseBlock, LowerCaseBlock) \
    X(UpperCaseBlock, UpperCaseBlock) \
    X(LowerCaseWord, LowerCaseWord) \
    X(UpperCaseWord, UpperCaseWord) \
    X(UnindentBlock, UnindentBlock)

// X(window method, operation): the editor commands that are one step of
// the editor control (its pages, window rows and scrolling).
#define TEXT_WINDOW_VIEW_COMMANDS(X) \
    X(SelectColumnPageDown, ColumnSelectPageDown) \
    X(SelectColumnPageUp, ColumnSelectPageUp) \
    X(SelectColumnToWindowBottom, ColumnSelectToWindowBottom) \
    X(SelectColumnToWindowTop, ColumnSelectToWindowTop) \
    X(SelectPageDown, SelectPageDown) \
    X(SelectToWindowBottom, SelectToWindowBottom) \
    X(SelectPageUp, SelectPageUp) \
    X(SelectToWindowTop, SelectToWindowTop) \
    X(CursorToWindowBottom, CursorToWindowBottom) \
    X(CursorToWindowTop, CursorToWindowTop) \
    X(PageDown, PageDown) \
    X(PageUp, PageUp) \
    X(ScrollLineDown, ScrollLineDown) \
    X(ScrollLineUp, ScrollLineUp)

// Counters the editor view's window answers, so that the host side can see
// across the library boundary that one settings change reaches each open
// document once and reads each language file at most once per library.
constexpr Cardinal WM_PREFERENCESAPPLIEDCOUNT = 0x8000 + 0x126;
// Language files the library read rather than took from its cache.
constexpr Cardinal WM_LANGUAGEFILESREADCOUNT = 0x8000 + 0x127;

class TParameterCommands;
class TSyntaxParser;
class TTextEditorPreferences;
class TTextPanel;
class TTextSource;
class TTextView;
class TStream;

class TTextWindow : public TServerViewForm {
    DECLARE_CLASS(TTextWindow, TServerViewForm)
public:
    // Panel is the document's, not owned.
    TTextWindow(TComponent* AOwner, TTextPanel* Panel);
    ~TTextWindow() override;

    TTextSource* GetTextSource() const { return TextSource; }
    TSyntaxParser* GetParser() const { return Parser; }
    TTextView* GetView() const { return View; }
    TTextPanel* GetPanel() const { return Panel; }
    TParameterCommands& GetParameterCommands() const { return *Commands; }
    const std::string& GetPrintTitle() const { return PrintTitle; }

    // Binds the window to FileName: the object name, the language key of
    // its extension, unset bookmarks, not modified.
    bool SetDocumentFile(const std::string& FileName);
    // The library-wide settings into the parser's default attribute (window
    // colour and font) and the view, then the language's scheme and
    // templates again.
    void ApplyPreferences();
    Integer GetPreferencesApplied() const { return PreferencesApplied; }
    // Reads the file through the host when the host has it. A file that
    // cannot be read is reported, the text stays as it was and saving is
    // refused until another file is bound.
    virtual bool LoadFromFile(const std::string& FileName);
    // False, with the error box and the text still modified, when the file
    // cannot be written or the last load of this file failed.
    virtual bool SaveToFile(const std::string& Text, const std::string& FileName);
    virtual void LoadFromStream(TStream* Stream);
    virtual void SaveToStream(TStream* Stream);
    virtual void ExtensionToLanguageKey(const std::string& Extension, std::string& Key);

    // N from 1 to 10.
    virtual void ToggleBookmark(Integer N);
    virtual void GotoBookmark(Integer N);
    virtual void ClearBookmark(Integer N);
    Integer GetBookmarkLine(Integer N) const;
    void UpdateLocationMarks();

    virtual void StateChanged(TObject* Sender, TMemoStates Changes);
    void UpdateStatusBar(TMemoStates Changes);

    std::string GetFoundInstanceTag() const { return "Doc1"; }
    Integer PanelFindFirst(const std::string& Text, bool CaseSensitive, bool WholeWordsOnly, bool RegularExpr);
    Integer PanelFindNext();
    void FillFoundInstanceList();
    // A bad mask leaves the list empty and enabled and shows its error.
    void RefreshFoundInstanceList();
    void UpdateFoundInstanceList() { RefreshFoundInstanceList(); }
    void UpdateSearchPanel();
    void JumpToLineFromPanel();

#define TEXT_WINDOW_COMMAND(Name, Operation) void Name();
    TEXT_WINDOW_SOURCE_COMMANDS(TEXT_WINDOW_COMMAND)
    TEXT_WINDOW_VIEW_COMMANDS(TEXT_WINDOW_COMMAND)
#undef TEXT_WINDOW_COMMAND
    // The wait cursor while they run, the arrow afterwards.
    void Undo();
    void Redo();
    // The window takes the focus first.
    void ShowCodeTemplates();
    // Under PrintTitle.
    void Print();
    bool PrintWithOptions();
    // The view's own settings copy; True on OK. The document takes the
    // result into the library-wide settings and broadcasts.
    bool EditPreferences();
    // Each inverts one library-wide setting and nothing else: the views
    // follow when the document broadcasts the change.
    void ToggleInsertMode();
    void ToggleAutoIndent();
    // The dialog, then the language's scheme and templates again.
    void EditSyntaxScheme();
    void SetupLanguage();
    // Asked again until the number names a line; for a go-to request
    // without a line.
    void GotoLineDialog();

    Integer GetLineCount() const;
    std::string GetLine(Integer Index) const;
    void SetLine(Integer Index, const std::string& Text);
    void SelectLineAt(Integer Line);

    void Dispatch(TMessage& Message) override;

protected:
    virtual void SetupControls();

private:
    void AssignDefaultAttribute(const TTextEditorPreferences& Preferences);
    void ReloadLanguage();
    // Only a window the user can see takes the focus.
    void TakeFocus();
    void GotoLineRequested(TObject* Sender) { GotoLineDialog(); }
    bool CheckBookmark(Integer N) const { return N >= 1 && N <= 10; }

    TTextPanel* Panel;
    std::array<Integer, 11> BookmarkLines; // 1 to 10
    TTextSource* TextSource = nullptr;
    TSyntaxParser* Parser = nullptr;
    TTextView* View = nullptr;
    std::unique_ptr<TParameterCommands> Commands;
    std::string PrintTitle;
    // The file whose load failed: never written over from this text.
    std::string UnreadFile;
    Integer PreferencesApplied = 0;
};
