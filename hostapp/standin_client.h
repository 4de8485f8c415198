// The stand-in host's client: what the plug-ins reach through IClient and
// IProcessRunner. It loads plug-in libraries, delivers notifications to every
// module, opens documents through the module that serves their kind, and
// answers or records the processes the plug-ins run. Each document it opens
// has its views embedded in holder windows below a hidden main window.
#pragma once

#include "hostapp/common_dialogs.h"
#include "hostapp/host_window.h"
#include "hostapp/plugin_library.h"
#include "hostapp/standin_gui.h"

#include "host/client_interfaces.h"
#include "platform/classes/interfaced_object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TStandInClient : public TInterfaced<IProcessRunner, TInterfaced<IClient>> {
    DECLARE_CLASS(TStandInClient, TInterfaced<IProcessRunner, TInterfaced<IClient>>)
public:
    TStandInClient();
    ~TStandInClient() override;

    // Loads a plug-in library and keeps its module; Exception when it fails.
    IServerModule* LoadPlugin(const std::string& FileName);
    // Closes the open documents, releases every module, then unloads the
    // libraries, newest first.
    void UnloadPlugins();
    // Takes the document off its module, then releases its views, their
    // holders and the document. Nothing for a document it did not open.
    void CloseDocument(IServerDocument* Document);
    Integer GetOpenDocumentCount() const { return static_cast<Integer>(Documents.size()); }
    // The holder window of a view of an open document, 0 when none.
    HWND GetHolderWindow(IServerView* View) const;
    Integer GetModuleCount() const { return static_cast<Integer>(Libraries.size()); }
    IServerModule* GetModule(Integer Index) const;

    // The module that opens documents of Kind (compared without case);
    // unlisted kinds go to the first module.
    void SetKindModule(const std::string& Kind, const std::string& ModuleName);
    void SetCurrentView(IServerView* View) { CurrentView = TInterfacePtr<IServerView>(View); }
    void SetWindowHandles(HWND Application, HWND MainWindow);
    // A server the host knows besides the loaded modules: the file its
    // processes "ServerName:..." belong to.
    void SetServerFile(const std::string& ServerName, const std::string& FileName);
    TCommonDialogScript& CommonDialogs() { return Dialogs; }
    TStandInGUI& GUI() { return *Gui; }
    // A host without a hotkey engine answers GetGUI with nil.
    void SetOffersGUI(bool Value) { OffersGUI = Value; }
    // Answers the processes that neither the client nor a loaded module
    // serves, before the host's text-editor server is asked.
    using TProcessHandler = std::function<bool(const std::string& Name, char* Parameters, Integer BufferSize,
                                               IServerView* View)>;
    void SetProcessHandler(TProcessHandler Handler) { ProcessHandler = std::move(Handler); }
    // Shows the help topic a plug-in asks for (its Topic parameter); none
    // set, the request is only recorded.
    using THelpViewer = std::function<void(const std::string& Topic)>;
    void SetHelpViewer(THelpViewer Viewer) { HelpViewer = std::move(Viewer); }
    // Every notification delivered, as "code text".
    const std::vector<std::string>& GetBroadcasts() const { return Broadcasts; }

    // IClient
    void BroadcastNotification(IDocumentNotification* Notification) override;
    HWND GetApplicationHandle() override { return ApplicationHandle; }
    IServerView* GetCurrentView() override;
    HWND GetMainWindowHandle() override { return MainWindowHandle; }
    IClientGUI* GetGUI() override;
    // A file the module has open already comes back as it is; a document
    // that could not load its file is dropped, and the answer is nil.
    IServerDocument* OpenDocument(const char* Kind, const char* FileName) override;
    void ShowDocument(IServerDocument* Document) override;
    const char* GetProcessServerFileName(const char* ProcessReference) override;

    // IProcessRunner
    LongBool RunProcess(const char* ProcessName, char* Parameters, Integer BufferSize, IServerView* View) override;

    // The entries no plug-in calls.
    void Unused3() override {}
    void Unused5() override {}
    void Unused6() override {}
    void Unused7() override {}
    void Unused8() override {}
    void Unused10() override {}
    void Unused11() override {}
    void Unused12() override {}
    void Unused14() override {}
    void Unused16() override {}
    void Unused18() override {}
    void Unused19() override {}
    void Unused20() override {}
    void Unused21() override {}
    void Unused22() override {}
    void Unused23() override {}
    void Unused25() override {}
    void Unused26() override {}
    void Unused27() override {}
    void Unused28() override {}
    void Unused29() override {}
    void Unused30() override {}
    void Unused32() override {}
    void Unused33() override {}
    void Unused34() override {}
    void Unused35() override {}
    void Unused36() override {}
    void Unused37() override {}
    void Unused38() override {}
    void Unused40() override {}
    void Unused41() override {}

private:
    IServerModule* ModuleForKind(const std::string& Kind) const;
    // The loaded module named before the colon of "Module:Process", or nil.
    IServerModule* ModuleOfProcess(const std::string& ProcessName) const;

    // An open document with its embedded views; the holders outlive the
    // views, which release them as they go.
    struct TOpenDocument {
        TInterfacePtr<IServerDocument> Document;
        std::vector<TInterfacePtr<IExternalFormHolder>> Holders;
        std::vector<TInterfacePtr<IServerDocumentView>> Views;
    };
    void EmbedViews(TOpenDocument& Open);
    static void Close(TOpenDocument& Open);

    THostWindow MainWindow{0, "HostMainWindow"};
    TStandInGUI* Gui;
    TInterfacePtr<IClientGUI> GuiReference;
    bool OffersGUI = true;
    std::vector<std::unique_ptr<TPluginLibrary>> Libraries;
    std::vector<TOpenDocument> Documents;
    std::map<std::string, std::string> KindModules; // upper-case kind -> module name
    std::map<std::string, std::string> ServerFiles; // upper-case server name -> file
    TInterfacePtr<IServerView> CurrentView;
    HWND ApplicationHandle = 0;
    HWND MainWindowHandle = 0;
    TCommonDialogScript Dialogs;
    std::vector<std::string> Broadcasts;
    TProcessHandler ProcessHandler;
    THelpViewer HelpViewer;
    std::string ServerFileName; // the text GetProcessServerFileName answers
};
