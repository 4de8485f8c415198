#include "hostapp/host_session.h"

#include "hostapp/editor_kinds.h"
#include "hostapp/editor_window.h"
#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"
#include "host/parameter_string.h"
#include "platform/classes/application.h"
#include "platform/classes/key_input.h"
#include "platform/classes/text_case.h"
#include "platform/system/code_page_1252.h"
#include "platform/system/focus.h"
#include "platform/system/window.h"
#include "platform/system/window_dc.h"

#include <sstream>
#include <string_view>

namespace {

// A buffer the way the host hands one to a plug-in: at least the documented
// minimum, holding Text.
std::vector<char> HostBuffer(const std::string& Text)
{
    // At least HostParameterBufferSize bytes and always one more than the text, so the copy is
    // followed by at least one zero.
    std::vector<char> buffer(std::max<std::size_t>(HostParameterBufferSize, Text.size() + 1), '\0');
    Text.copy(buffer.data(), Text.size());
    return buffer;
}

std::string Answer(const std::vector<char>& Buffer)
{
    // The answer is whatever the buffer holds up to its first zero byte.
    return std::string(Buffer.data());
}

std::pair<std::string, std::string> SplitFirstWord(const std::string& Text)
{
    // Example: "Find Text=x" splits into "Find" and "Text=x"; with no blank the second part is
    // empty.
    const std::size_t blank = Text.find(' ');
    if (blank == std::string::npos)
        return {Text, {}};
    return {Text.substr(0, blank), Text.substr(blank + 1)};
}

} // namespace

THostSession::THostSession(TStandInClient& Client, std::string SessionFile, std::ostream& Log)
    : Client(Client), SessionFile(std::move(SessionFile)), Log(Log)
{
    // Modal forms that nothing answered are reported to RecordUnanswered for as long as the
    // session lives.
    SetUnansweredModalReporter(&THostSession::RecordUnanswered, this);
    // Host calls made before the session began are never logged.
    LoggedCalls = HostCalls().size();
}

THostSession::~THostSession()
{
    // Removes the reporter, so no report reaches a destroyed session.
    SetUnansweredModalReporter(nullptr, nullptr);
}

void THostSession::RecordUnanswered(void* Context, const TModalRecord& Record) noexcept
{
    // The reporter is noexcept, so a failed push_back is swallowed rather than let out.
    try {
        static_cast<THostSession*>(Context)->Unanswered.push_back(Record);
    } catch (...) {
    }
}

bool THostSession::Run(const std::vector<TSessionLine>& Lines)
{
    for (const TSessionLine& line : Lines) {
        Log << "> " << line.Verb << (line.Written.empty() ? "" : " ") << line.Written << "\n";
        try {
            RunLine(line);
            // Dialogs are checked after each line, so an unanswered one fails the line that raised
            // it.
            CheckDialogs();
        } catch (const std::exception& e) {
            // Host calls made before the failure still reach the log.
            LogHostCalls();
            Log << "line " << line.Number << " failed: " << e.what() << "\n";
            return false;
        }
        LogHostCalls();
    }
    return true;
}

void THostSession::RunLine(const TSessionLine& Line)
{
    const std::string& rest = Line.Rest;
    if (Line.Verb == "open")
        Open(rest.empty() ? SessionFile : rest);
    else if (Line.Verb == "type") {
        FocusEditor();
        TypeKeys(rest);
    } else if (Line.Verb == "press") {
        FocusEditor();
        PressKeys(rest);
    } else if (Line.Verb == "command")
        Command(rest);
    else if (Line.Verb == "answer")
        Dialogs.Queue(Line.Answer);
    else if (Line.Verb == "find")
        Find(Line);
    else if (Line.Verb == "search-again") {
        // SearchAgain gets an empty buffer, meaning no parameters.
        std::vector<char> buffer = HostBuffer({});
        Commands().SearchAgain(buffer.data());
        LogFoundLine();
    } else if (Line.Verb == "save") {
        if (!Document().DoFileSave(nullptr)) {
            CheckDialogs(); // the plug-in's message says why
            throw ESessionFailure("the document did not save its file");
        }
        SavedFile = Document().GetFileName();
        Log << "  saved " << SavedFile << "\n";
    } else if (Line.Verb == "close")
        Close(rest == "discard");
    else if (Line.Verb == "launch")
        Launch(rest);
    else if (Line.Verb == "expect-line")
        ExpectLine(rest);
    else if (Line.Verb == "expect-caret")
        ExpectCaret(rest);
    else if (Line.Verb == "png")
        Picture(rest);
    // Pending window messages are handled after every line, so the next line sees their effects;
    // an unknown verb does nothing but this.
    Application->ProcessMessages();
}

