// The interfaces that the plug-ins implement for the host. Each is an
// abstract class whose virtual methods stand in the contract's table order;
// none has a virtual destructor, which would add entries. Texts are
// null-terminated 8-bit strings owned by the answering object; truths are
// -1/0 out and any non-zero in; interface answers carry one reference for
// the caller, interface arguments are borrowed for the call.
#pragma once

#include "platform/classes/unknown.h"
#include "platform/system/win_types.h"

struct IClient;
struct ICommandLauncher;
struct IExternalFormHolder;
struct INotification;
struct IProcessControl;
struct IServerDocument;
struct IServerDocumentView;
struct IServerView;

struct IServerModule : IUnknown {
    DECLARE_INTERFACE(IServerModule, IUnknown, "{CF7702C4-5044-49E3-BE46-37B9F8FB8203}")
    virtual void ApplicationIdle() = 0;
    virtual void ReceiveNotification(INotification* Notification) = 0;
    // nil when the module made no document.
    virtual IServerDocument* CreateDocument(const char* Kind, const char* FileName) = 0;
    virtual void RemoveDocument(IServerDocument* Document) = 0;
    virtual IClient* GetClient() = 0;
    virtual ICommandLauncher* GetCommandLauncher() = 0;
    virtual Integer GetDocumentCount() = 0;
    virtual IServerDocument* GetDocument(Integer Index) = 0;
    virtual Cardinal GetModuleHandle() = 0;
    virtual const char* GetModuleName() = 0;
    virtual IProcessControl* GetProcessControl() = 0;
    virtual Integer GetViewCount() = 0;
    virtual IServerView* GetView(Integer Index) = 0;
    virtual Integer HostQuery() = 0;
};

struct IServerDocument : IUnknown {
    DECLARE_INTERFACE(IServerDocument, IUnknown, "{AFC2251E-CC50-4C65-B58F-4C87F5F19584}")
    virtual void AddView(IServerDocumentView* View) = 0;
    virtual void SetModified(LongBool Value) = 0;
    virtual void SetHostTag1(Integer Value) = 0;
    virtual void SetHostTag2(Integer Value) = 0;
    virtual void HostSignal() = 0;
    virtual LongBool DoFileLoad() = 0;
    virtual LongBool DoFileSave(const char* Text) = 0;
    virtual LongBool GetIsSaved() = 0;
    virtual Integer GetViewCount() = 0;
    virtual const char* GetFileName() = 0;
    // Answers the file name before the change.
    virtual const char* SetFileName(const char* NewName) = 0;
    virtual const char* GetKind() = 0;
    virtual LongBool GetModified() = 0;
    virtual Integer GetHostTag1() = 0;
    virtual Integer GetHostTag2() = 0;
    virtual IServerModule* GetServerModule() = 0;
    virtual IServerDocumentView* GetView(Integer Index) = 0;
    // nil when no view has that name.
    virtual IServerDocumentView* GetViewByName(const char* ViewName) = 0;
    virtual void NotifyViews(INotification* Notification) = 0;
};

// A plug-in form shown inside a host window.
struct IExternalForm : IUnknown {
    DECLARE_INTERFACE(IExternalForm, IUnknown, "{85961389-4EF1-4825-837C-ACB084EAD26D}")
    virtual void SetHolder(IExternalFormHolder* Holder) = 0;
    virtual void AttachToHolder() = 0;
    virtual void DetachFromHolder() = 0;
    virtual void GetBounds(Integer& Left, Integer& Top, Integer& Width, Integer& Height) = 0;
    virtual const char* GetCaption() = 0;
    // 0 when the window does not exist.
    virtual HWND GetWindowHandle() = 0;
    virtual void Hide() = 0;
    virtual void SetBounds(Integer Left, Integer Top, Integer Width, Integer Height) = 0;
    virtual void SetFocus() = 0;
    virtual void Show() = 0;
};

struct IServerView : IExternalForm {
    DECLARE_INTERFACE(IServerView, IExternalForm, "{E41CD335-2DA9-45DA-84BB-7A2065F0E107}")
    // -1 for a panel view, 0 for a document editor view.
    virtual Integer GetIsPanel() = 0;
    virtual const char* GetViewName() = 0;
    virtual const char* GetKind() = 0;
    virtual void ReceiveNotification(INotification* Notification) = 0;
};

struct IServerDocumentView : IServerView {
    DECLARE_INTERFACE(IServerDocumentView, IServerView, "{CBB0773D-D227-45E6-8479-0C6BB13DC8D3}")
    virtual IServerDocument* GetOwnerDocument() = 0;
    virtual void HostSignal() = 0;
};

// The module's table of named processes. Not counted: AddRef and Release
// answer 0, and the module frees it.
struct ICommandLauncher : IUnknown {
    DECLARE_INTERFACE(ICommandLauncher, IUnknown, "{B3F5F50A-C728-462B-8C35-0AF07AEFE6D5}")
    // Parameters is the host's buffer of BufferSize bytes, which the process
    // may rewrite with its answers within that size.
    virtual Integer LaunchCommand(const char* ProcessName, char* Parameters, Integer BufferSize, IServerView* View) = 0;
    // Text1 and Text2 come without a size, so only the empty text is ever
    // written into them.
    virtual void GetCommandState(const char* ProcessName, const char* Parameters, IServerView* View,
                                 LongBool& Enabled, LongBool& Checked, LongBool& Visible, char* Text1,
                                 char* Text2) = 0;
};

// The module's counter of processes in progress. Not counted.
struct IProcessControl : IUnknown {
    DECLARE_INTERFACE(IProcessControl, IUnknown, "{BAF46BDA-19A1-4848-BFAC-2BEC078C8911}")
    virtual Integer GetNestingCount() = 0;
    virtual void LeaveProcess(IUnknown* Ignored, Integer Ignored2) = 0;
    virtual void EnterProcess(IUnknown* Ignored, Integer Ignored2) = 0;
    virtual void SetNestingCount(Integer Value) = 0;
};

// Notification codes.
inline constexpr Integer ncFileNameChanged = 4;
inline constexpr Integer ncEditorSettingsChanged = 5;

struct INotification : IUnknown {
    DECLARE_INTERFACE(INotification, IUnknown, "{467DF16E-5433-43C2-8B16-7A64603811F2}")
    virtual Integer GetCode() = 0;
};

struct IDocumentNotification : INotification {
    DECLARE_INTERFACE(IDocumentNotification, INotification, "{85857F06-B665-4EA4-915E-752F027C32B2}")
    virtual IServerDocument* GetDocument() = 0;
    // The previous file name for code 4, empty otherwise.
    virtual const char* GetText() = 0;
};

// The plug-in's one factory export: Module receives the module with the
// reference the host then owns.
using TServerFactory = void(IServerModule** Module, IClient* Client);
