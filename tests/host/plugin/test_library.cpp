// The test plug-in's entry points: its ordered start-up and shut-down, and
// the one export the host calls.
#include "tests/host/plugin/test_module.h"

#include "host/library_globals.h"
#include "host/parameter_string.h"
#include "host/vfs_api.h"
#include "platform/classes/boundary.h"
#include "platform/classes/library_object.h"
#include "platform/system/startup_list.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Made by the load step and freed by the unload step only; nothing of the
// library's state is left to static destruction.
constinit TStartupList* Startup = nullptr;

// A host that checks the library's life names a file in this variable; each
// load and each unload appends one line to it.
void Trace(const char* Line)
{
    if (const char* Name = std::getenv("TEST_SERVER_TRACE")) {
        if (std::FILE* File = std::fopen(Name, "a")) {
            std::fputs(Line, File);
            std::fclose(File);
        }
    }
}

__attribute__((constructor)) void LoadLibrary()
{
    Trace("load\n");
    Startup = new TStartupList;
    Startup->Add("library objects", {}, FreeLibraryObjects);
    Startup->Add("parse cache", CreateParameterCache, FreeParameterCache);
    Startup->Add("client binding", BindClient, {});
    Startup->Add("file-system binding", BindVFSExports, UnbindVFSExports);
    Startup->Initialize();
}

__attribute__((destructor)) void UnloadLibrary()
{
    Startup->Finalize();
    delete Startup;
    Startup = nullptr;
    Trace("unload\n");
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
