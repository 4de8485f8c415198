/*
 * Parses INI text into parts: one leading part without a header, then one part for each header
 * line, each keeping its body lines word for word, so Text gives every line back with CR LF ends.
 * Section names, trimmed and ASCII-folded, map to every part carrying that header, because a
 * section may appear more than once; each part builds a folded key-to-line index the first time it
 * is searched. A lookup takes the first matching line in the first part that has one. Edits keep
 * the indexes in step: header changes rebuild ByName, a deletion rebuilds one part's key index,
 * and an inserted key adds one entry.
 */
#include "platform/system/profile_file.h"

#include "platform/system/name_case.h"

#include <algorithm>
#include <cstring>

namespace pfsys {
namespace {

// A plain loop: find_first_of with a set calls memchr once a character.
bool HasLineBreak(std::string_view S)
{
    // Either CR or LF counts as a line break.
    return std::any_of(S.begin(), S.end(), [](char C) { return C == '\r' || C == '\n'; });
}

// The trimmed name with ASCII case folded: equal exactly when SameName.
std::string Folded(std::string_view Name)
{
    // Trimmed first, so " Main " and "main" fold to the same text.
    Name = TrimBlanks(Name);
    std::string Out(Name.size(), '\0');
    for (std::size_t I = 0; I < Name.size(); ++I)
        Out[I] = static_cast<char>(FoldAscii(Name[I]));
    return Out;
}

std::optional<std::string_view> SectionOf(std::string_view Line)
{
    Line = TrimBlanks(Line);
    if (Line.empty() || Line.front() != '[')
        return std::nullopt;
    Line.remove_prefix(1);
    // The name runs from '[' to the first ']', or to the line's end without one: "[ Main ] ; x"
    // gives "Main", and a lone "[" is a header with an empty name.
    return TrimBlanks(Line.substr(0, Line.find(']')));
}

// Only for lines that are no header: the parts keep headers apart.
std::optional<std::string_view> KeyOf(std::string_view Line)
{
    // The first '=' splits the line, so a value may hold '=': "a = b=c" has key "a".
    const auto Eq = Line.find('=');
    if (Eq == std::string_view::npos)
        return std::nullopt;
    return TrimBlanks(Line.substr(0, Eq));
}

std::string ValueOf(std::string_view Line)
{
    // Callers pass only lines that have a key. One pair of surrounding quotes is removed after
    // trimming: k = "  x " gives "  x ", while a lone quote stays as it is.
    std::string_view Value = TrimBlanks(Line.substr(Line.find('=') + 1));
    if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
        Value = Value.substr(1, Value.size() - 2);
    return std::string(Value);
}

bool IsBlank(std::string_view Line)
{
    return TrimBlanks(Line).empty();
}

// The lines of a text, each without its end (CR LF, LF or CR). The next LF
// is looked for once and remembered, so a line costs two short memchr
// calls, and a file of lone CRs is still read in one pass.
class TLineTaker {
public:
    explicit TLineTaker(std::string_view Text) : Rest(Text) {}

