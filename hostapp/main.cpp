// The stand-in host: loads the plug-in libraries named on the command line,
// reports each module, and unloads them again in order. Later steps open
// documents, run command scripts and show a window.
#include "hostapp/client_exports.h"
#include "hostapp/standin_client.h"

#include "platform/classes/exception.h"
#include "platform/classes/interface_ptr.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PLUGIN.so...\n", argv[0]);
        return 2;
    }
    const TInterfacePtr<IClient> client(NewObject<TStandInClient>());
    auto* host = static_cast<TStandInClient*>(client.Get());
    SetExportedClient(client.Get());
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        try {
            IServerModule* module = host->LoadPlugin(argv[i]);
            std::printf("%s: module %s\n", argv[i], module->GetModuleName());
        } catch (const Exception& e) {
            std::fprintf(stderr, "%s\n", e.GetMessage().c_str());
            status = 1;
        }
    }
    host->UnloadPlugins();
    SetExportedClient(nullptr);
    return status;
}
