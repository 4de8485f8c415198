// A document of a plug-in: its file name and kind, the host's two tags, the
// modified flag and its views. It holds its module (counted) and the module
// lists it, so a document lives until the host has removed it from the
// module and released its own references.
#pragma once

#include "host/client_interfaces.h"
#include "platform/classes/interface_list.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/interfaced_object.h"

#include <string>

class TServerDocument : public TInterfaced<IServerDocument> {
    DECLARE_CLASS(TServerDocument, TInterfaced<IServerDocument>)
public:
    // Make with NewObject: the views are made in AfterConstruction, once
    // the derived document is complete.
    TServerDocument(IServerModule* Module, std::string Kind, std::string FileName);
    // Tells its views it is gone, then releases them.
    ~TServerDocument() override;
    void AfterConstruction() override;

    void AddView(IServerDocumentView* View) override;
    void SetModified(LongBool Value) override;
    void SetHostTag1(Integer Value) override { HostTag1 = Value; }
    void SetHostTag2(Integer Value) override { HostTag2 = Value; }
    void HostSignal() override {}
    LongBool DoFileLoad() override { return LongFalse; }
    LongBool DoFileSave(const char* Text) override { return LongFalse; }
    LongBool GetIsSaved() override { return LongTrue; }
    Integer GetViewCount() override { return Views.GetCount(); }
    const char* GetFileName() override { return FileName.c_str(); }
    // Keeps the new name and announces the rename (code 4) unless either
    // name is the host's temporary ".$$$". The answer, the previous name,
    // stays valid until the next rename.
    const char* SetFileName(const char* NewName) override;
    const char* GetKind() override { return Kind.c_str(); }
    // Exactly -1 or 0.
    LongBool GetModified() override;
    Integer GetHostTag1() override { return HostTag1; }
    Integer GetHostTag2() override { return HostTag2; }
    IServerModule* GetServerModule() override;
    // nil for an index outside the list.
    IServerDocumentView* GetView(Integer Index) override;
    // The first view whose name equals ViewName ignoring the case of a-z.
    IServerDocumentView* GetViewByName(const char* ViewName) override;
    void NotifyViews(INotification* Notification) override;

protected:
    // Makes the document's forms and adds a view for each.
    virtual void CreateViews() = 0;
    IServerDocumentView* ViewAt(Integer Index) const;

private:
    std::string FileName;
    std::string PreviousFileName;
    std::string Kind;
    LongBool Modified = LongFalse;
    TInterfacePtr<IServerModule> Module;
    Integer HostTag1 = 0;
    Integer HostTag2 = 0;
    TInterfaceList Views;
};
