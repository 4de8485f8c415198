// One plug-in library loaded into the stand-in host: opened with RTLD_LOCAL,
// asked for its module through ServerFactory, and closed only after the
// module's last reference from here is gone.
#pragma once

#include "host/client_interfaces.h"
#include "platform/classes/interface_ptr.h"

#include <string>

class TPluginLibrary {
public:
    // Raises Exception with the loader's message when the library cannot be
    // opened, lacks ServerFactory or answers no module.
    TPluginLibrary(const std::string& FileName, IClient* Client);
    TPluginLibrary(const TPluginLibrary&) = delete;
    TPluginLibrary& operator=(const TPluginLibrary&) = delete;
    ~TPluginLibrary();

    const std::string& GetFileName() const { return FileName; }
    IServerModule* GetModule() const { return Module.Get(); }
    // Lets go of the module; the library stays loaded until destroyed.
    void ReleaseModule() { Module.Reset(); }

private:
    std::string FileName;
    void* Handle = nullptr;
    TInterfacePtr<IServerModule> Module;
};
