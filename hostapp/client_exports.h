// The client that the host export ClientAPI_GetClientInterface hands out.
#pragma once

#include "host/client_interfaces.h"

// Held without a reference: the host keeps its client alive while any
// plug-in is loaded. Nil answers nil.
void SetExportedClient(IClient* Client);
