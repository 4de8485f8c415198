/*
 * Registers the Corvel module's "ViewError" process and makes VHDL documents for the module.
 * ViewErrorCommand parses the parameter text, then opens and shows the named file when the file
 * system has it. It takes that document's first view, or otherwise the host's current view, and
 * forwards the remaining items to the process named by "DoCommand".
 */
#include "plugins/vhdl/corvel_module.h"

#include "host/library_globals.h"
#include "host/process_calls.h"
#include "host/vfs_api.h"
#include "plugins/vhdl/vhdl_document.h"
#include "server/reported_process.h"
#include "server/whole_parameter.h"

#include <algorithm>
#include <vector>

namespace {

// The size the process call was made with, grown when the items need more.
constexpr std::size_t kProcessBufferSize = 1024;

} // namespace

TCorvelModule::TCorvelModule(IClient* Client) : TAbstractTextModule(Client, "Corvel")
{
}

void TCorvelModule::AfterCreate()
{
    GetLauncher()->RegisterCommand("ViewError", &ReportedProcess<&ViewErrorCommand>);
}

TServerDocument* TCorvelModule::NewDocument(const std::string& Kind, const std::string& FileName)
{
    return NewObject<TVHDLDocument>(this, Kind, FileName);
}

Integer ViewErrorCommand(IServerView*, char* Parameters, Integer)
{
    TParameterList list;
    list.Parse(Parameters ? Parameters : "");
    std::string path;
    if (!GetWholeParameterValue(list, "FullDocumentPath", path))
        return 0;
    // The path is removed so that it is not forwarded to the process.
    list.RemoveParameter("FullDocumentPath");
    std::string kind;
    list.GetValue("EditorKind", kind);
    if (!VFS_FileExists(path))
        return 0;
    TInterfacePtr<IServerView> view;
    if (const TInterfacePtr<IClient> client = GetClient()) {
        const auto document = TInterfacePtr<IServerDocument>::Adopt(client->OpenDocument(kind.c_str(), path.c_str()));
        if (document) {
            client->ShowDocument(document.Get());
            view = TInterfacePtr<IServerView>::Adopt(document->GetView(0));
        }
    }
    // The current view serves when there is no client, the open fails, or the document has no view
    // 0.
    if (!view)
        view = GetCurrentView();
    std::string process;
    // Without "DoCommand" nothing runs, though the document has already been opened and shown.
    if (!list.GetValue("DoCommand", process))
        return 0;
    list.RemoveParameter("DoCommand");
    const std::string rest = list.BuildText();
    // The buffer holds at least 1024 bytes, and more when the items need it: a 1500-character rest
    // gets 1501 bytes.
    std::vector<char> buffer(std::max(kProcessBufferSize, rest.size() + 1), '\0');
    list.Build(buffer.data(), static_cast<Integer>(buffer.size()));
    RunProcess(process.c_str(), buffer.data(), static_cast<Integer>(buffer.size()), view.Get());
    return 0;
}
