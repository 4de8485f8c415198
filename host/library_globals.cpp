/*
 * Keeps the client and module pointers in file-local variables. The getters wrap each in a counted
 * pointer, the setters overwrite it, and BindClient sets the client once the host's exports are
 * bound.
 */
#include "host/library_globals.h"

#include "host/client_api.h"

namespace {

IClient* LibraryClient = nullptr;
IServerModule* LibraryModule = nullptr;

} // namespace

TInterfacePtr<IClient> GetClient()
{
    return TInterfacePtr<IClient>(LibraryClient);
}

TInterfacePtr<IServerModule> GetServerModule()
{
    return TInterfacePtr<IServerModule>(LibraryModule);
}

void SetClient(IClient* Client)
{
    LibraryClient = Client;
}

void SetServerModule(IServerModule* Module)
{
    LibraryModule = Module;
}

void BindClient()
{
    BindClientExports();
    // The answer's reference is dropped at once: the variable holds none.
    const auto client = TInterfacePtr<IClient>::Adopt(FetchClientInterface());
    // A nil answer leaves any earlier client in place.
    if (client)
        SetClient(client.Get());
}
