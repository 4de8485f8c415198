// A private-profile (INI) file as lines, with the profile functions' rules:
// section and key names ignore case and are trimmed, values are trimmed and
// lose one pair of surrounding double quotes, the first occurrence of a
// section or key counts. Lines the rules do not touch are kept as they were.
#pragma once

#include "platform/system/api.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pfsys {

class PFSYS_API ProfileFile {
public:
    // CR LF, LF and a lone CR each end a line, so no value read holds a
    // line break that a write would then refuse.
    explicit ProfileFile(std::string_view Text);

    std::optional<std::string> Value(std::string_view Section, std::string_view Key) const;
    std::vector<std::string> KeyNames(std::string_view Section) const;
    // Every key of the section with its value, in file order, duplicates
    // included: one pass, for readers of many keys.
    std::vector<std::pair<std::string, std::string>> SectionValues(std::string_view Section) const;
    std::vector<std::string> SectionNames() const;

    // False when the names or the value cannot be written so that they read
    // back (a line break anywhere, "]" in a section, "=" in a key, a key
    // beginning with "[" or an empty key).
    bool SetValue(std::string_view Section, std::string_view Key, std::string_view Value);
    void DeleteKey(std::string_view Section, std::string_view Key);
    void EraseSection(std::string_view Section);

    // Every line ends with CR LF.
    std::string Text() const;

private:
    // A header line and the lines up to the next one; the lines before the
    // first header make a part without one, which no name finds.
    struct Part {
        std::optional<std::string> Header;
        std::vector<std::string> Body;
        // The first body line of each key by its folded name, so that a
        // file of thousands of keys is written in time linear in its size.
        // Made at the part's first look-up: most parts of a shared file
        // belong to other programs and are never looked up.
        mutable std::optional<std::unordered_map<std::string, std::size_t>> Keys;

        void IndexKeys() const;
        std::optional<std::size_t> FindKey(std::string_view Key) const;
        // A key line inserted at At, with only blank lines after it.
        void KeyAdded(std::string_view Key, std::size_t At);
    };

    // The parts of that name, in file order.
    std::span<const std::size_t> PartsNamed(std::string_view Section) const;
    std::optional<std::pair<std::size_t, std::size_t>> FindKeyLine(std::string_view Section,
                                                                   std::string_view Key) const;
    void AddPart(std::string Header);
    void IndexParts();
    bool EndsWithBlankOrNothing() const;

    std::vector<Part> Parts;
    std::unordered_map<std::string, std::vector<std::size_t>> ByName; // by folded name
};

// The value as it must be written to read back unchanged: quoted when it
// begins or ends with a blank or a double quote.
PFSYS_API std::string QuotedProfileValue(std::string_view Value);

} // namespace pfsys
