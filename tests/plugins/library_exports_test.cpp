// What each library shows the host: its two entry points and nothing of
// the code inside, and a factory that never lets a failure through.
#include "tests/plugins/plugin_host.h"
#include "platform/system/registry_store.h"

#include "platform/system/gdi_types.h"

#include <dlfcn.h>

namespace {

class LibraryExports : public PluginHost {};

TEST_F(LibraryExports, EachLibraryShowsOnlyItsTwoEntryPoints)
{
    for (const char* library : {CORVEL_LIBRARY, BRISAND_LIBRARY}) {
        // RTLD_NOLOAD loads nothing; it finds the library only if the process already has it. The
        // dlclose below then drops just the reference taken here.
        void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(handle, nullptr) << library;
        EXPECT_NE(dlsym(handle, "ServerFactory"), nullptr) << library;
        auto* buffer = reinterpret_cast<HBITMAP (*)()>(dlsym(handle, "GetGlobalBuffer"));
        ASSERT_NE(buffer, nullptr) << library;
        // This host offers no shared drawing buffer.
        EXPECT_EQ(buffer(), HBITMAP{0}) << library;
        // Mangled and plain names of functions, and a vtable, from inside the library must not
        // resolve, so the two entry points are all it exports.
        for (const char* hidden : {"_Z21LoadTextServerLibraryv", "_Z15GetGlobalBufferv", "LoadTextServerLibrary",
                                   "_ZTV13TTextDocument", "_Z16ViewErrorCommandP11IServerViewPci"})
            EXPECT_EQ(dlsym(handle, hidden), nullptr) << library << " shows " << hidden;
        dlclose(handle);
    }
}

TEST_F(LibraryExports, TheFactoryAnswersANewModuleAndSurvivesANilOutput)
{
    const struct {
        const char* Library;
        const char* Module;
    } rows[] = {{CORVEL_LIBRARY, "Corvel"}, {BRISAND_LIBRARY, "Brisand"}};
    for (const auto& row : rows) {
        void* handle = dlopen(row.Library, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(handle, nullptr);
        auto* factory = reinterpret_cast<TServerFactory*>(dlsym(handle, "ServerFactory"));
        // A null output pointer must be survived; this call is only required not to crash.
        factory(nullptr, Client.Get());
        IServerModule* module = nullptr;
        factory(&module, Client.Get());
        ASSERT_NE(module, nullptr) << row.Library;
        EXPECT_STREQ(module->GetModuleName(), row.Module);
        // Release answering 0 shows that the factory handed back exactly one reference.
        EXPECT_EQ(module->Release(), 0);
        dlclose(handle);
    }
}

} // namespace

// Each library saves its global editor options to the registry when it
// unloads, and not while it runs.
TEST_F(LibraryExports, EachLibrarySavesItsGlobalOptionsWhenItUnloads)
{
    const std::string key = "Software\\Vorstal (Zovud UZA)\\Ruvavid Udevav\\Version 4.11\\CodeEdit";
    // Unloading first makes each library in the loop load afresh, so the unload checked below is
    // its own.
    Host->UnloadPlugins();
    WriteFile("a.vhd", "abc");
    WriteFile("b.nsx", "R1 1 0 10k");
    const struct {
        const char* Library;
        const char* Kind;
        const char* File;
    } rows[] = {{CORVEL_LIBRARY, "VHDL", "a.vhd"}, {BRISAND_LIBRARY, "NSX", "b.nsx"}};
    for (const auto& row : rows) {
        // The key is deleted for each row, so the first library's save cannot stand in for the
        // second's.
        RegStoreDeleteKey(key);
        ASSERT_NE(Host->LoadPlugin(row.Library), nullptr) << row.Library;
        {
            const auto document = Open(row.Kind, row.File);
            ASSERT_TRUE(document) << row.Kind;
            Call(document.Get(), "InsertText", "x");
            Host->CloseDocument(document.Get());
        }
        // Editing and closing a document leaves the key absent; only the unload creates it, with
        // at least one value.
        EXPECT_FALSE(RegStoreKeyExists(key)) << row.Library;
        Host->UnloadPlugins();
        EXPECT_TRUE(RegStoreKeyExists(key)) << row.Library;
        EXPECT_FALSE(RegStoreValueNames(key).empty()) << row.Library;
    }
}
