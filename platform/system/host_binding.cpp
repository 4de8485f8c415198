/*
 * Looks host exports up through the main program's dynamic-loader handle, and keeps the reported
 * platform in an atomic, NT by default.
 */
#include "platform/system/host_binding.h"

#include <atomic>
#include <dlfcn.h>

namespace {

constinit std::atomic<int> Win32Platform{VER_PLATFORM_WIN32_NT};

} // namespace

void* GetHostProcAddress(const std::string& Name)
{
    void* Main = ::dlopen(nullptr, RTLD_NOW);
    if (!Main)
        return nullptr;
    void* Address = ::dlsym(Main, Name.c_str());
    ::dlclose(Main);
    return Address;
}

int GetWin32Platform()
{
    return Win32Platform.load();
}

void SetWin32Platform(int Platform)
{
    Win32Platform.store(Platform);
}
