/*
 * Fetches the host's GUI interface through the current client on each call, and passes keystrokes
 * and status texts to it.
 */
#include "host/client_gui.h"

#include "host/library_globals.h"
#include "host/system_state.h"

namespace {

TInterfacePtr<IClientGUI> GetClientGUI()
{
    const TInterfacePtr<IClient> client = GetClient();
    return client ? TInterfacePtr<IClientGUI>::Adopt(client->GetGUI()) : TInterfacePtr<IClientGUI>();
}

LongBool AsTruth(bool Value)
{
    return Value ? LongTrue : LongFalse;
}

} // namespace

bool ForwardKeyToHost(Word Key)
{
    const TInterfacePtr<IClientGUI> gui = GetClientGUI();
    if (!gui)
        return false;
    // A key that completes no hotkey answers false, and only a completed hotkey launches the
    // host's command.
    if (!gui->AddKeyStroke(Key, AsTruth(IsAltKeyDown()), AsTruth(IsShiftKeyDown()), AsTruth(IsCtrlKeyDown())))
        return false;
    gui->LaunchCurrentHotkey();
    return true;
}

void SetStatusBarText(Integer Index, const std::string& Text)
{
    // The interface is fetched anew for each call, so a client that has gone away makes this call
    // do nothing.
    if (const TInterfacePtr<IClientGUI> gui = GetClientGUI())
        gui->SetStatusBarText(Index, Text.c_str());
}

void ClearStatusBarText()
{
    SetStatusBarText(-1, "");
}
