// The test plug-in's module, on the host's module base: a launcher whose
// processes exercise the parameter strings, the host's file streams, the
// host's process runner, notifications and the lifetime of documents, views
// and forms from inside a loaded library.
#pragma once

#include "host/server_module.h"

#include <string>

class TTestModule : public TServerModule {
    DECLARE_CLASS(TTestModule, TServerModule)
public:
    explicit TTestModule(IClient* Client);

    void ReceiveNotification(INotification* Notification) override;

protected:
    // "Throw" raises, "None" makes nothing.
    TServerDocument* NewDocument(const std::string& Kind, const std::string& FileName) override;
    void AfterCreate() override;

private:
    Integer CopyFile(char* Parameters, Integer BufferSize);
    Integer AskPath(IServerView* View, char* Parameters, Integer BufferSize);
    Integer Rename(char* Parameters, Integer BufferSize);
    // The first document, nil without one.
    TInterfacePtr<IServerDocument> FirstDocument();

    std::string Received; // "code:text;" per notification
};
