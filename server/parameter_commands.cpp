/*
 * Carries out host commands against one text source and its view. ExecuteCommand reads the Command
 * item and dispatches through a name table to handlers for debugger marks, breakpoints, cursor
 * position, length, dirty flag and word at cursor. Other methods handle word wrap, going to a
 * line, replacing or reading lines, word help and cross-probing. Handlers read items with
 * GetParameterValue and reply by building a TParameterAnswer and writing it back into the same
 * Parameters buffer, so a reply appears only when it fits. The word-wrap methods read and change
 * the global editor preferences.
 */
#include "server/parameter_commands.h"

#include "host/parameter_string.h"
#include "host/process_calls.h"
#include "host/text_conversions.h"
#include "host/text_editor_commands.h"
#include "host/user_folders.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/text_case.h"
#include "server/editor_preferences.h"
#include "server/parameter_answer.h"
#include "server/text_source.h"
#include "server/text_view.h"
#include "textsource/search_options.h"
#include "textsource/source_strings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Counts the characters of Value's decimal text, with a leading minus included and the negation
// done in 64 bits. Example: -305 starts at 2, then 305 and 30 each add one, giving 4.
std::size_t Digits(Integer Value)
{
    std::size_t digits = Value < 0 ? 2 : 1;
    for (std::int64_t v = std::int64_t(Value) < 0 ? -std::int64_t(Value) : Value; v >= 10; v /= 10)
        ++digits;
    return digits;
}

// Whether the breakpoint list could fit the host's buffer at all: its own
// items, whatever else the answer keeps, already make this many bytes. An
// answer that cannot fit is not written, so it need not be built.
bool ListCanFit(const std::vector<Integer>& Lines)
{
    const std::size_t count = Lines.size();
    // Example: two breakpoints start at 17 + 1 + 1 = 19 bytes.
    std::size_t bytes = std::strlen("TotalBreakPoints=") + Digits(Integer(count)) + 1;
    for (std::size_t k = 0; k < count && bytes <= std::size_t(HostParameterBufferSize); ++k)
        bytes += std::strlen("LineNumber=|") + Digits(Integer(k + 1)) + Digits(Lines[k]);
    return bytes <= std::size_t(HostParameterBufferSize);
}

// Words are cut to this length before they are answered or sent to help.
constexpr std::size_t kMaxWordLength = 255;
// "Topic = " and a word of 255 characters fill the smallest help buffer.
constexpr std::size_t kMinHelpBuffer = 255;

// An absent item and an empty one both give the empty text; Has tells them apart.
std::string Value(const char* Parameters, std::string_view Name)
{
    std::string value;
    GetParameterValue(Parameters, Name, value);
    return value;
}

bool Has(const char* Parameters, std::string_view Name)
{
    std::string value;
    return GetParameterValue(Parameters, Name, value);
}

// An action table row: the name compared with SameTrimmedText, and its step.
template <class Step>
struct TAction {
    const char* Name;
    Step Run;
};

// The selected lines joined by CR LF, without a final break.
std::string SelectedText(const TTextSource& Source)
{
    std::string text;
    if (!Source.HasSelection())
        return text;
    const TStrings* lines = Source.GetSelectionStrings();
    for (Integer i = 0; i < lines->GetCount(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines->Get(i);
    }
    return text;
}

} // namespace