void THostSession::Open(const std::string& Path)
{
    // Only one document may be open at a time.
    if (Current)
        throw ESessionFailure("a document is open already");
    const std::string kind = EditorKindForFile(Path);
    // A file whose extension has no kind passes the empty string as its kind.
    Current = TInterfacePtr<IServerDocument>::Adopt(Client.OpenDocument(kind.c_str(), Path.c_str()));
    if (!Current) {
        CheckDialogs(); // the plug-in's message says why
        throw ESessionFailure("the host could not open " + Path);
    }
    if (!Supports(Current.Get(), CurrentCommands) || !Supports(Current.Get(), CurrentLines))
        throw ESessionFailure("the document offers no editor commands");
    Client.ShowDocument(Current.Get());
    const auto editor = TInterfacePtr<IServerView>::Adopt(Current->GetView(1));
    // The editor view becomes the client's current view, which Launch later hands to RunProcess.
    Client.SetCurrentView(editor.Get());
    const auto module = TInterfacePtr<IServerModule>::Adopt(Current->GetServerModule());
    Log << "  opened " << Path << " as kind \"" << kind << "\" in " << module->GetModuleName() << ", "
        << Lines().GetLineCount() << " lines\n";
}

IServerDocument& THostSession::Document() const
{
    if (!Current)
        throw ESessionFailure("no document is open");
    return *Current.Get();
}

ITextEditorCommands& THostSession::Commands() const
{
    // Called only so that having no open document throws here.
    Document();
    return *CurrentCommands.Get();
}

ITextDocumentLines& THostSession::Lines() const
{
    Document();
    return *CurrentLines.Get();
}

HWND THostSession::EditorWindow() const
{
    const HWND control = EditorControlOf(Document());
    if (!control)
        throw ESessionFailure("the document has no editor window");
    return control;
}

void THostSession::FocusEditor() const
{
    const HWND editor = EditorWindow();
    // The focus moves only when it is somewhere else.
    if (GetFocus() != editor)
        SetFocus(editor);
}

void THostSession::Command(const std::string& Text)
{
    const auto [name, parameters] = SplitFirstWord(Text);
    std::vector<char> buffer = HostBuffer(parameters);
    // A name found among the commands runs that command; any other name is taken as a state query.
    if (const TTextEditorCommandEntry* command = FindTextEditorCommand(name)) {
        (Commands().*command->Command)(buffer.data());
        // The buffer is logged only when the plug-in has changed it, that is, written an answer
        // into it.
        if (Answer(buffer) != parameters)
            Log << "  answer: " << Answer(buffer) << "\n";
        return;
    }
    const TTextEditorStateQueryEntry* query = FindTextEditorStateQuery(name);
    LongBool enabled = 0, checked = 0, visible = 0;
    std::vector<char> text1 = HostBuffer({}), text2 = HostBuffer({});
    (Commands().*query->Query)(buffer.data(), &enabled, &checked, &visible, text1.data(), text2.data());
    Log << "  state: Enabled=" << enabled << " Checked=" << checked << " Visible=" << visible << "\n";
}

void THostSession::Find(const TSessionLine& Line)
{
    // The answer is queued before Find because the dialog comes up inside that call; one still
    // pending afterwards means no dialog took it.
    Dialogs.Queue(Line.Answer);
    std::vector<char> buffer = HostBuffer({});
    Commands().Find(buffer.data());
    if (Dialogs.HasPending())
        throw ESessionFailure("the find dialog did not come up");
    LogFoundLine();
}

std::pair<Integer, Integer> THostSession::Caret() const
{
    // The reply comes back in the same buffer as LineNumber and Column parameters, both counted
    // from 0; std::stoi throws if either is missing, and Run reports that as the line's failure.
    std::vector<char> buffer = HostBuffer("Command=GetCurrentCursorPosition");
    Commands().ExecuteCommand(buffer.data());
    std::string line, column;
    GetParameterValue(buffer.data(), "LineNumber", line);
    GetParameterValue(buffer.data(), "Column", column);
    return {std::stoi(line), std::stoi(column)};
}

// In the script's UTF-8, as the log shows it.
std::string THostSession::LineText(Integer Index) const
{
    std::vector<char> buffer = HostBuffer({});
    Lines().GetLine(Index, buffer.data());
    // The plug-in's text is code page 1252; converting it lets the log and the comparisons use the
    // script's UTF-8.
    return pfsys::Utf8FromCp1252(Answer(buffer));
}

void THostSession::LogFoundLine()
{
    const Integer line = Caret().first;
    // The line is shown counted from 1.
    Log << "  found: line " << line + 1 << ": " << LineText(line) << "\n";
}

