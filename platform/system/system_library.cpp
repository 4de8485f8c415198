// The system library's load and unload entry points. Its only shut-down work
// is writing the registry, which must happen after every plug-in has saved
// its options, that is when this library, loaded first, unloads last.
//
// Its tables (windows, message queue, focus, fonts and the rest) are made on
// first use and never destroyed: plug-ins and the host may still call in
// from their own unload steps and static destructors, which run in no order
// this library controls. The clipboard, the program folder, the date formats,
// the help record and the shell-open hook hold texts and are destroyed when
// this library unloads, so that a process which loads and unloads it with
// each plug-in (a host written in C) does not grow by them on every cycle.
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
