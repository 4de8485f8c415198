// The system library's load and unload entry points. Its only shut-down work
// is writing the registry, which must happen after every plug-in has saved
// its options, that is when this library, loaded first, unloads last.
//
// Its singletons (window table, message queue, focus, clipboard, fonts and
// the rest) are made on first use and never destroyed: plug-ins and the host
// may still call in from their own unload steps and static destructors,
// which run in no order this library controls, so nothing it owns is torn
// down before the process ends. They stay reachable, so a leak check does
// not report them.
#include "platform/system/registry_store_internal.h"
#include "platform/system/startup_list.h"

namespace {

TStartupList* Steps = nullptr;

__attribute__((constructor)) void LoadSystemLibrary()
{
    Steps = new TStartupList;
    Steps->Add("registry store", nullptr, pfsys::UnloadRegistryStore);
    Steps->Initialize();
}

__attribute__((destructor)) void UnloadSystemLibrary()
{
    Steps->Finalize();
    delete Steps;
    Steps = nullptr;
}

} // namespace
