// The test plug-in's document: a file name and a kind, renamed through the
// contract so that the rename notice travels through the host.
#pragma once

#include "host/server_interfaces.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/interfaced_object.h"

#include <string>

class TTestDocument : public TInterfaced<IServerDocument> {
    DECLARE_CLASS(TTestDocument, TInterfaced<IServerDocument>)
public:
    TTestDocument(IServerModule* Module, std::string Kind, std::string FileName);

    void AddView(IServerDocumentView* View) override {}
    void SetModified(LongBool Value) override { Modified = Value; }
    void SetHostTag1(Integer Value) override { HostTag1 = Value; }
    void SetHostTag2(Integer Value) override { HostTag2 = Value; }
    void HostSignal() override {}
    LongBool DoFileLoad() override { return LongFalse; }
    LongBool DoFileSave(const char* Text) override { return LongFalse; }
    LongBool GetIsSaved() override { return LongTrue; }
    Integer GetViewCount() override { return 0; }
    const char* GetFileName() override { return FileName.c_str(); }
    const char* SetFileName(const char* NewName) override;
    const char* GetKind() override { return Kind.c_str(); }
    LongBool GetModified() override { return Modified; }
    Integer GetHostTag1() override { return HostTag1; }
    Integer GetHostTag2() override { return HostTag2; }
    IServerModule* GetServerModule() override;
    IServerDocumentView* GetView(Integer Index) override { return nullptr; }
    IServerDocumentView* GetViewByName(const char* ViewName) override { return nullptr; }
    void NotifyViews(INotification* Notification) override {}

private:
    TInterfacePtr<IServerModule> Module;
    std::string Kind;
    std::string FileName;
    std::string OldName;
    LongBool Modified = LongFalse;
    Integer HostTag1 = 0;
    Integer HostTag2 = 0;
};
