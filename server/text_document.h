// The document of both text-editor plug-ins, one per open file: it builds
// the search panel and the editor window with a view over each, loads and
// saves the file through the window, and offers the host the editor
// commands and line access. The concrete documents only name the views.
#pragma once

#include "host/server_document.h"
#include "host/text_editor_commands.h"

#include <string>

class TTextPanel;
class TTextWindow;
class TTextSource;
class TTextView;

class TTextDocument
    : public TInterfaced<ITextDocumentLines, TInterfaced<ITextEditorCommands, TServerDocument>> {
    DECLARE_CLASS(TTextDocument, TInterfaced<ITextDocumentLines, TInterfaced<ITextEditorCommands, TServerDocument>>)
public:
    TTextDocument(IServerModule* Module, std::string Kind, std::string FileName);
    ~TTextDocument() override;

    // -1 only when the window read the file (or there was none to read).
    LongBool DoFileLoad() override;
    // -1 only when the file was written; else the text stays modified.
    LongBool DoFileSave(const char* Text) override;
    LongBool GetIsSaved() override;
    LongBool GetModified() override;
    void SetModified(LongBool Value) override;

    virtual TTextWindow* CreateWindow();
    virtual std::string GetEditorViewKind() const = 0;
    virtual std::string GetPanelViewKind() const = 0;

    TTextPanel* GetPanel() const { return Panel; }
    TTextWindow* GetWindow() const { return Window; }

    // The host's editor commands, each caught: a failure shows the error
    // box and the command does nothing more.
#define TEXT_DOCUMENT_COMMAND(Position, Name) void Name(char* Parameters) override;
    TEXT_EDITOR_COMMANDS(TEXT_DOCUMENT_COMMAND)
#undef TEXT_DOCUMENT_COMMAND
#define TEXT_DOCUMENT_QUERY(Position, Name)                                                                \
    void Name(const char* Parameters, LongBool* Enabled, LongBool* Checked, LongBool* Visible, char* Text1, \
              char* Text2) override;
    TEXT_EDITOR_STATE_QUERIES(TEXT_DOCUMENT_QUERY)
#undef TEXT_DOCUMENT_QUERY

    // ITextDocumentLines
    Integer GetLineCount() override;
    void GetLine(Integer Index, char* Buffer) override;
    void SetLine(Integer Index, const char* Text) override;
    void SaveToFile(const char* FileName) override;
    void SaveToStream(IStream* Stream) override;
    void LoadFromStream(IStream* Stream) override;
    void ApplyPreferences() override;
    void NotifyPreferencesChanged() override;

protected:
    void CreateViews() override;

private:
    TTextSource& Source() const;
    TTextView& View() const;
    // Through the same interface as the host calls it.
    void BroadcastSettings();
    void SettingsChangedInMemory(TObject* Sender);
    void GotoLineDialogRequested(TObject* Sender);
    void AcceptEditedPreferences();
    void OpenFileNamedAtCursor();
    void AskAndReload();
    void InsertParameterText(const char* Text);

    TTextPanel* Panel = nullptr;
    TTextWindow* Window = nullptr;
};
