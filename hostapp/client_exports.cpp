// The way from a plug-in to the host's client, as the plug-ins bind it.
#include "hostapp/client_exports.h"

#include "hostapp/host_export.h"

#include "host/host_exports.h"

namespace {

IClient* ExportedClient = nullptr;

} // namespace

void SetExportedClient(IClient* Client)
{
    ExportedClient = Client;
}

HOSTAPP_EXPORT void ClientAPI_GetClientInterface(IClient** Client)
{
    if (!Client)
        return;
    *Client = ExportedClient;
    if (ExportedClient)
        ExportedClient->AddRef();
}
