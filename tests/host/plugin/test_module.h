// The test plug-in's module: the contract's module with a launcher whose
// processes exercise the parameter strings, the host's file streams, the
// host's process runner and notifications from inside a loaded library.
#pragma once

#include "host/command_launcher.h"
#include "host/process_control.h"
#include "host/server_interfaces.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/interfaced_object.h"

#include <string>
#include <vector>

class TTestModule : public TInterfaced<IServerModule> {
    DECLARE_CLASS(TTestModule, TInterfaced<IServerModule>)
public:
    explicit TTestModule(IClient* Client);
    ~TTestModule() override;

    void ApplicationIdle() override {}
    void ReceiveNotification(INotification* Notification) override;
    IServerDocument* CreateDocument(const char* Kind, const char* FileName) override;
    void RemoveDocument(IServerDocument* Document) override;
    IClient* GetClient() override;
    ICommandLauncher* GetCommandLauncher() override { return &Launcher; }
    Integer GetDocumentCount() override { return static_cast<Integer>(Documents.size()); }
    IServerDocument* GetDocument(Integer Index) override;
    Cardinal GetModuleHandle() override { return 0; }
    const char* GetModuleName() override { return "TestServer"; }
    IProcessControl* GetProcessControl() override { return &ProcessControl; }
    Integer GetViewCount() override { return 0; }
    IServerView* GetView(Integer Index) override { return nullptr; }
    Integer HostQuery() override { return 0; }

private:
    void RegisterProcesses();
    Integer CopyFile(char* Parameters, Integer BufferSize);
    Integer AskPath(IServerView* View, char* Parameters, Integer BufferSize);
    Integer Rename(char* Parameters, Integer BufferSize);

    IClient* Client; // not counted, as the contract holds it
    TCommandLauncher Launcher;
    TProcessControl ProcessControl;
    std::vector<TInterfacePtr<IServerDocument>> Documents;
    std::string Received; // "code:text;" per notification
};
