// The two library-wide variables through which every part of a plug-in
// reaches the host's client and its own module. Both are held without a
// reference (the host keeps the client alive, the module clears itself when
// it goes); every use takes a counted copy for the length of the call.
#pragma once

#include "host/client_interfaces.h"
#include "platform/classes/interface_ptr.h"

// Counted copies; empty when none was supplied.
TInterfacePtr<IClient> GetClient();
TInterfacePtr<IServerModule> GetServerModule();
void SetClient(IClient* Client);
void SetServerModule(IServerModule* Module);

// The library's start-up step: binds the host's client exports and takes
// the client that the host hands out, keeping it without a reference. Without
// the export the client stays nil.
void BindClient();
