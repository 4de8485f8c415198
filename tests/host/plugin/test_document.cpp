#include "tests/host/plugin/test_document.h"

#include "host/document_notification.h"
#include "host/guarded.h"

TTestDocument::TTestDocument(IServerModule* Module, std::string Kind, std::string FileName)
    : Module(Module), Kind(std::move(Kind)), FileName(std::move(FileName))
{
}

const char* TTestDocument::SetFileName(const char* NewName)
{
    return Guarded<const char*>("", [&] {
        OldName = FileName;
        FileName = NewName ? NewName : "";
        BroadcastRename(this, OldName, FileName);
        return OldName.c_str();
    });
}

IServerModule* TTestDocument::GetServerModule()
{
    return TInterfacePtr<IServerModule>(Module).Detach();
}
