/*
 * Keeps a process-wide list of noted key commands and answers a handler's name by matching against
 * it. Each entry pairs a maker function with the compiler signature of its instantiation.
 * KeyCommandName rebuilds each noted handler on the given memo, compares it with the handler asked
 * about, and cuts the method name out of the matching signature.
 */
#include "editor/key_command_names.h"

#include <utility>
#include <vector>

namespace {

// A function-local static, so notes made during static initialisation find the list already
// constructed.
std::vector<std::pair<TKeyCommandMaker, std::string_view>>& NotedCommands()
{
    static std::vector<std::pair<TKeyCommandMaker, std::string_view>> noted;
    return noted;
}

// "... [with auto Method = &TCustomDCMemo::CutToClipboard; ...]" (and the
// shorter "[Method = &...]" form) give "CutToClipboard".
std::string_view MethodName(std::string_view Signature)
{
    // The name runs from the first "= &" to the next ';' or ']'. For "[Method =
    // &TCustomDCMemo::Undo]" this gives "TCustomDCMemo::Undo", then "Undo".
    const std::size_t at = Signature.find("= &");
    if (at == std::string_view::npos)
        return {};
    std::string_view qualified = Signature.substr(at + 3);
    qualified = qualified.substr(0, qualified.find_first_of(";]"));
    // The "::" is sought only before the first '<', so "TCustomDCMemo::GotoBookmarkCommand<3>"
    // yields "GotoBookmarkCommand<3>" with its template argument intact.
    const std::size_t scope = qualified.substr(0, qualified.find('<')).rfind("::");
    return scope == std::string_view::npos ? qualified : qualified.substr(scope + 2);
}

} // namespace

bool NoteKeyCommand(TKeyCommandMaker Make, std::string_view Signature)
{
    NotedCommands().emplace_back(Make, Signature);
    return true;
}

std::string_view KeyCommandName(TCustomDCMemo* Memo, const TKeyHandler& Handler)
{
    // The search is linear in note order, and the first maker whose handler on Memo equals Handler
    // wins.
    for (const auto& [make, signature] : NotedCommands())
        if (make(Memo) == Handler)
            return MethodName(signature);
    return {};
}
