// The host's interfaces, as far as the plug-ins call them. Entries the
// plug-ins never call are placeholders that keep the table order; the host
// implements them as it likes.
#pragma once

#include "host/server_interfaces.h"

struct IClientGUI;

struct IClient : IUnknown {
    DECLARE_INTERFACE(IClient, IUnknown, "{4C11EF71-6297-4E2B-90D1-7F5F1A9E2ADE}")
    virtual void Unused3() = 0;
    // Delivered to IServerModule::ReceiveNotification of every module.
    virtual void BroadcastNotification(IDocumentNotification* Notification) = 0;
    virtual void Unused5() = 0;
    virtual void Unused6() = 0;
    virtual void Unused7() = 0;
    virtual void Unused8() = 0;
    virtual HWND GetApplicationHandle() = 0;
    virtual void Unused10() = 0;
    virtual void Unused11() = 0;
    virtual void Unused12() = 0;
    // nil when the host has no current view.
    virtual IServerView* GetCurrentView() = 0;
    virtual void Unused14() = 0;
    virtual HWND GetMainWindowHandle() = 0;
    virtual void Unused16() = 0;
    virtual IClientGUI* GetGUI() = 0;
    virtual void Unused18() = 0;
    virtual void Unused19() = 0;
    virtual void Unused20() = 0;
    virtual void Unused21() = 0;
    virtual void Unused22() = 0;
    virtual void Unused23() = 0;
    // nil when the host opened none.
    virtual IServerDocument* OpenDocument(const char* Kind, const char* FileName) = 0;
    virtual void Unused25() = 0;
    virtual void Unused26() = 0;
    virtual void Unused27() = 0;
    virtual void Unused28() = 0;
    virtual void Unused29() = 0;
    virtual void Unused30() = 0;
    virtual void ShowDocument(IServerDocument* Document) = 0;
    virtual void Unused32() = 0;
    virtual void Unused33() = 0;
    virtual void Unused34() = 0;
    virtual void Unused35() = 0;
    virtual void Unused36() = 0;
    virtual void Unused37() = 0;
    virtual void Unused38() = 0;
    // ProcessReference is "server:process"; the file name of the server
    // library that owns it, empty when the host knows none. Owned by the host.
    virtual const char* GetProcessServerFileName(const char* ProcessReference) = 0;
    virtual void Unused40() = 0;
    virtual void Unused41() = 0;
};

// The host's hotkey engine and status bar, reached only through
// IClient::GetGUI; the contract names no GUID for it, so no one asks for it
// by QueryInterface.
struct IClientGUI : IUnknown {
    using InheritedInterface = IUnknown;

protected:
    ~IClientGUI() = default;

public:
    // Runs the host command bound to the keystrokes collected so far.
    virtual void LaunchCurrentHotkey() = 0;
    virtual void Unused4() = 0;
    // Non-zero when the keystroke completes a hotkey.
    virtual LongBool AddKeyStroke(Integer Key, LongBool Alt, LongBool Shift, LongBool Ctrl) = 0;
    virtual void Unused6() = 0;
    virtual void Unused7() = 0;
    virtual void Unused8() = 0;
    virtual void Unused9() = 0;
    virtual void Unused10() = 0;
    virtual void Unused11() = 0;
    // Index -1 with an empty text clears the status bar.
    virtual void SetStatusBarText(Integer Index, const char* Text) = 0;
};

struct IProcessRunner : IUnknown {
    DECLARE_INTERFACE(IProcessRunner, IUnknown, "{8452C443-703F-4881-B7AC-C33550794AA6}")
    virtual void Unused3() = 0;
    // ProcessName is "server:process". Parameters (may be nil) is the
    // caller's buffer of BufferSize bytes, which the host may rewrite with
    // its answers as a parameter string within that size. Non-zero on success.
    virtual LongBool RunProcess(const char* ProcessName, char* Parameters, Integer BufferSize, IServerView* View) = 0;
};

// The host window that embeds a plug-in form.
struct IExternalFormHolder : IUnknown {
    DECLARE_INTERFACE(IExternalFormHolder, IUnknown, "{4BAA917E-1FFF-4381-9A43-24952D1796B1}")
    virtual HWND GetWindowHandle() = 0;
};
