// A scripted session of the stand-in host: it runs a session script's
// lines against the loaded plug-ins, the way a user at the host would,
// and writes what happened to the log. No presenter is needed.
#pragma once

#include "hostapp/dialog_answers.h"
#include "hostapp/session_script.h"
#include "host/client_interfaces.h"
#include "host/text_editor_commands.h"
#include "platform/classes/interface_ptr.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

class TStandInClient;

class THostSession {
public:
    // SessionFile is what "open" without a path opens.
    THostSession(TStandInClient& Client, std::string SessionFile, std::ostream& Log);
    ~THostSession();
    THostSession(const THostSession&) = delete;
    THostSession& operator=(const THostSession&) = delete;

    // True when every line ran; else the log ends with the failing line's
    // number and why, and the rest is not run.
    bool Run(const std::vector<TSessionLine>& Lines);

    // The file the last "save" wrote, empty before.
    const std::string& GetSavedFile() const { return SavedFile; }

private:
    void RunLine(const TSessionLine& Line);
    void Open(const std::string& Path);
    void Command(const std::string& Text);
    void Find(const TSessionLine& Line);
    void Close(bool Discard);
    void Launch(const std::string& Text);
    void ExpectLine(const std::string& Text);
    void ExpectCaret(const std::string& Text);
    void Picture(const std::string& Path);

    IServerDocument& Document() const;
    ITextEditorCommands& Commands() const;
    ITextDocumentLines& Lines() const;
    HWND EditorWindow() const;
    void FocusEditor() const;
    // The caret's line and column, from 0, as the document answers them.
    std::pair<Integer, Integer> Caret() const;
    std::string LineText(Integer Index) const;
    void LogFoundLine();
    void LogHostCalls();
    void CheckDialogs();

    static void RecordUnanswered(void* Context, const TModalRecord& Record) noexcept;

    TStandInClient& Client;
    std::string SessionFile;
    std::ostream& Log;
    TDialogAnswers Dialogs;
    std::vector<TModalRecord> Unanswered;
    std::size_t LoggedCalls = 0;
    std::size_t LoggedAnswers = 0;
    // The open document and its two interfaces; empty when none is open.
    TInterfacePtr<IServerDocument> Current;
    TInterfacePtr<ITextEditorCommands> CurrentCommands;
    TInterfacePtr<ITextDocumentLines> CurrentLines;
    std::string SavedFile;
};

// A session failure: the message says what was expected or refused.
class ESessionFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
