#include "tests/host/plugin/test_module.h"

#include "tests/host/plugin/test_document.h"

#include "host/document_notification.h"
#include "host/guarded.h"
#include "host/library_globals.h"
#include "host/parameter_string.h"
#include "host/process_calls.h"
#include "host/vfs_stream.h"
#include "platform/classes/exception.h"

#include <algorithm>

TTestModule::TTestModule(IClient* Client) : Client(Client)
{
    SetClient(Client);
    SetServerModule(this);
    RegisterProcesses();
}

TTestModule::~TTestModule()
{
    SetServerModule(nullptr);
}

void TTestModule::RegisterProcesses()
{
    Launcher.RegisterCommand("Echo", [](IServerView*, char* Parameters, Integer BufferSize) {
        std::string text;
        GetParameterValue(Parameters, "Text", text);
        return SetParameterValue(Parameters, BufferSize, "Answer", text) ? 1 : 0;
    }, [](IServerView*, const char*, LongBool&, LongBool& Checked, LongBool&) { Checked = LongTrue; });
    Launcher.RegisterCommand("CopyFile", [this](IServerView*, char* P, Integer S) { return CopyFile(P, S); });
    Launcher.RegisterCommand("AskPath", [this](IServerView* V, char* P, Integer S) { return AskPath(V, P, S); });
    Launcher.RegisterCommand("Rename", [this](IServerView*, char* P, Integer S) { return Rename(P, S); });
    Launcher.RegisterCommand("Settings", [this](IServerView*, char*, Integer) {
        BroadcastDocumentNotification(ncEditorSettingsChanged, Documents.empty() ? nullptr : Documents[0].Get());
        return 1;
    });
    Launcher.RegisterCommand("Received", [this](IServerView*, char* Parameters, Integer BufferSize) {
        return SetParameterValue(Parameters, BufferSize, "Received", Received) ? 1 : 0;
    });
    Launcher.RegisterCommand("Throw", [](IServerView*, char*, Integer) -> Integer { throw Exception("boom"); });
}

// Source is read whole through one host stream and written through another.
Integer TTestModule::CopyFile(char* Parameters, Integer BufferSize)
{
    std::string source, target;
    GetParameterValue(Parameters, "Source", source);
    GetParameterValue(Parameters, "Target", target);
    TVFS_Stream in(source, VFS_ModeRead);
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
    char dialog[257] = "Dialog=FileOpenSave|Mode=0";
    if (!RunProcess("Client:RunCommonDialog", dialog, sizeof dialog, View))
        return 0;
    std::string result, path;
    GetParameterValue(dialog, "Result", result);
    GetParameterValue(dialog, "Path", path);
    return result == "True" && SetParameterValue(Parameters, BufferSize, "Path", path) ? 1 : 0;
}

Integer TTestModule::Rename(char* Parameters, Integer BufferSize)
{
    std::string name;
    if (Documents.empty() || !GetParameterValue(Parameters, "New", name))
        return 0;
    return SetParameterValue(Parameters, BufferSize, "Old", Documents[0]->SetFileName(name.c_str())) ? 1 : 0;
}

void TTestModule::ReceiveNotification(INotification* Notification)
{
    Guarded([&] {
        TInterfacePtr<IDocumentNotification> document;
        const std::string text = Supports(Notification, document) ? document->GetText() : "";
        Received += std::to_string(Notification->GetCode()) + ":" + text + ";";
    });
}

IServerDocument* TTestModule::CreateDocument(const char* Kind, const char* FileName)
{
    return Guarded<IServerDocument*>(nullptr, [&] {
        const std::string kind = Kind ? Kind : "";
        if (kind == "Throw")
            throw Exception("no such kind");
        TInterfacePtr<IServerDocument> document(NewObject<TTestDocument>(this, kind, FileName ? FileName : ""));
        Documents.push_back(document);
        return document.Detach();
    });
}

void TTestModule::RemoveDocument(IServerDocument* Document)
{
    Guarded([&] {
        auto found = std::find_if(Documents.begin(), Documents.end(),
                                  [&](const auto& entry) { return entry.Get() == Document; });
        if (found != Documents.end())
            Documents.erase(found);
    });
}

IClient* TTestModule::GetClient()
{
    return TInterfacePtr<IClient>(Client).Detach();
}

IServerDocument* TTestModule::GetDocument(Integer Index)
{
    return Guarded<IServerDocument*>(nullptr, [&] {
        return TInterfacePtr<IServerDocument>(Documents.at(static_cast<std::size_t>(Index))).Detach();
    });
}
