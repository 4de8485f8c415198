// Scope guards for the window state a dialog changes while it runs another
// dialog: undone when the scope ends, also when an exception passes.
#pragma once

#include "platform/classes/application.h"
#include "platform/system/window.h"

// Makes Stand the application's window for the scope.
class TApplicationHandleSwap {
public:
    explicit TApplicationHandleSwap(HWND Stand) : Saved(Application->GetHandle()) { Application->SetHandle(Stand); }
    ~TApplicationHandleSwap() { Application->SetHandle(Saved); }
    TApplicationHandleSwap(const TApplicationHandleSwap&) = delete;
    TApplicationHandleSwap& operator=(const TApplicationHandleSwap&) = delete;

private:
    HWND Saved;
};

// Disables a window for the scope and enables it again.
class TWindowDisabled {
public:
    explicit TWindowDisabled(HWND Window) : Window(Window) { EnableWindow(Window, false); }
    ~TWindowDisabled() { EnableWindow(Window, true); }
    TWindowDisabled(const TWindowDisabled&) = delete;
    TWindowDisabled& operator=(const TWindowDisabled&) = delete;

private:
    HWND Window;
};
