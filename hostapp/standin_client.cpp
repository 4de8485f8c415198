#include "hostapp/standin_client.h"

#include "hostapp/host_log.h"
#include "hostapp/text_edit_server.h"

#include "host/buffer_text.h"
#include "host/parameter_list.h"
#include "platform/classes/boundary.h"
#include "platform/classes/text_case.h"

#include <algorithm>

// Both handles start as the hidden main window's, until SetWindowHandles replaces them.
TStandInClient::TStandInClient()
    : Gui(NewObject<TStandInGUI>()), GuiReference(Gui), ApplicationHandle(MainWindow.GetHandle()),
      MainWindowHandle(MainWindow.GetHandle())
{
}

TStandInClient::~TStandInClient()
{
    UnloadPlugins();
}

IServerModule* TStandInClient::LoadPlugin(const std::string& FileName)
{
    // A library that fails throws from its constructor before push_back, so Libraries holds only
    // loaded ones.
    Libraries.push_back(std::make_unique<TPluginLibrary>(FileName, this));
    return Libraries.back()->GetModule();
}

void TStandInClient::UnloadPlugins()
{
    // Documents is emptied first, so a CloseDocument call arriving while these close finds nothing
    // to close twice.
    std::vector<TOpenDocument> closing;
    closing.swap(Documents);
    for (auto& open : closing)
        Close(open);
    CurrentView.Reset();
    // Every module is let go before any library closes; libraries then close from the last loaded
    // to the first.
    for (const auto& library : Libraries)
        library->ReleaseModule();
    while (!Libraries.empty())
        Libraries.pop_back();
}

void TStandInClient::CloseDocument(IServerDocument* Document)
{
    auto found = std::find_if(Documents.begin(), Documents.end(),
                              [&](const TOpenDocument& Open) { return Open.Document.Get() == Document; });
    if (found == Documents.end())
        return;
    // The entry leaves the list before Close runs, so a call back into CloseDocument cannot reach
    // it again.
    TOpenDocument closing = std::move(*found);
    Documents.erase(found);
    Close(closing);
}

// Each step is the plug-in's code and may fail on its own.
void TStandInClient::Close(TOpenDocument& Open)
{
    // Views let go of their holders before the document is removed; holders are cleared last,
    // after the views and document.
    for (const auto& view : Open.Views)
        Guarded([&] { view->SetHolder(nullptr); });
    Guarded([&] {
        auto module = TInterfacePtr<IServerModule>::Adopt(Open.Document->GetServerModule());
        if (module)
            module->RemoveDocument(Open.Document.Get());
    });
    Open.Views.clear();
    Open.Document.Reset();
    Open.Holders.clear();
}

void TStandInClient::EmbedViews(TOpenDocument& Open)
{
    // Holders and Views are pushed in pairs, and a null view skips both, so index i matches in
    // each as GetHolderWindow needs.
    const Integer count = Open.Document->GetViewCount();
    for (Integer i = 0; i < count; ++i) {
        auto view = TInterfacePtr<IServerDocumentView>::Adopt(Open.Document->GetView(i));
        if (!view)
            continue;
        TInterfacePtr<IExternalFormHolder> holder(NewObject<TStandInHolder>(MainWindowHandle));
        Open.Holders.push_back(holder);
        Open.Views.push_back(view);
        view->SetHolder(holder.Get());
        view->AttachToHolder();
        view->SetBounds(0, 0, 800, 600);
        view->Show();
    }
}

HWND TStandInClient::GetHolderWindow(IServerView* View) const
{
    for (const auto& open : Documents)
        for (std::size_t i = 0; i < open.Views.size(); ++i)
            if (static_cast<IServerView*>(open.Views[i].Get()) == View)
                return open.Holders[i]->GetWindowHandle();
    // 0 when the view belongs to no open document.
    return 0;
}

IClientGUI* TStandInClient::GetGUI()
{
    // Detach hands the caller a fresh reference taken by the temporary.
    return OffersGUI ? TInterfacePtr<IClientGUI>(GuiReference).Detach() : nullptr;
}

IServerModule* TStandInClient::GetModule(Integer Index) const
{
    // at throws std::out_of_range for an index outside the loaded libraries.
    return Libraries.at(static_cast<std::size_t>(Index))->GetModule();
}

