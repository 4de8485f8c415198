// The system library's load and unload entry points. Its only shut-down work
// is writing the registry, which must happen after every plug-in has saved
// its options, that is when this library, loaded first, unloads last.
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
