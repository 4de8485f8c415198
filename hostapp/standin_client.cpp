#include "hostapp/standin_client.h"

#include "hostapp/host_log.h"

#include "host/buffer_text.h"
#include "host/guarded.h"
#include "platform/classes/text_case.h"

#include <algorithm>

TStandInClient::~TStandInClient()
{
    UnloadPlugins();
}

IServerModule* TStandInClient::LoadPlugin(const std::string& FileName)
{
    Libraries.push_back(std::make_unique<TPluginLibrary>(FileName, this));
    return Libraries.back()->GetModule();
}

void TStandInClient::UnloadPlugins()
{
    for (const auto& document : Documents)
        Guarded([&] {
            TInterfacePtr<IServerModule> module = TInterfacePtr<IServerModule>::Adopt(document->GetServerModule());
            if (module)
                module->RemoveDocument(document.Get());
        });
    Documents.clear();
    CurrentView.Reset();
    for (const auto& library : Libraries)
        library->ReleaseModule();
    while (!Libraries.empty())
        Libraries.pop_back();
}

IServerModule* TStandInClient::GetModule(Integer Index) const
{
    return Libraries.at(static_cast<std::size_t>(Index))->GetModule();
}

void TStandInClient::SetKindModule(const std::string& Kind, const std::string& ModuleName)
{
    KindModules[UpperCase(Kind)] = ModuleName;
}

void TStandInClient::SetWindowHandles(HWND Application, HWND MainWindow)
{
    ApplicationHandle = Application;
    MainWindowHandle = MainWindow;
}

IServerModule* TStandInClient::ModuleForKind(const std::string& Kind) const
{
    if (Libraries.empty())
        return nullptr;
    auto listed = KindModules.find(UpperCase(Kind));
    if (listed == KindModules.end())
        return Libraries.front()->GetModule();
    for (const auto& library : Libraries)
        if (SameText(library->GetModule()->GetModuleName(), listed->second))
            return library->GetModule();
    return nullptr;
}

// Delivered at once to every module, the sender's own included.
void TStandInClient::BroadcastNotification(IDocumentNotification* Notification)
{
    Guarded([&] {
        if (!Notification)
            return;
        const TInterfacePtr<IDocumentNotification> hold(Notification);
        Broadcasts.push_back(std::to_string(Notification->GetCode()) + " " + TextOf(Notification->GetText()));
        for (const auto& library : Libraries)
            library->GetModule()->ReceiveNotification(Notification);
    });
}

IServerView* TStandInClient::GetCurrentView()
{
    return TInterfacePtr<IServerView>(CurrentView).Detach();
}

IServerDocument* TStandInClient::OpenDocument(const char* Kind, const char* FileName)
{
    return Guarded<IServerDocument*>(nullptr, [&]() -> IServerDocument* {
        RecordHostCall("OpenDocument " + TextOf(Kind) + " " + TextOf(FileName));
        IServerModule* module = ModuleForKind(TextOf(Kind));
        if (!module)
            return nullptr;
        auto document = TInterfacePtr<IServerDocument>::Adopt(module->CreateDocument(Kind, FileName));
        if (!document)
            return nullptr;
        document->DoFileLoad();
        Documents.push_back(document);
        return document.Detach();
    });
}

void TStandInClient::ShowDocument(IServerDocument* Document)
{
    Guarded([&] { RecordHostCall("ShowDocument " + TextOf(Document ? Document->GetFileName() : nullptr)); });
}

// The server name before the colon names a loaded module.
const char* TStandInClient::GetProcessServerFileName(const char* ProcessReference)
{
    return Guarded<const char*>("", [&] {
        const std::string reference = TextOf(ProcessReference);
        const std::string server = reference.substr(0, reference.find(':'));
        ServerFileName.clear();
        for (const auto& library : Libraries)
            if (SameText(library->GetModule()->GetModuleName(), server))
                ServerFileName = library->GetFileName();
        return ServerFileName.c_str();
    });
}

LongBool TStandInClient::RunProcess(const char* ProcessName, char* Parameters, Integer BufferSize,
                                    IServerView* View)
{
    return Guarded(LongFalse, [&] {
        const std::string name = TextOf(ProcessName);
        RecordHostCall("RunProcess " + name + "|" + ReadBuffer(Parameters, BufferSize));
        if (SameText(name, "Client:RunCommonDialog"))
            return Dialogs.Run(Parameters, BufferSize) ? LongTrue : LongFalse;
        return SameText(name, "Client:RunHelpTopic") ? LongTrue : LongFalse;
    });
}