void THostSession::Close(bool Discard)
{
    // A modified document closes only with the discard word.
    if (Document().GetModified() && !Discard)
        throw ESessionFailure("the document has unsaved changes (say \"close discard\" to drop them)");
    // Current is emptied and both interfaces released before the client is told, so the session
    // already counts as closed; the local reference keeps the document alive for the log line.
    const TInterfacePtr<IServerDocument> closing = std::move(Current);
    CurrentCommands.Reset();
    CurrentLines.Reset();
    Client.SetCurrentView(nullptr);
    Client.CloseDocument(closing.Get());
    Log << "  closed " << closing->GetFileName() << "\n";
}

void THostSession::Launch(const std::string& Text)
{
    const auto [name, parameters] = SplitFirstWord(Text);
    std::vector<char> buffer = HostBuffer(parameters);
    const auto view = TInterfacePtr<IServerView>::Adopt(Client.GetCurrentView());
    const LongBool ran =
        Client.RunProcess(name.c_str(), buffer.data(), static_cast<Integer>(buffer.size()), view.Get());
    Log << "  " << (ran ? "ran" : "not run") << (Answer(buffer) != parameters ? ": " + Answer(buffer) : "") << "\n";
}

void THostSession::ExpectLine(const std::string& Text)
{
    const auto [number, typed] = SplitFirstWord(Text);
    // Converted the same way as LineText's result, so both sides of the comparison are UTF-8.
    const std::string expected = pfsys::Utf8FromCp1252(typed);
    const Integer index = std::stoi(number) - 1;
    if (index >= Lines().GetLineCount())
        throw ESessionFailure("line " + number + " is past the end (" + std::to_string(Lines().GetLineCount()) +
                              " lines)");
    const std::string actual = LineText(index);
    if (actual != expected)
        throw ESessionFailure("line " + number + " reads \"" + actual + "\", not \"" + expected + "\"");
}

void THostSession::ExpectCaret(const std::string& Text)
{
    std::istringstream in(Text);
    // A missing number stays 0, which no caret position plus one can match.
    Integer line = 0, column = 0;
    in >> line >> column;
    const auto [atLine, atColumn] = Caret();
    // The caret counts from 0, the script from 1.
    if (atLine + 1 != line || atColumn + 1 != column)
        throw ESessionFailure("the caret is at line " + std::to_string(atLine + 1) + ", column " +
                              std::to_string(atColumn + 1));
}

// The editor is painted for the picture: a headless host's windows are
// never on screen, so nothing has painted them there.
void THostSession::Picture(const std::string& Path)
{
    std::string error;
    if (!SavePrintedWindowPng(EditorWindow(), Path, error))
        throw ESessionFailure("cannot write " + Path + ": " + error);
    Log << "  picture " << Path << "\n";
}

// Keystrokes offered to the host's hotkeys are left out, and the status
// bar shows once per action, as it stands after it.
void THostSession::LogHostCalls()
{
    constexpr std::string_view status = "SetStatusBarText ";
    const std::vector<std::string>& calls = HostCalls();
    bool statusChanged = false;
    for (; LoggedCalls < calls.size(); ++LoggedCalls) {
        const std::string& call = calls[LoggedCalls];
        // An rfind at position 0 is a prefix test.
        if (call.rfind(status, 0) == 0)
            statusChanged = true;
        else if (call.rfind("AddKeyStroke ", 0) != 0)
            Log << "  host: " << call << "\n";
    }
    // The three panels are read once after all the calls, so several status changes in one line
    // give a single log line.
    if (statusChanged)
        Log << "  status bar: " << Client.GUI().GetStatusBarText(1) << " | " << Client.GUI().GetStatusBarText(2)
            << " | " << Client.GUI().GetStatusBarText(3) << "\n";
    const std::vector<std::string>& answered = Dialogs.GetAnswered();
    // LoggedAnswers, like LoggedCalls, marks how far the log has got, so each entry appears only
    // once.
    for (; LoggedAnswers < answered.size(); ++LoggedAnswers)
        Log << "  dialog " << answered[LoggedAnswers] << "\n";
}

// A dialog nobody answered ends the session with its caption and text.
void THostSession::CheckDialogs()
{
    if (Unanswered.empty())
        return;
    // Only the first unanswered dialog is reported; the list is cleared so a later check does not
    // raise the same ones again.
    const TModalRecord record = Unanswered.front();
    Unanswered.clear();
    throw ESessionFailure("unanswered dialog \"" + pfsys::Utf8FromCp1252(record.Caption) +
                          "\": " + pfsys::Utf8FromCp1252(record.Text));
}
