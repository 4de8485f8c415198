// Placing the plug-in's dialogs where the user is looking: on the monitor of
// the active window, whichever library made that window.
#pragma once

class TCustomForm;

// Centres Form on the monitor that holds the active window, keeping its
// size; nothing moves when no window is active or it lies on no monitor.
void CenterOnActiveMonitor(TCustomForm* Form);
