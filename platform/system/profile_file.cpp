#include "platform/system/profile_file.h"

#include "platform/system/name_case.h"

namespace pfsys {
namespace {

bool HasLineBreak(std::string_view S)
{
    return S.find_first_of("\r\n") != std::string_view::npos;
}

std::optional<std::string_view> SectionOf(std::string_view Line)
{
    Line = TrimBlanks(Line);
    if (Line.empty() || Line.front() != '[')
        return std::nullopt;
    Line.remove_prefix(1);
    return TrimBlanks(Line.substr(0, Line.find(']')));
}

std::optional<std::string_view> KeyOf(std::string_view Line)
{
    const auto Eq = Line.find('=');
    if (Eq == std::string_view::npos || SectionOf(Line))
        return std::nullopt;
    return TrimBlanks(Line.substr(0, Eq));
}

std::string ValueOf(std::string_view Line)
{
    std::string_view Value = TrimBlanks(Line.substr(Line.find('=') + 1));
    if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
        Value = Value.substr(1, Value.size() - 2);
    return std::string(Value);
}

bool IsBlank(std::string_view Line)
{
    return TrimBlanks(Line).empty();
}

} // namespace

std::string QuotedProfileValue(std::string_view Value)
{
    const auto NeedsQuotes = [](char C) { return static_cast<unsigned char>(C) <= 0x20 || C == '"'; };
    if (!Value.empty() && (NeedsQuotes(Value.front()) || NeedsQuotes(Value.back())))
        return "\"" + std::string(Value) + "\"";
    return std::string(Value);
}

ProfileFile::ProfileFile(std::string_view Text)
{
    while (!Text.empty()) {
        const auto Eol = Text.find('\n');
        std::string_view Line = Text.substr(0, Eol);
        if (!Line.empty() && Line.back() == '\r')
            Line.remove_suffix(1);
        Lines.emplace_back(Line);
        Text = Eol == std::string_view::npos ? std::string_view() : Text.substr(Eol + 1);
    }
}

std::vector<ProfileFile::Range> ProfileFile::Sections(std::string_view Name) const
{
    Name = TrimBlanks(Name);
    std::vector<Range> Found;
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        const auto Section = SectionOf(Lines[I]);
        if (!Section)
            continue;
        if (!Found.empty() && Found.back().End == Lines.size())
            Found.back().End = I;
        if (SameName(*Section, Name))
            Found.push_back({I, Lines.size()});
    }
    return Found;
}

std::optional<std::size_t> ProfileFile::FindKeyLine(std::string_view Section, std::string_view Key) const
{
    Key = TrimBlanks(Key);
    for (const Range R : Sections(Section))
        for (std::size_t I = R.Header + 1; I < R.End; ++I)
            if (const auto K = KeyOf(Lines[I]); K && SameName(*K, Key))
                return I;
    return std::nullopt;
}

std::optional<std::string> ProfileFile::Value(std::string_view Section, std::string_view Key) const
{
    const auto Line = FindKeyLine(Section, Key);
    return Line ? std::optional(ValueOf(Lines[*Line])) : std::nullopt;
}

std::vector<std::string> ProfileFile::KeyNames(std::string_view Section) const
{
    std::vector<std::string> Names;
    for (const Range R : Sections(Section))
        for (std::size_t I = R.Header + 1; I < R.End; ++I)
            if (const auto K = KeyOf(Lines[I]))
                Names.emplace_back(*K);
    return Names;
}

std::vector<std::pair<std::string, std::string>> ProfileFile::SectionValues(std::string_view Section) const
{
    std::vector<std::pair<std::string, std::string>> Values;
    for (const Range R : Sections(Section))
        for (std::size_t I = R.Header + 1; I < R.End; ++I)
            if (const auto K = KeyOf(Lines[I]))
                Values.emplace_back(*K, ValueOf(Lines[I]));
    return Values;
}

std::vector<std::string> ProfileFile::SectionNames() const
{
    std::vector<std::string> Names;
    for (const std::string& Line : Lines)
        if (const auto Section = SectionOf(Line))
            Names.emplace_back(*Section);
    return Names;
}

bool ProfileFile::SetValue(std::string_view Section, std::string_view Key, std::string_view Value)
{
    Section = TrimBlanks(Section);
    Key = TrimBlanks(Key);
    if (HasLineBreak(Section) || HasLineBreak(Key) || HasLineBreak(Value) ||
        Section.find(']') != std::string_view::npos || Key.empty() || Key.front() == '[' ||
        Key.find('=') != std::string_view::npos)
        return false;
    const std::string Entry = "=" + QuotedProfileValue(Value);
    if (const auto Line = FindKeyLine(Section, Key)) {
        Lines[*Line] = std::string(*KeyOf(Lines[*Line])) + Entry;
        return true;
    }
    const std::vector<Range> Found = Sections(Section);
    if (Found.empty()) {
        if (!Lines.empty() && !IsBlank(Lines.back()))
            Lines.emplace_back();
        Lines.push_back("[" + std::string(Section) + "]");
        Lines.push_back(std::string(Key) + Entry);
        return true;
    }
    // After the section's last non-blank line, so that the blank line that
    // separates it from the next section stays where it is.
    std::size_t At = Found.front().End;
    while (At > Found.front().Header + 1 && IsBlank(Lines[At - 1]))
        --At;
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(At), std::string(Key) + Entry);
    return true;
}

void ProfileFile::DeleteKey(std::string_view Section, std::string_view Key)
{
    while (const auto Line = FindKeyLine(Section, Key))
        Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(*Line));
}

void ProfileFile::EraseSection(std::string_view Section)
{
    const std::vector<Range> Found = Sections(Section);
    for (auto R = Found.rbegin(); R != Found.rend(); ++R)
        Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(R->Header),
                    Lines.begin() + static_cast<std::ptrdiff_t>(R->End));
}

std::string ProfileFile::Text() const
{
    std::string Out;
    for (const std::string& Line : Lines)
        Out += Line + "\r\n";
    return Out;
}

} // namespace pfsys
