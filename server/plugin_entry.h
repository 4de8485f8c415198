// The entry points every text-editor plug-in library has: its load and
// unload steps and its two exports. A library names its module class once:
//
//   DEFINE_TEXT_SERVER_LIBRARY(TCorvelModule)
#pragma once

#include "host/client_interfaces.h"
#include "platform/classes/boundary.h"
#include "platform/classes/interface_ptr.h"
#include "platform/system/gdi_types.h"

// The library's start-up list, run on load and finalised on unload.
void LoadTextServerLibrary();
void UnloadTextServerLibrary();
// The host's shared drawing buffer, or 0.
HBITMAP TextServerGlobalBuffer() noexcept;

// A new module of class TModule for the host, or nil when making it fails.
template <class TModule>
void MakeTextModule(IServerModule** Module, IClient* Client) noexcept
{
    if (!Module)
        return;
    *Module = nullptr;
    Guarded([&] {
        const TInterfacePtr<IClient> hold(Client);
        *Module = TInterfacePtr<IServerModule>(NewObject<TModule>(Client)).Detach();
    });
}

#define TEXT_SERVER_EXPORT extern "C" __attribute__((visibility("default")))

#define DEFINE_TEXT_SERVER_LIBRARY(TModule)                                                   \
    namespace {                                                                               \
    __attribute__((constructor)) void LoadLibraryUnits() { LoadTextServerLibrary(); }         \
    __attribute__((destructor)) void UnloadLibraryUnits() { UnloadTextServerLibrary(); }      \
    }                                                                                         \
    TEXT_SERVER_EXPORT void ServerFactory(IServerModule** Module, IClient* Client)            \
    {                                                                                         \
        MakeTextModule<TModule>(Module, Client);                                              \
    }                                                                                         \
    /* The class library has a C++ function of the same name; the export is C. */             \
    TEXT_SERVER_EXPORT HBITMAP ExportedGlobalBuffer() noexcept __asm__("GetGlobalBuffer");    \
    HBITMAP ExportedGlobalBuffer() noexcept { return TextServerGlobalBuffer(); }              \
    static_assert(std::is_same_v<decltype(ServerFactory), TServerFactory>);
