/*
 * Provides the process-wide application object: it is made on first use, takes its title from the
 * executable and creates its own window only when a handle is first asked for. Take is the single
 * step of the message pump. It removes one message, turns WM_QUIT into the Terminated flag, lets
 * OnMessage claim the message, offers key messages back to their control, and otherwise translates
 * and dispatches it. Idle tracks which control the mouse is over, and Notification forgets that
 * control when it is destroyed. HandleException turns the exception in flight into a message box
 * or the OnException handler.
 */
#include "platform/classes/application.h"

#include "platform/classes/class_module.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/library_object.h"
#include "platform/classes/message_dialog.h"
#include "platform/classes/win_control.h"
#include "platform/system/help.h"
#include "platform/system/message_queue.h"
#include "platform/system/mouse.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_rect.h"

#include <filesystem>
#include <memory>

TApplication* TApplicationAccess::Get()
{
    static constinit TLibraryObject<TApplication> application;
    return application.Get(nullptr);
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner)
{
    // The title is the executable's file name without its extension; when the path cannot be read,
    // GetExeName gives an empty string and so the title is empty.
    Title = std::filesystem::path(GetExeName()).stem().string();
}

TApplication::~TApplication()
{
    Destroying();
    if (OwnHandle)
        DestroyWindow(OwnHandle);
}

HWND TApplication::GetHandle()
{
    // The window is created once, and only OwnHandle, the window made here, is destroyed by the
    // destructor.
    if (!Handle) {
        if (!OwnHandle) {
            TWindowCreate wc;
            wc.Module = ClassModule();
            wc.ClassName = "TApplication";
            wc.Text = Title;
            OwnHandle = CreateWindowEx(wc);
        }
        Handle = OwnHandle;
    }
    return Handle;
}

std::string TApplication::GetExeName() const
{
    std::error_code ec;
    // The path comes from the Linux /proc/self/exe link, so this works only where /proc is
    // mounted.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

bool TApplication::ProcessMessage(MSG& Msg)
{
    return Take(Msg, 0);
}

bool TApplication::Take(MSG& Msg, HWND Within)
{
    // When Within is nonzero, only messages for that window are taken. An empty queue answers
    // false, which ends the ProcessMessages loops.
    if (!(Within ? PeekMessageWithin(Msg, Within, PM_REMOVE) : PeekMessage(Msg, 0, 0, 0, PM_REMOVE)))
        return false;
    // WM_QUIT is never dispatched, but it still counts as a taken message.
    if (Msg.message == WM_QUIT) {
        Terminated = true;
        return true;
    }
    bool handled = false;
    OnMessage(Msg, handled);
    if (handled)
        return true;
    // A key message with a target is first sent to that window as CN_BASE plus its code. A nonzero
    // answer means the control used it, so it is neither translated nor dispatched and gives no
    // character message.
    const bool keyMessage = Msg.message >= WM_KEYFIRST && Msg.message <= WM_KEYLAST && Msg.hwnd;
    if (keyMessage && SendMessage(Msg.hwnd, CN_BASE + Msg.message, Msg.wParam, Msg.lParam) != 0)
        return true;
    TranslateMessage(Msg);
    DispatchMessage(Msg);
    return true;
}

void TApplication::ProcessMessages()
{
    MSG msg;
    while (ProcessMessage(msg)) {
    }
}

void TApplication::ProcessMessagesWithin(HWND Root)
{
    MSG msg;
    while (Take(msg, Root)) {
    }
}

void TApplication::HandleMessage()
{
    MSG msg;
    // Idle runs only when the queue had nothing to take.
    if (!ProcessMessage(msg))
        Idle();
}

void TApplication::Idle()
{
    TrackMouseControl();
    bool done = true;
    OnIdle(this, done);
}

// The control under the cursor hears CM_MOUSEENTER, the one it left
// CM_MOUSELEAVE.
void TApplication::TrackMouseControl()
{
    TPoint cursor;
    GetCursorPos(cursor);
    TControl* now = FindControl(WindowFromPoint(cursor));
    // Over a windowed control, a child control at the cursor point takes precedence.
    if (auto* w = dynamic_cast<TWinControl*>(now))
        if (TControl* child = w->ControlAtPos(w->ScreenToClient(cursor), false))
            now = child;
    if (now == MouseControl)
        return;
    if (MouseControl) {
        // The notifications are paired: FreeNotification makes Notification clear MouseControl if
        // that control is destroyed, and the old control is unhooked before it hears that the
        // mouse left.
        MouseControl->RemoveFreeNotification(this);
        MouseControl->Perform(CM_MOUSELEAVE, 0, 0);
    }
    MouseControl = now;
    if (now) {
        now->FreeNotification(this);
        now->Perform(CM_MOUSEENTER, 0, 0);
    }
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == MouseControl)
        MouseControl = nullptr;
}

void TApplication::HandleException(TObject* Sender) noexcept
{
    try {
        try {
            // The bare throw rethrows the exception being handled, so this may only be called from
            // inside a catch handler.
            throw;
        } catch (const EAbort&) {
            // EAbort is silent: nothing is shown for it.
            return;
        } catch (const Exception& e) {
            if (OnException)
                OnException(Sender, e);
            else
                ShowException(e);
        } catch (const std::exception& e) {
            // Standard exceptions are shown with their what() text; anything else is shown as
            // "Unknown exception".
            ShowException(Exception(e.what()));
        } catch (...) {
            ShowException(Exception("Unknown exception"));
        }
    } catch (...) {
        // The handler itself failed; nothing is left to report it to.
    }
}

void TApplication::ShowException(const Exception& E)
{
    const std::unique_ptr<TCustomForm> box(CreateMessageDialog(E.GetMessage(), mtError, {mbOK}));
    box->SetCaption(Title);
    box->ShowModal();
}

bool TApplication::HelpContext(Integer Context)
{
    // The help context goes to WinHelp with the application window as the owner, widened to
    // std::uintptr_t.
    return WinHelp(GetHandle(), HelpFile, HELP_CONTEXT, static_cast<std::uintptr_t>(Context));
}
