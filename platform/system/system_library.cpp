// The system library's load and unload entry points.
//
// Everything the library makes is freed when it unloads, and nothing of it
// is left to the C runtime's exit handlers: a host may load and unload it
// with each plug-in, and a process that does so must not grow by it. Its
// singletons (window table, message queue, focus, caret, timers, fonts,
// clipboard, program folder, date formats, help record, shell-open hook and
// the rest) are system objects (system_objects.h), made on first use and
// freed by the last unload step, newest first.
//
// The unload runs after every library that uses this one has run its own
// unload steps and static destructors (the loader finalises a library's
// users before the library, and a process's exit handlers before its
// libraries), so nothing calls in once the objects are gone. Its steps, in
// this order: the display connection is closed, if a presenter is still
// showing windows; the registry is written, after every plug-in has saved
// its options; the system objects are freed.
#include "platform/system/presenter.h"
#include "platform/system/registry_store_internal.h"
#include "platform/system/startup_list.h"
#include "platform/system/system_objects.h"

namespace {

constinit TStartupList* Steps = nullptr;

void FreeSystemObjects()
{
    pfsys::SystemObjects.FreeAll();
}

__attribute__((constructor)) void LoadSystemLibrary()
{
    Steps = new TStartupList;
    Steps->Add("system objects", nullptr, FreeSystemObjects);
    Steps->Add("registry store", nullptr, pfsys::UnloadRegistryStore);
    Steps->Add("presenter", nullptr, StopPresenter);
    Steps->Initialize();
}

__attribute__((destructor)) void UnloadSystemLibrary()
{
    Steps->Finalize();
    delete Steps;
    Steps = nullptr;
}

} // namespace
