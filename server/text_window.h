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

class TParameterCommands;
class TSyntaxParser;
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
    // The library-wide settings into the view, then the language's scheme
    // and templates again.
    void ApplyPreferences();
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

    Integer GetLineCount() const;
    std::string GetLine(Integer Index) const;
    void SetLine(Integer Index, const std::string& Text);
    void SelectLineAt(Integer Line);

protected:
    virtual void SetupControls();

private:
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
};
