// The host's hotkey engine and status bar as the plug-in uses them. Each
// does nothing while there is no client or the client offers no GUI.
#pragma once

#include "platform/classes/types.h"

#include <string>

// Offers Key with the current Alt, Shift and Ctrl states to the host's
// hotkey engine, and runs the host's command when the keystrokes so far
// complete a hotkey. True when the host took the key.
bool ForwardKeyToHost(Word Key);
void SetStatusBarText(Integer Index, const std::string& Text);
void ClearStatusBarText();
