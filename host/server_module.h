// A plug-in's module: the host's entry to its documents, its processes (the
// command launcher) and its process counter. The derived module names
// itself and makes its documents.
#pragma once

#include "host/client_interfaces.h"
#include "host/command_launcher.h"
#include "host/process_control.h"
#include "platform/classes/interface_list.h"
#include "platform/classes/interfaced_object.h"

#include <memory>
#include <string>

class TServerDocument;

class TServerModule : public TInterfaced<IServerModule> {
    DECLARE_CLASS(TServerModule, TInterfaced<IServerModule>)
public:
    // Make with NewObject: the launcher, AfterCreate and the recent
    // expressions come in AfterConstruction, once the derived module is
    // complete. Client is kept without a reference, here and as the
    // library's client.
    TServerModule(IClient* Client, std::string ModuleName);
    // Saves the recent expressions and leaves the library without a module.
    ~TServerModule() override;
    void AfterConstruction() override;

    void ApplicationIdle() override;
    void ReceiveNotification(INotification* Notification) override {}
    // nil when NewDocument makes none.
    IServerDocument* CreateDocument(const char* Kind, const char* FileName) override;
    // Drops the module's reference to Document; nothing when it is not listed.
    void RemoveDocument(IServerDocument* Document) override;
    IClient* GetClient() override;
    ICommandLauncher* GetCommandLauncher() override { return CommandLauncher.get(); }
    Integer GetDocumentCount() override { return Documents.GetCount(); }
    // nil for an index outside the list.
    IServerDocument* GetDocument(Integer Index) override;
    Cardinal GetModuleHandle() override;
    const char* GetModuleName() override { return ModuleName.c_str(); }
    IProcessControl* GetProcessControl() override { return ProcessControl.get(); }
    Integer GetViewCount() override { return Views.GetCount(); }
    IServerView* GetView(Integer Index) override;
    Integer HostQuery() override { return 0; }

    TCommandLauncher* GetLauncher() const { return CommandLauncher.get(); }

protected:
    // The new document for Kind, or nil.
    virtual TServerDocument* NewDocument(const std::string& Kind, const std::string& FileName) = 0;
    virtual void AfterCreate() {}
    virtual void CreateCommandLauncher();

    std::unique_ptr<TCommandLauncher> CommandLauncher;

private:
    IClient* Client;
    std::string ModuleName;
    std::unique_ptr<TProcessControl> ProcessControl;
    TInterfaceList Documents;
    TInterfaceList Views; // module-level views: none in this system
};
