#include "host/server_module.h"

#include "host/buffer_text.h"
#include "host/library_globals.h"
#include "host/recent_expressions.h"
#include "host/reported.h"
#include "host/server_document.h"
#include "platform/classes/application.h"
#include "platform/classes/boundary.h"
#include "platform/classes/class_module.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"

TServerModule::TServerModule(IClient* Client, std::string ModuleName)
    : Client(Client), ModuleName(std::move(ModuleName))
{
    SetClient(Client);
    SetServerModule(this);
}

TServerModule::~TServerModule()
{
    FreeRecentExpressions();
    Views.Clear();
    CommandLauncher.reset();
    Documents.Clear();
    ProcessControl.reset();
    if (GetServerModule().Get() == this)
        SetServerModule(nullptr);
}

void TServerModule::AfterConstruction()
{
    CreateCommandLauncher();
    ProcessControl.reset(NewObject<TProcessControl>());
    AfterCreate();
    CreateRecentExpressions();
    inherited::AfterConstruction();
}

void TServerModule::CreateCommandLauncher()
{
    CommandLauncher.reset(NewObject<TCommandLauncher>());
}

// A message waiting in the queue gets a WM_USER behind it, which wakes a
// loop that sleeps until the next message; then the application idles once.
void TServerModule::ApplicationIdle()
{
    Guarded([&] {
        MSG waiting;
        if (PeekMessage(waiting, 0, 0, 0, PM_NOREMOVE))
            PostMessage(0, WM_USER, 0, 0);
        Application->Idle();
    });
}

// A document that cannot be made tells the user why (a missing file its
// views need, say): the host learns only that none came.
IServerDocument* TServerModule::CreateDocument(const char* Kind, const char* FileName)
{
    return Reported<IServerDocument*>(nullptr, [&]() -> IServerDocument* {
        TInterfacePtr<IServerDocument> document(NewDocument(TextOf(Kind), TextOf(FileName)));
        if (!document)
            return nullptr;
        Documents.Add(document.Get());
        return document.Detach();
    });
}

void TServerModule::RemoveDocument(IServerDocument* Document)
{
    Guarded([&] { Documents.Remove(Document); });
}

IClient* TServerModule::GetClient()
{
    return TInterfacePtr<IClient>(Client).Detach();
}

IServerDocument* TServerModule::GetDocument(Integer Index)
{
    return Guarded(nullptr, [&] {
        return TInterfacePtr(static_cast<IServerDocument*>(Documents.GetItem(Index))).Detach();
    });
}

IServerView* TServerModule::GetView(Integer Index)
{
    return Guarded(nullptr, [&] {
        return TInterfacePtr(static_cast<IServerView*>(Views.GetItem(Index))).Detach();
    });
}

Cardinal TServerModule::GetModuleHandle()
{
    return static_cast<Cardinal>(ClassModule());
}
