/*
 * Keeps one table from upper-cased file extensions to editor kinds, seeded with VHDL, NSX and
 * Text. Lookups and additions share that table.
 */
#include "hostapp/editor_kinds.h"

#include "platform/classes/path_text.h"
#include "platform/classes/text_case.h"

#include <map>

namespace {

// The table is built on first use, and its keys are always stored upper-cased, which is what makes
// matching ignore case.
std::map<std::string, std::string>& Kinds()
{
    static std::map<std::string, std::string> kinds{
        {".VHD", "VHDL"}, {".VHDL", "VHDL"}, {".NSX", "NSX"}, {".CIR", "NSX"}, {".TXT", "Text"}};
    return kinds;
}

} // namespace

std::string EditorKindForFile(std::string_view FileName)
{
    // An extension missing from the table gives the empty string.
    auto found = Kinds().find(UpperCase(ExtractFileExt(FileName)));
    return found == Kinds().end() ? std::string() : found->second;
}

void SetEditorKind(std::string_view Extension, std::string_view Kind)
{
    Kinds()[UpperCase(Extension)] = std::string(Kind);
}
