// The editor commands that carry a parameter string from the host and
// answer in it: the debugger's marks, the caret, the length, the modified
// flag, the word at the caret, word wrap, going to and replacing lines,
// reading the text, word help and cross-probing. The editor window hands
// them its view; every answer goes through TParameterAnswer.
#pragma once

#include "platform/classes/event.h"
#include "platform/classes/types.h"

#include <string>

class TTextView;
class TTextSource;

class TParameterCommands {
public:
    // View shows Source.
    TParameterCommands(TTextView& View, TTextSource& Source) : View(View), Source(Source) {}
    TParameterCommands(const TParameterCommands&) = delete;
    TParameterCommands& operator=(const TParameterCommands&) = delete;

    // Parameters is the host's buffer of HostParameterBufferSize bytes.
    void ExecuteCommand(char* Parameters);
    // Changes the library-wide preferences and runs OnWordWrapChanged,
    // through which the document tells every editor to apply them.
    void SetWordWrap(const char* Parameters);
    void GetWordWrapState(const char* Parameters, LongBool* Checked);
    void GotoLine(const char* Parameters);
    void ReplaceLine(const char* Parameters);
    void GetText(char* Parameters);
    void ShowWordHelp();
    void CrossProbeQueryTarget(char* Parameters);
    void CrossProbeShowTarget(const char* Parameters);

    TNotifyEvent OnWordWrapChanged;
    // The go-to-line dialog, for a request without a line.
    TNotifyEvent OnGotoLineDialog;

private:
    // The converted "LineNumber" unless 0 or not a number: the caret line.
    Integer MarkLine(const char* Parameters) const;
    Integer CaretLine() const;
    void LinkWithDebugger(const char* Parameters);
    void HiLightLine(const char* Parameters);
    void ErrorLine(const char* Parameters);
    void BreakPoint(char* Parameters);
    void GetCurrentCursorPosition(char* Parameters);
    void GetDocumentLength(char* Parameters);
    void ClearDirtyFlag();
    void QueryDirtyFlag(char* Parameters);
    void GetWordAtCursor(char* Parameters);
    std::string WholeText() const;

    TTextView& View;
    TTextSource& Source;
};

// The part of Text between the (N-1)-th and the N-th Delimiter (N from 1);
// the rest of the text when fewer follow; the whole text without any.
std::string GetDelimitedField(const std::string& Text, int N, char Delimiter);