    std::optional<std::string_view> Next()
    {
        // A line break at the very end yields no empty last line: "a\n" gives just "a".
        if (Rest.empty())
            return std::nullopt;
        const char* const Begin = Rest.data();
        const char* const End = Begin + Rest.size();
        // Searched again when never searched or when the remembered LF has been consumed; a search
        // that found none stays valid for all the rest.
        if (!LfKnown || (NextLf && NextLf < Begin)) {
            NextLf = static_cast<const char*>(std::memchr(Begin, '\n', Rest.size()));
            LfKnown = true;
        }
        const char* const Stop = NextLf ? NextLf : End;
        // CR is looked for only before the next LF, so either a CR or that LF ends the line.
        const auto* Cr = static_cast<const char*>(std::memchr(Begin, '\r', static_cast<std::size_t>(Stop - Begin)));
        const char* const Eol = Cr ? Cr : Stop;
        const std::string_view Line(Begin, static_cast<std::size_t>(Eol - Begin));
        // The line plus one end character, except for a last line that runs to the end of the
        // text.
        std::size_t Skip = Line.size() + (Eol == End ? 0 : 1);
        // CR LF counts as one line end.
        if (Cr && Cr + 1 < End && Cr[1] == '\n')
            ++Skip;
        Rest.remove_prefix(Skip);
        return Line;
    }

private:
    std::string_view Rest;
    const char* NextLf = nullptr; // none after Rest when LfKnown
    bool LfKnown = false;
};

} // namespace

std::string QuotedProfileValue(std::string_view Value)
{
    // Quotes are added when the first or last character is a blank, a control byte or a quote, so
    // trimming and unquoting in ValueOf give the value back: " x" is stored as "\" x\"", and
    // "\"a\"" as "\"\"a\"\"".
    const auto NeedsQuotes = [](char C) { return static_cast<unsigned char>(C) <= 0x20 || C == '"'; };
    if (!Value.empty() && (NeedsQuotes(Value.front()) || NeedsQuotes(Value.back())))
        return "\"" + std::string(Value) + "\"";
    return std::string(Value);
}

void ProfileFile::Part::IndexKeys() const
{
    // Starts from an empty map whether or not one existed.
    Keys.emplace();
    for (std::size_t I = 0; I < Body.size(); ++I)
        if (const auto K = KeyOf(Body[I]))
            Keys->try_emplace(Folded(*K), I);
}

std::optional<std::size_t> ProfileFile::Part::FindKey(std::string_view Key) const
{
    // Built on the first lookup of this part.
    if (!Keys)
        IndexKeys();
    const auto Found = Keys->find(Folded(Key));
    return Found == Keys->end() ? std::nullopt : std::optional(Found->second);
}

void ProfileFile::Part::KeyAdded(std::string_view Key, std::size_t At)
{
    // Without an index there is nothing to update; the full build comes later.
    if (Keys)
        Keys->try_emplace(Folded(Key), At);
}

ProfileFile::ProfileFile(std::string_view Text)
{
    // The headerless part holds every line before the first header.
    Parts.emplace_back();
    TLineTaker Lines(Text);
    while (const auto Taken = Lines.Next()) {
        const std::string_view Line = *Taken;
        if (SectionOf(Line))
            Parts.push_back({std::string(Line), {}, {}});
        else
            Parts.back().Body.emplace_back(Line);
    }
    IndexParts();
}

void ProfileFile::IndexParts()
{
    ByName.clear();
    for (std::size_t I = 0; I < Parts.size(); ++I)
        if (Parts[I].Header)
            ByName[Folded(*SectionOf(*Parts[I].Header))].push_back(I);
}

std::span<const std::size_t> ProfileFile::PartsNamed(std::string_view Section) const
{
    const auto Found = ByName.find(Folded(Section));
    return Found == ByName.end() ? std::span<const std::size_t>() : Found->second;
}

std::optional<std::pair<std::size_t, std::size_t>> ProfileFile::FindKeyLine(std::string_view Section,
                                                                            std::string_view Key) const
{
    // Parts are tried in file order; the first part holding the key decides.
    for (const std::size_t P : PartsNamed(Section))
        if (const auto Line = Parts[P].FindKey(Key))
            return std::pair(P, *Line);
    return std::nullopt;
}

std::optional<std::string> ProfileFile::Value(std::string_view Section, std::string_view Key) const
{
    const auto At = FindKeyLine(Section, Key);
    return At ? std::optional(ValueOf(Parts[At->first].Body[At->second])) : std::nullopt;
}

std::vector<std::string> ProfileFile::KeyNames(std::string_view Section) const
{
    std::vector<std::string> Names;
    // Every part with the name is walked, so repeated sections read as one, and a repeated key is
    // listed each time.
    for (const std::size_t P : PartsNamed(Section))
        for (const std::string& Line : Parts[P].Body)
            if (const auto K = KeyOf(Line))
                Names.emplace_back(*K);
    return Names;
}

std::vector<std::pair<std::string, std::string>> ProfileFile::SectionValues(std::string_view Section) const
{
    std::vector<std::pair<std::string, std::string>> Values;
    for (const std::size_t P : PartsNamed(Section))
        for (const std::string& Line : Parts[P].Body)
            if (const auto K = KeyOf(Line))
                Values.emplace_back(*K, ValueOf(Line));
    return Values;
}

std::vector<std::string> ProfileFile::SectionNames() const
{
    std::vector<std::string> Names;
    for (const Part& P : Parts)
        if (P.Header)
            Names.emplace_back(*SectionOf(*P.Header));
    return Names;
}

bool ProfileFile::EndsWithBlankOrNothing() const
{
    // Walks back from the end: the last body line decides; a header with no body after it means
    // the text ends in a header; only the empty leading part counts as nothing.
    for (auto P = Parts.rbegin(); P != Parts.rend(); ++P) {
        if (!P->Body.empty())
            return IsBlank(P->Body.back());
        if (P->Header)
            return false;
    }
    return true;
}

void ProfileFile::AddPart(std::string Header)
{
    Parts.push_back({std::move(Header), {}, {}});
    // The new part's index is appended, but the whole map is rebuilt.
    IndexParts();
}

bool ProfileFile::SetValue(std::string_view Section, std::string_view Key, std::string_view Value)
{
    Section = TrimBlanks(Section);
    Key = TrimBlanks(Key);
    if (HasLineBreak(Section) || HasLineBreak(Key) || HasLineBreak(Value) ||
        Section.find(']') != std::string_view::npos || Key.empty() || Key.front() == '[' ||
        Key.find('=') != std::string_view::npos)
        return false;
    // Quoted when needed, so the stored text reads back as Value.
    const std::string Entry = "=" + QuotedProfileValue(Value);
    if (const auto At = FindKeyLine(Section, Key)) {
        std::string& Line = Parts[At->first].Body[At->second];
        // Keeps the key as spelled in the file, trimmed, but drops whatever spacing stood around
        // '=' and the old value.
        Line = std::string(*KeyOf(Line)) + Entry;
        return true;
    }
    if (PartsNamed(Section).empty()) {
        // A blank line is added to separate the new section unless the text already ends blank or
        // is empty.
        if (!EndsWithBlankOrNothing())
            Parts.back().Body.emplace_back();
        AddPart("[" + std::string(Section) + "]");
    }
    // After the section's last non-blank line, so that the blank line that
    // separates it from the next section stays where it is. Only blank lines
    // follow, so the key index stays right.
    Part& P = Parts[PartsNamed(Section).front()];
    // Example: body "a=1", "b=2", "", "" gives At 2, so the new key goes before the two blank
    // lines.
    std::size_t At = P.Body.size();
    while (At > 0 && IsBlank(P.Body[At - 1]))
        --At;
    P.Body.insert(P.Body.begin() + static_cast<std::ptrdiff_t>(At), std::string(Key) + Entry);
    P.KeyAdded(Key, At);
    return true;
}

void ProfileFile::DeleteKey(std::string_view Section, std::string_view Key)
{
    // Folded once; the predicate below compares every line against it.
    const std::string Name = Folded(Key);
    for (const std::size_t I : PartsNamed(Section)) {
        Part& P = Parts[I];
        // Parts without the key are skipped, so their lines and index stay untouched.
        if (!P.FindKey(Key))
            continue;
        // Removes every line of the key in this part, not just the first.
        std::erase_if(P.Body, [&](const std::string& Line) {
            const auto K = KeyOf(Line);
            return K && Folded(*K) == Name;
        });
        P.IndexKeys();
    }
}

void ProfileFile::EraseSection(std::string_view Section)
{
    const std::span<const std::size_t> Found = PartsNamed(Section);
    // Erased from the back, so the indices still to be used keep pointing at the right parts.
    for (auto I = Found.rbegin(); I != Found.rend(); ++I)
        Parts.erase(Parts.begin() + static_cast<std::ptrdiff_t>(*I));
    // Erasing shifts the later parts' positions, so the name map must be rebuilt.
    if (!Found.empty())
        IndexParts();
}

std::string ProfileFile::Text() const
{
    std::size_t Size = 0;
    for (const Part& P : Parts) {
        // Two bytes for CR LF on each line, so the output is allocated once at its final size.
        Size += P.Header ? P.Header->size() + 2 : 0;
        for (const std::string& Line : P.Body)
            Size += Line.size() + 2;
    }
    std::string Out;
    Out.reserve(Size);
    for (const Part& P : Parts) {
        // Every line, the last one too, ends with CR LF whatever line ends the text was read with.
        if (P.Header)
            Out.append(*P.Header).append("\r\n");
        for (const std::string& Line : P.Body)
            Out.append(Line).append("\r\n");
    }
    return Out;
}

} // namespace pfsys
