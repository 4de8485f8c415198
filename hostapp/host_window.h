// A window of the stand-in host: its hidden main window, and the window that
// holds each embedded view. Both pass every message to the default window
// procedure.
#pragma once

#include "host/client_interfaces.h"
#include "platform/classes/interfaced_object.h"

class THostWindow {
public:
    // A hidden top-level window without Parent, a child window with one.
    explicit THostWindow(HWND Parent, const char* ClassName);
    THostWindow(const THostWindow&) = delete;
    THostWindow& operator=(const THostWindow&) = delete;
    ~THostWindow();

    HWND GetHandle() const { return Handle; }

private:
    HWND Handle;
};

// The host window an embedded view lives in. The host keeps it until the
// view is released, so the view can let go of it in its own destruction.
class TStandInHolder : public TInterfaced<IExternalFormHolder> {
    DECLARE_CLASS(TStandInHolder, TInterfaced<IExternalFormHolder>)
public:
    explicit TStandInHolder(HWND MainWindow) : Window(MainWindow, "HostViewHolder") {}

    HWND GetWindowHandle() override { return Window.GetHandle(); }

private:
    THostWindow Window;
};
