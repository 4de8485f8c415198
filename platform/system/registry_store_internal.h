// The system library's own unload step for the registry store.
#pragma once

namespace pfsys {

// Saves the store when it changed and frees it.
void UnloadRegistryStore();

} // namespace pfsys