// Fields are counted from 1, and an N below 2 gives the first field. A text without the delimiter
// is returned whole for any N, and a field past the last delimiter is empty. Example: for "12-U3"
// with '-', N 2 gives "U3" and N 3 gives the empty text.
std::string GetDelimitedField(const std::string& Text, int N, char Delimiter)
{
    if (Text.find(Delimiter) == std::string::npos)
        return Text;
    std::size_t start = 0;
    for (int i = 1; i < N; ++i) {
        const std::size_t next = Text.find(Delimiter, start);
        if (next == std::string::npos)
            return {};
        start = next + 1;
    }
    const std::size_t end = Text.find(Delimiter, start);
    return Text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

Integer TParameterCommands::CaretLine() const
{
    return Source.GetCursor().Line;
}

// A LineNumber that is missing, not a number or 0 falls back to the caret line, so 0 can never
// name a line here.
Integer TParameterCommands::MarkLine(const char* Parameters) const
{
    Integer line = 0;
    if (TryTextToInt(Value(Parameters, "LineNumber"), line) && line != 0)
        return line;
    return CaretLine();
}

void TParameterCommands::ExecuteCommand(char* Parameters)
{
    const std::string command = Value(Parameters, "Command");
    // A request without a Command item is ignored.
    if (command.empty())
        return;
    using TStep = void (*)(TParameterCommands&, char*);
    static const TAction<TStep> commands[] = {
        {"LinkWithDebugger", [](TParameterCommands& C, char* P) { C.LinkWithDebugger(P); }},
        {"HiLightLine", [](TParameterCommands& C, char* P) { C.HiLightLine(P); }},
        {"ErrorLine", [](TParameterCommands& C, char* P) { C.ErrorLine(P); }},
        {"BreakPoint", [](TParameterCommands& C, char* P) { C.BreakPoint(P); }},
        {"GetCurrentCursorPosition", [](TParameterCommands& C, char* P) { C.GetCurrentCursorPosition(P); }},
        {"GetDocumentLength", [](TParameterCommands& C, char* P) { C.GetDocumentLength(P); }},
        {"ClearDirtyFlag", [](TParameterCommands& C, char*) { C.ClearDirtyFlag(); }},
        {"QueryDirtyFlag", [](TParameterCommands& C, char* P) { C.QueryDirtyFlag(P); }},
        {"GetWordAtCursor", [](TParameterCommands& C, char* P) { C.GetWordAtCursor(P); }},
    };
    // Names are compared in table order; an unknown command does nothing and leaves the buffer as
    // the host sent it.
    for (const auto& c : commands)
        if (SameTrimmedText(command, c.Name)) {
            c.Run(*this, Parameters);
            return;
        }
}

void TParameterCommands::LinkWithDebugger(const char* Parameters)
{
    // Only the UnLink action acts, clearing every breakpoint and the execution point.
    if (!SameTrimmedText(Value(Parameters, "Action"), "UnLink"))
        return;
    View.RemoveAllBreakPoints();
    View.ClearExecutionPoint();
}

void TParameterCommands::HiLightLine(const char* Parameters)
{
    const std::string action = Value(Parameters, "Action");
    if (SameTrimmedText(action, "HiLight"))
        View.SetExecutionPoint(MarkLine(Parameters));
    else if (SameTrimmedText(action, "UnHiLight"))
        View.ClearExecutionPoint();
}

void TParameterCommands::ErrorLine(const char* Parameters)
{
    const std::string action = Value(Parameters, "Action");
    if (SameTrimmedText(action, "HiLight"))
        View.SetErrorLine(MarkLine(Parameters));
    else if (SameTrimmedText(action, "UnHiLight"))
        View.ClearErrorLine();
}

void TParameterCommands::BreakPoint(char* Parameters)
{
    const std::string action = Value(Parameters, "Action");
    // The line is read before the action is known; GetAllBreakPoints never uses it.
    const Integer line = MarkLine(Parameters);
    if (SameTrimmedText(action, "GetAllBreakPoints")) {
        const std::vector<Integer> lines = View.GetBreakPointLines();
        // A list that cannot fit leaves the buffer unchanged rather than holding part of the list.
        if (!ListCanFit(lines))
            return;
        TParameterAnswer answer(Parameters, false);
        std::vector<std::pair<std::string, std::string>> items;
        for (const Integer line : lines)
            items.emplace_back("LineNumber" + IntToText(Integer(items.size()) + 1), IntToText(line));
        // The total is appended last, so items.size() still equals the breakpoint count.
        items.emplace_back("TotalBreakPoints", IntToText(Integer(items.size())));
        answer.SetAll(items);
        answer.WriteTo(Parameters);
        return;
    }
    if (SameTrimmedText(action, "Toggle"))
        View.ToggleBreakPoint(line);
    else if (SameTrimmedText(action, "Add"))
        View.AddBreakPoint(line);
    else if (SameTrimmedText(action, "Remove"))
        View.RemoveBreakPoint(line);
    else if (SameTrimmedText(action, "RemoveAll"))
        View.RemoveAllBreakPoints();
    // Every other action, known or not, answers only the caret line, in an emptied answer.
    TParameterAnswer answer(Parameters, true);
    answer.Set("LineNumber", IntToText(CaretLine()));
    answer.WriteTo(Parameters);
}

void TParameterCommands::GetCurrentCursorPosition(char* Parameters)
{
    TParameterAnswer answer(Parameters, true);
    answer.Set("LineNumber", IntToText(CaretLine()));
    answer.Set("Column", IntToText(Source.GetCursor().Column.Value));
    answer.WriteTo(Parameters);
}

void TParameterCommands::GetDocumentLength(char* Parameters)
{
    TParameterAnswer answer(Parameters, true);
    // Length is the number of lines, not characters.
    answer.Set("Length", IntToText(Source.GetLineCount()));
    answer.WriteTo(Parameters);
}

void TParameterCommands::ClearDirtyFlag()
{
    Source.SetModified(false);
}

void TParameterCommands::QueryDirtyFlag(char* Parameters)
{
    TParameterAnswer answer(Parameters, true);
    // The trailing blank is what the host has always been sent; readers trim.
    answer.SetRaw("DirtyFlag", Source.GetModified() ? "True " : "False");
    answer.WriteTo(Parameters);
}

void TParameterCommands::GetWordAtCursor(char* Parameters)
{
    TParameterAnswer answer(Parameters, true);
    // Words are cut to kMaxWordLength (255) characters.
    answer.Set("WordAtCursor", Source.GetWordAtCursor().substr(0, kMaxWordLength));
    answer.WriteTo(Parameters);
}

void TParameterCommands::SetWordWrap(const char* Parameters)
{
    TTextEditorPreferences& preferences = GlobalEditorPreferences();
    const std::string limit = Value(Parameters, "Limit");
    // None turns wrapping off and keeps WrapAtMargin as it was; an unknown Limit changes nothing.
    if (TextEqualsIgnoreCase(limit, "Margin")) {
        preferences.WordWrap = true;
        preferences.WrapAtMargin = true;
    } else if (TextEqualsIgnoreCase(limit, "Window")) {
        preferences.WordWrap = true;
        preferences.WrapAtMargin = false;
    } else if (TextEqualsIgnoreCase(limit, "None")) {
        preferences.WordWrap = false;
    }
    // Runs for every Limit value, unknown ones included.
    OnWordWrapChanged(nullptr);
}

void TParameterCommands::GetWordWrapState(const char* Parameters, LongBool* Checked)
{
    const TTextEditorPreferences& preferences = GlobalEditorPreferences();
    const std::string limit = Value(Parameters, "Limit");
    bool state = false;
    // An unknown Limit returns without touching Checked; a null Checked is skipped.
    if (TextEqualsIgnoreCase(limit, "Margin"))
        state = preferences.WordWrap && preferences.WrapAtMargin;
    else if (TextEqualsIgnoreCase(limit, "Window"))
        state = preferences.WordWrap && !preferences.WrapAtMargin;
    else if (TextEqualsIgnoreCase(limit, "None"))
        state = !preferences.WordWrap;
    else
        return;
    if (Checked)
        *Checked = state ? LongTrue : LongFalse;
}

void TParameterCommands::GotoLine(const char* Parameters)
{
    std::string text;
    // Without a NewLineNumber item the go-to dialog opens; a value that is not a number does
    // nothing.
    if (!GetParameterValue(Parameters, "NewLineNumber", text)) {
        OnGotoLineDialog(nullptr);
        return;
    }
    Integer line = 0;
    if (TryTextToInt(text, line))
        Source.GotoLine(line);
}

void TParameterCommands::ReplaceLine(const char* Parameters)
{
    Integer line = 0;
    std::string text;
    // Lines are counted from 0 and must lie in [0, GetLineCount()); a missing Text item also
    // leaves the source untouched.
    if (!TryTextToInt(Value(Parameters, "LineNumber"), line) || line < 0 || line >= Source.GetLineCount() ||
        !GetParameterValue(Parameters, "Text", text))
        return;
    Source.SetLine(line, text);
}

std::string TParameterCommands::WholeText() const
{
    std::string text;
    // Every line, the last included, gets CR LF. Example: the lines "ab" and "c" give 7 bytes.
    for (Integer i = 0, count = Source.GetLineCount(); i < count; ++i) {
        text += Source.GetLineText(i);
        text += "\r\n";
    }
    return text;
}

void TParameterCommands::GetText(char* Parameters)
{
    // GetSize is checked before GetAll, and GetAll before LineNumber; the first one present
    // decides.
    if (Has(Parameters, "GetSize")) {
        TParameterAnswer answer(Parameters, false);
        answer.Set("Size", IntToText(static_cast<Integer>(WholeText().size())));
        answer.WriteTo(Parameters);
        return;
    }
    if (Has(Parameters, "GetAll")) {
        // Only the temporary file's name goes into the buffer. An empty name leaves the buffer
        // unchanged.
        const std::string file = MakeTempFileName();
        if (file.empty())
            return;
        const std::string text = WholeText();
        TFileStream stream(file, fmOpenWrite);
        stream.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
        TParameterAnswer answer(Parameters, true);
        answer.Set("FileName", file);
        answer.WriteTo(Parameters);
        return;
    }
    std::string value;
    if (!GetParameterValue(Parameters, "LineNumber", value))
        return;
    Integer line = 0;
    if (!TryTextToInt(value, line))
        return;
    if (line >= 0 && line < Source.GetLineCount()) {
        // A line in range replaces the whole buffer with its bare text, and is dropped when it
        // does not fit.
        WriteRawAnswer(Parameters, Source.GetLineText(line));
        return;
    }
    // A number past either end answers EOF=TRUE beside the request's items.
    TParameterAnswer answer(Parameters, false);
    answer.Set("EOF", "TRUE");
    answer.WriteTo(Parameters);
}

void TParameterCommands::ShowWordHelp()
{
    const std::string word = Source.GetWordAtCursor().substr(0, kMaxWordLength);
    if (word.empty())
        return;
    std::string text = "Topic = " + word;
    // The zero fill terminates the text. Example: the word "abc" makes "Topic = abc", 11
    // characters, in a 255-byte buffer.
    std::vector<char> buffer(std::max(kMinHelpBuffer, text.size() + 1), '\0');
    std::copy(text.begin(), text.end(), buffer.begin());
    RunProcess("Client:RunHelpTopic", buffer.data(), static_cast<Integer>(buffer.size()), nullptr);
}

void TParameterCommands::CrossProbeQueryTarget(char* Parameters)
{
    std::string kind;
    // TargetKind1 is read only when TargetKind is absent.
    if (!GetParameterValue(Parameters, "TargetKind", kind))
        GetParameterValue(Parameters, "TargetKind1", kind);
    kind = UpperCase(kind);
    std::string id = SelectedText(Source).substr(0, kMaxWordLength);
    TParameterAnswer answer(Parameters, false);
    // The format has no quoting: a "|" would end the item and let the
    // selection add items of its own.
    if (id.empty() || id.find('|') != std::string::npos) {
        answer.Set("Result", "False");
        answer.WriteTo(Parameters);
        return;
    }
    // An empty, PIN or LOCATION kind is taken from the selection: "12-U3" becomes "U3:12" as PIN,
    // "10,20" becomes "10:20" as LOCATION, and anything else becomes TEXT. Other kinds pass
    // through uppercased, with the id unchanged.
    if (kind.empty() || kind == "PIN" || kind == "LOCATION") {
        if (id.find('-') != std::string::npos) {
            id = GetDelimitedField(id, 2, '-') + ":" + GetDelimitedField(id, 1, '-');
            kind = "PIN";
        } else if (id.find(',') != std::string::npos) {
            id = GetDelimitedField(id, 1, ',') + ":" + GetDelimitedField(id, 2, ',');
            kind = "LOCATION";
        } else {
            kind = "TEXT";
        }
    }
    answer.Set("Kind", kind);
    answer.Set("Id", id);
    answer.WriteTo(Parameters);
    View.Repaint();
}

void TParameterCommands::CrossProbeShowTarget(const char* Parameters)
{
    // Position moves the cursor and selects that line; an unreadable number counts as 0, and a
    // negative one does nothing.
    if (TextEqualsIgnoreCase(Value(Parameters, "Kind"), "Position")) {
        Integer line = 0;
        Integer column = 0;
        if (!TryTextToInt(Value(Parameters, "LineNumber"), line))
            line = 0;
        if (!TryTextToInt(Value(Parameters, "ColumnNumber"), column))
            column = 0;
        if (line >= 0 && column >= 0) {
            Source.SetCursorPos(TTextPos{TDisplayColumn(column), line});
            Source.SelectLine();
        }
        return;
    }
    // The id is uppercased and split on ':'. The first non-empty of fields 1, 3 and 2 becomes the
    // text to find. An id without ':' gives itself as field 1. Example: "U3:12" searches for "U3".
    const std::string id = UpperCase(Value(Parameters, "Id"));
    const std::string f1 = GetDelimitedField(id, 1, ':');
    const std::string f2 = GetDelimitedField(id, 2, ':');
    const std::string f3 = GetDelimitedField(id, 3, ':');
    // The source's own search options object is changed: case ignored, whole words, the entire
    // scope and no not-found message.
    TSearchOptions& options = *Source.GetSearchOptions();
    options.SetCaseSensitive(false);
    options.SetWholeWordsOnly(true);
    options.SetOrigin(soEntireScope);
    options.SetShowNotFound(false);
    if (!f1.empty())
        options.SetTextToFind(f1);
    else if (!f3.empty())
        options.SetTextToFind(f3);
    else if (!f2.empty())
        options.SetTextToFind(f2);
}
