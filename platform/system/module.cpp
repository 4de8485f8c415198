/*
 * Maps module ids to names and removes a module's windows when the module unregisters. Every
 * registration gets a fresh id from Next, even for a name that is already registered.
 */
#include "platform/system/module.h"

#include "platform/system/system_objects.h"
#include "platform/system/window_table.h"

#include <map>

namespace {

struct ModuleTable {
    std::map<ModuleId, std::string> Names;
    ModuleId Next = 1;
};

ModuleTable& Modules()
{
    static constinit pfsys::TSystemObject<ModuleTable> table;
    return *table;
}

} // namespace

ModuleId RegisterModule(const std::string& Name) noexcept
{
    ModuleTable& t = Modules();
    const ModuleId id = t.Next++;
    t.Names[id] = Name;
    return id;
}

void UnregisterModule(ModuleId Id) noexcept
{
    // An unknown or already unregistered id returns before any window is scanned.
    if (Modules().Names.erase(Id) == 0)
        return;
    for (HWND h : pfsys::AllWindows()) {
        const pfsys::Window* w = pfsys::FindWindowRecord(h);
        if (w && w->Module == Id)
            pfsys::RemoveWindowSilently(h);
    }
}

bool IsModuleRegistered(ModuleId Id) noexcept
{
    return Modules().Names.count(Id) != 0;
}

std::string GetModuleName(ModuleId Id) noexcept
{
    const auto it = Modules().Names.find(Id);
    // An unknown id gives an empty name.
    return it == Modules().Names.end() ? std::string() : it->second;
}