void TStandInClient::SetKindModule(const std::string& Kind, const std::string& ModuleName)
{
    // Keys are upper-cased, so lookups by kind ignore case.
    KindModules[UpperCase(Kind)] = ModuleName;
}

void TStandInClient::SetWindowHandles(HWND Application, HWND MainWindow)
{
    ApplicationHandle = Application;
    MainWindowHandle = MainWindow;
}

void TStandInClient::SetServerFile(const std::string& ServerName, const std::string& FileName)
{
    ServerFiles[UpperCase(ServerName)] = FileName;
}

IServerModule* TStandInClient::ModuleForKind(const std::string& Kind) const
{
    // A kind with no entry goes to the first loaded module; a listed module name that matches no
    // loaded module answers nullptr.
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
        // hold keeps the notification alive while every module receives it.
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

IServerModule* TStandInClient::ModuleOfProcess(const std::string& ProcessName) const
{
    // Only a name with a colon names a module: "Edit:Find" picks the module named Edit, in any
    // case.
    const std::size_t colon = ProcessName.find(':');
    if (colon == std::string::npos)
        return nullptr;
    for (const auto& library : Libraries)
        if (SameText(library->GetModule()->GetModuleName(), ProcessName.substr(0, colon)))
            return library->GetModule();
    return nullptr;
}

IServerDocument* TStandInClient::OpenDocument(const char* Kind, const char* FileName)
{
    return Guarded(nullptr, [&]() -> IServerDocument* {
        RecordHostCall("OpenDocument " + TextOf(Kind) + " " + TextOf(FileName));
        IServerModule* module = ModuleForKind(TextOf(Kind));
        if (!module)
            return nullptr;
        // A file open already in that module is handed back, not opened twice.
        for (const auto& open : Documents) {
            const auto owner = TInterfacePtr<IServerModule>::Adopt(open.Document->GetServerModule());
            // File names are compared exactly, case included.
            if (owner.Get() == module && TextOf(open.Document->GetFileName()) == TextOf(FileName))
                return TInterfacePtr<IServerDocument>(open.Document).Detach();
        }
        auto document = TInterfacePtr<IServerDocument>::Adopt(module->CreateDocument(Kind, FileName));
        if (!document)
            return nullptr;
        if (!document->DoFileLoad()) {
            // The plug-in said why; the host keeps nothing of it.
            module->RemoveDocument(document.Get());
            return nullptr;
        }
        // Stored before EmbedViews so the views are found by GetHolderWindow; the list keeps its
        // own reference and the caller gets the detached one.
        Documents.push_back({document, {}, {}});
        EmbedViews(Documents.back());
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
    // ServerFiles gives the default, and a loaded module of that name overrides it with its
    // library's file name. The text lives in ServerFileName, so the pointer holds until the next
    // call.
    return Guarded("", [&] {
        const std::string reference = TextOf(ProcessReference);
        const std::string server = reference.substr(0, reference.find(':'));
        const auto known = ServerFiles.find(UpperCase(server));
        ServerFileName = known != ServerFiles.end() ? known->second : std::string();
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
        // Every call is logged with its parameters before it is routed.
        RecordHostCall("RunProcess " + name + "|" + ReadBuffer(Parameters, BufferSize));
        if (SameText(name, "Client:RunCommonDialog"))
            return Dialogs.Run(Parameters, BufferSize) ? LongTrue : LongFalse;
        if (SameText(name, "Client:RunHelpTopic")) {
            TParameterList list;
            list.Parse(ReadBuffer(Parameters, BufferSize));
            std::string topic;
            if (HelpViewer && list.GetValue("Topic", topic))
                HelpViewer(topic);
            return LongTrue;
        }
        // The part after the first colon goes to that module's launcher: "Edit:Find" launches
        // "Find".
        if (IServerModule* module = ModuleOfProcess(name))
            return module->GetCommandLauncher()->LaunchCommand(name.substr(name.find(':') + 1).c_str(), Parameters,
                                                               BufferSize, View)
                       ? LongTrue
                       : LongFalse;
        if (ProcessHandler && ProcessHandler(name, Parameters, BufferSize, View))
            return LongTrue;
        // Anything unclaimed falls to the text-edit server's processes.
        return RunTextEditProcess(name, View) ? LongTrue : LongFalse;
    });
}
