/*
 * Builds name tables for the editor commands and state queries from the header's lists, and looks
 * rows up by name. Each row holds the stringized name, the position and a pointer to the interface
 * member, so a caller resolves a name once and then calls through that member on any document.
 */
#include "host/text_editor_commands.h"

#include "platform/classes/text_case.h"

#include <algorithm>

namespace {

#define COMMAND_ROW(Position, Name) {#Name, Position, &ITextEditorCommands::Name},
constexpr TTextEditorCommandEntry Commands[] = {TEXT_EDITOR_COMMANDS(COMMAND_ROW)};
#undef COMMAND_ROW

#define QUERY_ROW(Position, Name) {#Name, Position, &ITextEditorCommands::Name},
constexpr TTextEditorStateQueryEntry Queries[] = {TEXT_EDITOR_STATE_QUERIES(QUERY_ROW)};
#undef QUERY_ROW

// A linear scan that ignores ASCII case. The first matching row wins, and nil means no row
// matched.
template <class Entry>
const Entry* FindByName(std::span<const Entry> Table, std::string_view Name)
{
    const auto Found =
        std::find_if(Table.begin(), Table.end(), [&](const Entry& E) { return SameText(E.Name, Name); });
    return Found == Table.end() ? nullptr : &*Found;
}

} // namespace

std::span<const TTextEditorCommandEntry> TextEditorCommandTable()
{
    return Commands;
}

std::span<const TTextEditorStateQueryEntry> TextEditorStateQueryTable()
{
    return Queries;
}

const TTextEditorCommandEntry* FindTextEditorCommand(std::string_view Name)
{
    return FindByName(TextEditorCommandTable(), Name);
}

const TTextEditorStateQueryEntry* FindTextEditorStateQuery(std::string_view Name)
{
    return FindByName(TextEditorStateQueryTable(), Name);
}
