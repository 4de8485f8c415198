// Modules: each copy of the class library registers once and receives the
// id its windows are recorded under.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

#include <string>

// Ids start at 1 and are never reused; 0 is "no module".
PFSYS_API ModuleId RegisterModule(const std::string& Name) noexcept;
// Removes the module's remaining windows without sending them messages: the
// module's window procedures may already be gone.
PFSYS_API void UnregisterModule(ModuleId Id) noexcept;
PFSYS_API bool IsModuleRegistered(ModuleId Id) noexcept;
PFSYS_API std::string GetModuleName(ModuleId Id) noexcept;
