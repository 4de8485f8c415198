#include "plugins/sim/brisand_module.h"

#include "host/library_globals.h"
#include "host/parameter_string.h"
#include "host/text_editor_commands.h"
#include "platform/classes/int_scan.h"
#include "plugins/sim/sim_document.h"
#include "server/reported_process.h"
#include "server/whole_parameter.h"

#include <vector>

namespace {

// Runs one parameter command on the document's editor in a buffer of the
// size every host buffer has.
void RunEditorCommand(ITextEditorCommands& Commands, void (ITextEditorCommands::*Command)(char*),
                      std::initializer_list<std::pair<const char*, std::string>> Items)
{
    std::vector<char> buffer(static_cast<std::size_t>(HostParameterBufferSize), '\0');
    for (const auto& [name, value] : Items)
        SetParameterValue(buffer.data(), HostParameterBufferSize, name, value);
    (Commands.*Command)(buffer.data());
}

} // namespace

TBrisandModule::TBrisandModule(IClient* Client) : TAbstractTextModule(Client, "Brisand")
{
}

void TBrisandModule::AfterCreate()
{
    GetLauncher()->RegisterCommand("ShowSimulatorErrors", &ReportedProcess<&ShowSimulatorErrorsCommand>);
}

TServerDocument* TBrisandModule::NewDocument(const std::string& Kind, const std::string& FileName)
{
    return NewObject<TSimDocument>(this, Kind, FileName);
}

Integer ShowSimulatorErrorsCommand(IServerView*, char* Parameters, Integer)
{
    TParameterList list;
    list.Parse(Parameters ? Parameters : "");
    std::string file, lineText;
    if (!GetWholeParameterValue(list, "NetListFilename", file) || !list.GetValue("LineNumber", lineText))
        return 0;
    // In 64 bits, so that the lowest 32-bit number cannot wrap past the test.
    const Int64 line = StrToInt64(lineText) - 1;
    if (line < 0)
        return 0;
    const TInterfacePtr<IClient> client = GetClient();
    if (!client)
        return 0;
    const auto document = TInterfacePtr<IServerDocument>::Adopt(client->OpenDocument("NSX", file.c_str()));
    if (!document)
        return 0;
    client->ShowDocument(document.Get());
    if (document->GetViewCount() < 1)
        return 0;
    const auto view = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(0));
    const auto owner = view ? TInterfacePtr<IServerDocument>::Adopt(view->GetOwnerDocument())
                            : TInterfacePtr<IServerDocument>();
    TInterfacePtr<ITextEditorCommands> commands;
    if (!owner || !Supports(owner.Get(), commands))
        return 0;
    // The error-line command reads line 0 as "the caret line": the caret
    // goes there first, so that line 0 is the one marked.
    if (line == 0)
        RunEditorCommand(*commands.Get(), &ITextEditorCommands::GotoLine, {{"NewLineNumber", "0"}});
    RunEditorCommand(*commands.Get(), &ITextEditorCommands::ExecuteCommand,
                     {{"Command", "ErrorLine"}, {"Action", "HiLight"}, {"LineNumber", std::to_string(line)}});
    return 0;
}
