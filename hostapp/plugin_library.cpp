/*
 * Opens the library with dlopen, calls its ServerFactory export through Guarded for a module, and
 * adopts it. It raises Exception with the reason when there is no library or no module.
 */
#include "hostapp/plugin_library.h"

#include "platform/classes/boundary.h"
#include "platform/classes/exception.h"

#include <dlfcn.h>

namespace {

std::string LoaderError(const std::string& FileName)
{
    // dlerror may answer null, so a fallback text is used.
    const char* reason = dlerror();
    return "Cannot load " + FileName + ": " + (reason ? reason : "unknown error");
}

} // namespace

TPluginLibrary::TPluginLibrary(const std::string& FileName, IClient* Client) : FileName(FileName)
{
    Handle = dlopen(FileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Handle)
        throw Exception(LoaderError(FileName));
    auto* factory = reinterpret_cast<TServerFactory*>(dlsym(Handle, "ServerFactory"));
    IServerModule* module = nullptr;
    if (factory)
        Guarded([&] { factory(&module, Client); });
    // Adopt takes over the reference the factory handed back without adding one.
    Module = TInterfacePtr<IServerModule>::Adopt(module);
    if (!Module) {
        const std::string reason = factory ? "ServerFactory answered no module" : "no ServerFactory export";
        dlclose(Handle);
        throw Exception("Cannot load " + FileName + ": " + reason);
    }
}

TPluginLibrary::~TPluginLibrary()
{
    // The module goes before dlclose, since its code lives in the library.
    Module.Reset();
    dlclose(Handle);
}
