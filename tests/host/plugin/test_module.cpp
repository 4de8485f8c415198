/*
 * Implements the test plug-in's module. NewDocument makes test documents by kind, and AfterCreate
 * registers named processes on the host's command launcher. Each process reads its input from, and
 * writes its answer into, the parameter string buffer the host passes in. A process returns 1 on
 * success and 0 when a lookup fails or an answer does not fit in BufferSize. ReceiveNotification
 * appends each notification it is given to Received, which the "Received" process hands back so
 * callers can see arrival order; FirstDocument is the lookup shared by Rename and Settings.
 */
#include "tests/host/plugin/test_module.h"

#include "tests/host/plugin/test_document.h"

#include "host/document_notification.h"
#include "host/help_files.h"
#include "host/library_globals.h"
#include "host/parameter_string.h"
#include "host/process_calls.h"
#include "host/vfs_stream.h"
#include "platform/classes/boundary.h"
#include "platform/classes/exception.h"

TTestModule::TTestModule(IClient* Client) : TServerModule(Client, "TestServer")
{
}

TServerDocument* TTestModule::NewDocument(const std::string& Kind, const std::string& FileName)
{
    // "Throw" raises instead of returning, so callers can see how a failed creation is reported.
    // "None" returns nullptr with no error, and any other kind is handed to TTestDocument as
    // given.
    if (Kind == "Throw")
        throw Exception("no such kind");
    return Kind == "None" ? nullptr : NewObject<TTestDocument>(this, Kind, FileName);
}

TInterfacePtr<IServerDocument> TTestModule::FirstDocument()
{
    // Adopt takes over the reference the returned pointer already carries, so the caller ends up
    // holding exactly one; with no documents an empty pointer is returned.
    return GetDocumentCount() > 0 ? TInterfacePtr<IServerDocument>::Adopt(GetDocument(0))
                                  : TInterfacePtr<IServerDocument>();
}

void TTestModule::AfterCreate()
{
    TCommandLauncher& launcher = *GetLauncher();
    // Echo reads Text and appends it again as Answer. Its state callback sets only Checked and
    // leaves the other flags as the launcher gave them.
    launcher.RegisterCommand("Echo", [](IServerView*, char* Parameters, Integer BufferSize) {
        std::string text;
        GetParameterValue(Parameters, "Text", text);
        return SetParameterValue(Parameters, BufferSize, "Answer", text) ? 1 : 0;
    }, [](IServerView*, const char*, LongBool&, LongBool& Checked, LongBool&) { Checked = LongTrue; });
    // These lambdas capture this and forward to the module's own members with the host's buffer
    // and its size.
    launcher.RegisterCommand("CopyFile", [this](IServerView*, char* P, Integer S) { return CopyFile(P, S); });
    launcher.RegisterCommand("AskPath", [this](IServerView* V, char* P, Integer S) { return AskPath(V, P, S); });
    launcher.RegisterCommand("Rename", [this](IServerView*, char* P, Integer S) { return Rename(P, S); });
    launcher.RegisterCommand("Settings", [this](IServerView*, char*, Integer) {
        // Broadcasts ncEditorSettingsChanged with the first document, which is null when none is
        // open; the process reports 1 in either case.
        BroadcastDocumentNotification(ncEditorSettingsChanged, FirstDocument().Get());
        return 1;
    });
    launcher.RegisterCommand("Received", [this](IServerView*, char* Parameters, Integer BufferSize) {
        return SetParameterValue(Parameters, BufferSize, "Received", Received) ? 1 : 0;
    });
    launcher.RegisterCommand("Alive", [](IServerView*, char* Parameters, Integer BufferSize) {
        // Reports the counts from TTestDocument's static counters as decimal text. If Documents
        // does not fit, the && skips Forms and the process answers 0.
        return SetParameterValue(Parameters, BufferSize, "Documents", std::to_string(TTestDocument::LiveDocuments())) &&
                       SetParameterValue(Parameters, BufferSize, "Forms", std::to_string(TTestDocument::LiveForms()))
                   ? 1
                   : 0;
    });
    launcher.RegisterCommand("HelpFiles", [](IServerView*, char* Parameters, Integer BufferSize) {
        return SetParameterValue(Parameters, BufferSize, "Main", MainHelpFileName()) &&
                       SetParameterValue(Parameters, BufferSize, "WhatsThis", WhatsThisHelpFileName())
                   ? 1
                   : 0;
    });
    // The return type is spelled out because the body only throws and leaves nothing to deduce it
    // from.
    launcher.RegisterCommand("Throw", [](IServerView*, char*, Integer) -> Integer { throw Exception("boom"); });
}

// Source is read whole through one host stream and written through another.
Integer TTestModule::CopyFile(char* Parameters, Integer BufferSize)
{
    std::string source, target;
    GetParameterValue(Parameters, "Source", source);
    GetParameterValue(Parameters, "Target", target);
    TVFS_Stream in(source, VFS_ModeRead);
    // The buffer is sized from the stream's GetSize, so one ReadBuffer fills it exactly; embedded
    // zero bytes are copied too. 1 is returned only once both the read and the write have run, and
    // nothing is written back into the parameters.
    std::string bytes(static_cast<std::size_t>(in.GetSize()), '\0');
    in.ReadBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    TVFS_Stream out(target, VFS_ModeCreate);
    out.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    return 1;
}

// Asks the host's file dialog, as the keyword-list editor does, and hands
// the chosen path back to the caller.
Integer TTestModule::AskPath(IServerView* View, char* Parameters, Integer BufferSize)
{
    // The request is written into this buffer, and RunProcess is given the buffer's full size
    // because it is also where the reply lands: Result and Path are read back out of it below.
    char dialog[257] = "Dialog=FileOpenSave|Mode=0";
    if (!RunProcess("Client:RunCommonDialog", dialog, sizeof dialog, View))
        return 0;
    std::string result, path;
    GetParameterValue(dialog, "Result", result);
    GetParameterValue(dialog, "Path", path);
    // Only a Result of "True" counts as a choice; a cancelled dialog, or a path too long for the
    // caller's buffer, gives 0.
    return result == "True" && SetParameterValue(Parameters, BufferSize, "Path", path) ? 1 : 0;
}

Integer TTestModule::Rename(char* Parameters, Integer BufferSize)
{
    std::string name;
    const TInterfacePtr<IServerDocument> document = FirstDocument();
    // Needs both an open document and a New value. SetFileName's return, the previous name, is
    // answered as Old, e.g. "New=/w/b.vhd" becomes "New=/w/b.vhd|Old=/w/a.vhd".
    if (!document || !GetParameterValue(Parameters, "New", name))
        return 0;
    return SetParameterValue(Parameters, BufferSize, "Old", document->SetFileName(name.c_str())) ? 1 : 0;
}

void TTestModule::ReceiveNotification(INotification* Notification)
{
    Guarded([&] {
        TInterfacePtr<IDocumentNotification> document;
        // A notification without IDocumentNotification adds an empty text, so the entries read
        // "4:/w/a.vhd;" for a document notification and "5:;" for one without.
        const std::string text = Supports(Notification, document) ? document->GetText() : "";
        Received += std::to_string(Notification->GetCode()) + ":" + text + ";";
    });
}
