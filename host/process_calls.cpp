/*
 * Wraps the host client for running processes and for reaching its view and main window. Each call
 * takes a counted client, so a missing client gives a neutral answer.
 */
#include "host/process_calls.h"

#include "host/library_globals.h"

bool RunProcess(const char* ProcessName, char* Parameters, Integer BufferSize, IServerView* View)
{
    // Keeps a reference to the view until the call returns.
    const TInterfacePtr<IServerView> hold(View);
    const TInterfacePtr<IClient> client = GetClient();
    if (!client)
        return false;
    const TInterfacePtr<IProcessRunner> runner = As<IProcessRunner>(client.Get());
    return runner->RunProcess(ProcessName, Parameters, BufferSize, View) != 0;
}

TInterfacePtr<IServerView> GetCurrentView()
{
    const TInterfacePtr<IClient> client = GetClient();
    if (!client)
        return {};
    return TInterfacePtr<IServerView>::Adopt(client->GetCurrentView());
}

HWND GetClientMainWindow()
{
    const TInterfacePtr<IClient> client = GetClient();
    return client ? client->GetMainWindowHandle() : 0;
}
