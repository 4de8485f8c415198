// The test plug-in's entry points: its ordered start-up and shut-down, and
// the one export the host calls.
#include "tests/host/plugin/test_module.h"

#include "host/guarded.h"
#include "host/library_globals.h"
#include "host/parameter_string.h"
#include "host/vfs_api.h"
#include "platform/system/startup_list.h"

#include <memory>

namespace {

std::unique_ptr<TStartupList> Startup;

__attribute__((constructor)) void LoadLibrary()
{
    Startup = std::make_unique<TStartupList>();
    Startup->Add("parse cache", CreateParameterCache, FreeParameterCache);
    Startup->Add("client binding", BindClient, {});
    Startup->Add("file-system binding", BindVFSExports, UnbindVFSExports);
    Startup->Initialize();
}

__attribute__((destructor)) void UnloadLibrary()
{
    Startup->Finalize();
    Startup.reset();
}

} // namespace

extern "C" __attribute__((visibility("default"))) void ServerFactory(IServerModule** Module, IClient* Client)
{
    Guarded([&] {
        const TInterfacePtr<IClient> hold(Client);
        *Module = TInterfacePtr<IServerModule>(NewObject<TTestModule>(Client)).Detach();
    });
}

static_assert(std::is_same_v<decltype(ServerFactory), TServerFactory>);
