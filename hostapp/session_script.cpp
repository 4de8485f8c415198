/*
 * Parses a script line by line into TSessionLine records. Each line that is not blank or a comment
 * is split at its first blank into a lower-cased verb and the rest. The verb table then decides
 * whether an argument is required, optional or forbidden. Typed-text verbs are converted to
 * Windows-1252, and each verb's own checks run last. Any problem stops the whole parse with
 * ESessionScript naming the line, so no partial list is returned.
 */
#include "hostapp/session_script.h"

#include "host/text_editor_commands.h"
#include "host/text_conversions.h"
#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"
#include "platform/system/code_page_1252.h"

#include <cstdio>
#include <sstream>

namespace {

enum class TArgument { None, Optional, Required };

struct TScriptVerb {
    const char* Name;
    TArgument Argument;
};

// Each verb's argument rule; FindVerb scans this table in order, and a verb not listed is refused
// as unknown.
constexpr TScriptVerb ScriptVerbs[] = {
    {"open", TArgument::Optional},     {"type", TArgument::Required},  {"press", TArgument::Required},
    {"command", TArgument::Required},  {"answer", TArgument::Required}, {"find", TArgument::Required},
    {"search-again", TArgument::None}, {"save", TArgument::None},       {"close", TArgument::Optional},
    {"launch", TArgument::Required},   {"expect-line", TArgument::Required},
    {"expect-caret", TArgument::Required}, {"png", TArgument::Required},
};

const TScriptVerb* FindVerb(const std::string& Name)
{
    for (const TScriptVerb& verb : ScriptVerbs)
        if (Name == verb.Name)
            return &verb;
    return nullptr;
}

// The text must parse as an integer and be at least 1, so "0", "-3" and "x" all fail.
bool IsPositiveNumber(const std::string& Text)
{
    Integer value = 0;
    return TryTextToInt(Text, value) && value >= 1;
}

std::string FirstWord(const std::string& Text)
{
    // Without a blank, find answers npos and substr takes the whole text.
    return Text.substr(0, Text.find(' '));
}

// The verbs whose text is typed, or compared with typed text: the script
// is UTF-8, the editor's text Windows-1252.
bool IsTypedText(const std::string& Verb)
{
    return Verb == "type" || Verb == "find" || Verb == "answer" || Verb == "expect-line";
}

// The text as the keyboard types it; a character it cannot type is refused
// by its code point, as typing it would do nothing.
std::string KeyboardText(const std::string& Utf8)
{
    std::u32string missing;
    std::string text = pfsys::Cp1252FromUtf8(Utf8, missing);
    if (missing.empty())
        return text;
    std::string names;
    for (const char32_t c : missing) {
        char name[16];
        // Each code point is written as U+ with at least four hex digits, blank-separated, so
        // 0x1F600 shows as U+1F600.
        std::snprintf(name, sizeof name, "%sU+%04X", names.empty() ? "" : " ", static_cast<unsigned>(c));
        names += name;
    }
    // U+FFFD among the missing points means the converter met bytes it replaced, so the message
    // adds that the text may not be UTF-8.
    throw std::invalid_argument("the keyboard's code page (Windows-1252) has no " + names +
                                (missing.find(U'\uFFFD') != std::u32string::npos ? " (or the text is not UTF-8)" : ""));
}

// What each verb needs of its argument beyond being there.
void CheckArgument(TSessionLine& Line)
{
    const std::string& rest = Line.Rest;
    if (Line.Verb == "command") {
        const std::string name = FirstWord(rest);
        if (!FindTextEditorCommand(name) && !FindTextEditorStateQuery(name))
            throw std::invalid_argument("no editor command is named \"" + name + "\"");
    } else if (Line.Verb == "answer") {
        // The parsed steps are kept in Answer for the run, so a malformed answer fails before
        // anything runs.
        Line.Answer = ParseDialogAnswer(rest);
    } else if (Line.Verb == "find") {
        // find becomes a prepared answer: the word, already in Windows-1252 here, goes into
        // SearText, then OkButton is clicked.
        Line.Answer = {{TDialogStep::Text, "SearText", rest}, {TDialogStep::Click, "OkButton", {}}};
    } else if (Line.Verb == "close") {
        if (!rest.empty() && rest != "discard")
            throw std::invalid_argument("close takes nothing or \"discard\"");
    } else if (Line.Verb == "launch") {
        // Only the first word is checked, and only for a colon; any parameters follow it.
        if (FirstWord(rest).find(':') == std::string::npos)
            throw std::invalid_argument("launch names a process as MODULE:PROCESS");
    } else if (Line.Verb == "expect-line") {
        if (!IsPositiveNumber(FirstWord(rest)))
            throw std::invalid_argument("expect-line needs a line number from 1");
    } else if (Line.Verb == "expect-caret") {
        // A third word lands in extra and is refused; a missing one leaves an empty string that
        // IsPositiveNumber refuses.
        std::istringstream in(rest);
        std::string line, column, extra;
        in >> line >> column >> extra;
        if (!IsPositiveNumber(line) || !IsPositiveNumber(column) || !extra.empty())
            throw std::invalid_argument("expect-caret needs a line and a column, both from 1");
    }
}

} // namespace

std::vector<TSessionLine> ParseSessionScript(const std::string& Text)
{
    std::vector<TSessionLine> lines;
    std::istringstream in(Text);
    std::string raw;
    int number = 0;
    // number counts every physical line, skipped ones included, so messages name the line as the
    // script has it.
    while (std::getline(in, raw)) {
        ++number;
        // Drops the carriage return of a CRLF script.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        // Only leading blanks go, so "#" must be the first non-blank character.
        const std::string trimmed = TrimLeft(raw);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        TSessionLine line;
        line.Number = number;
        // The split is at the first space character only.
        const std::size_t blank = trimmed.find(' ');
        line.Verb = LowerCase(trimmed.substr(0, blank));
        line.Rest = blank == std::string::npos ? std::string() : trimmed.substr(blank + 1);
        // type keeps its text after the one separating blank untouched, so "type   x" types two
        // blanks and x; other verbs are trimmed.
        if (line.Verb != "type")
            line.Rest = Trim(line.Rest);
        try {
            const TScriptVerb* verb = FindVerb(line.Verb);
            if (!verb)
                throw std::invalid_argument("unknown action \"" + line.Verb + "\"");
            if (verb->Argument == TArgument::Required && line.Rest.empty())
                throw std::invalid_argument(line.Verb + " needs an argument");
            if (verb->Argument == TArgument::None && !line.Rest.empty())
                throw std::invalid_argument(line.Verb + " takes no argument");
            // Written keeps the UTF-8 text from before the keyboard conversion.
            line.Written = line.Rest;
            if (IsTypedText(line.Verb))
                line.Rest = KeyboardText(line.Rest);
            CheckArgument(line);
        } catch (const std::invalid_argument& e) {
            throw ESessionScript("line " + std::to_string(number) + ": " + e.what());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
