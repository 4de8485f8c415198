#include "server/plugin_entry.h"

#include "platform/classes/global_buffer.h"
#include "platform/system/startup_list.h"
#include "server/library_startup.h"

namespace {

// Made by the load step and freed by the unload step only; nothing of the
// library's state is left to static destruction.
constinit TStartupList* Startup = nullptr;

} // namespace

void LoadTextServerLibrary()
{
    if (!Startup)
        Startup = StartTextServerLibrary();
}

void UnloadTextServerLibrary()
{
    StopTextServerLibrary(Startup);
}

HBITMAP TextServerGlobalBuffer() noexcept
{
    return GetGlobalBuffer();
}
