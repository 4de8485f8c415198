// Running the host's processes, and the client shortcuts every part of a
// plug-in uses: the host's current view and its main window.
#pragma once

#include "host/client_interfaces.h"
#include "platform/classes/interface_ptr.h"

// Runs "server:process" through the client's IProcessRunner with the
// caller's parameter buffer of BufferSize bytes (Parameters may be nil),
// which the host may rewrite with its answers within that size. False
// without a client; EIntfCastError "Interface not supported" when the client
// has no process runner.
bool RunProcess(const char* ProcessName, char* Parameters, Integer BufferSize, IServerView* View);

// Empty without a client.
TInterfacePtr<IServerView> GetCurrentView();
// The parent window of the plug-in's dialogs; 0 without a client.
HWND GetClientMainWindow();
