/*
 * Runs three "TextEdit:" processes by name, each mapped to the editor command of the same name.
 * The matching command is called on the document that owns the given view, reached through its
 * editor-command interface. Any name outside the three, or any view that gives no such document,
 * answers false.
 */
#include "hostapp/text_edit_server.h"

#include "host/text_editor_commands.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/text_case.h"

#include <array>
#include <vector>

namespace {

struct TTextEditProcess {
    const char* Name;
    const TTextEditorCommandEntry* Entry;
};

// Resolved once: a process call searches three names, never the table.
const std::array<TTextEditProcess, 3>& Processes()
{
    // The table is built on the first call only, which also fixes the command entries it holds.
    static const std::array<TTextEditProcess, 3> processes{{
        {"TextEdit:UpdateLocationMarks", FindTextEditorCommand("UpdateLocationMarks")},
        {"TextEdit:UpdateFoundInstanceList", FindTextEditorCommand("UpdateFoundInstanceList")},
        {"TextEdit:JumpToLineFromPanel", FindTextEditorCommand("JumpToLineFromPanel")},
    }};
    return processes;
}

} // namespace

bool RunTextEditProcess(const std::string& Name, IServerView* View)
{
    for (const TTextEditProcess& process : Processes()) {
        if (!SameText(Name, process.Name))
            continue;
        TInterfacePtr<IServerDocumentView> view;
        // A matching name with a view that is not a document view still answers false, as an
        // unknown name does.
        if (!Supports(View, view))
            return false;
        // Adopt takes the reference GetOwnerDocument hands back, so it is released when owner goes
        // out of scope.
        const auto owner = TInterfacePtr<IServerDocument>::Adopt(view->GetOwnerDocument());
        TInterfacePtr<ITextEditorCommands> commands;
        if (!owner || !Supports(owner.Get(), commands))
            return false;
        // The commands take a host buffer without its size: it has the
        // documented minimum.
        std::vector<char> parameters(static_cast<std::size_t>(HostParameterBufferSize), '\0');
        (commands.Get()->*process.Entry->Command)(parameters.data());
        return true;
    }
    return false;
}
