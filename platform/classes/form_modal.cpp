// The modal loop of forms.
#include "platform/classes/form.h"

#include "platform/classes/application.h"
#include "platform/classes/boundary.h"
#include "platform/classes/consts.h"
#include "platform/system/focus.h"
#include "platform/system/message_queue.h"
#include "platform/system/modal.h"
#include "platform/system/mouse.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"

#include <string>
#include <vector>

namespace {

// Disables every visible, enabled top-level window but the modal one, in
// every module (the host's main window included), and enables them again.
class TTaskWindowsDisabled {
public:
    explicit TTaskWindowsDisabled(HWND Modal)
    {
        for (HWND h : GetTopLevelWindows())
            if (h != Modal && IsWindowVisible(h) && IsWindowEnabled(h)) {
                EnableWindow(h, false);
                Disabled.push_back(h);
            }
    }
    ~TTaskWindowsDisabled()
    {
        for (HWND h : Disabled)
            EnableWindow(h, true);
    }
    TTaskWindowsDisabled(const TTaskWindowsDisabled&) = delete;
    TTaskWindowsDisabled& operator=(const TTaskWindowsDisabled&) = delete;

private:
    std::vector<HWND> Disabled;
};

} // namespace

TModalResult TCustomForm::ShowModal()
{
    if (GetVisible() || !GetEnabled() || FormState.Contains(fsModal))
        throw EInvalidOperation(Consts::SCannotShowModal);
    if (const HWND capture = GetCapture())
        SendMessage(capture, WM_CANCELMODE, 0, 0);
    ReleaseCapture();
    // The window active before goes back to being active once the others
    // are enabled again, also when the modal loop fails.
    struct TReactivate {
        HWND Before;
        ~TReactivate()
        {
            if (Before && IsWindow(Before) && IsWindowVisible(Before))
                SetActiveWindow(Before);
        }
    } reactivate{GetActiveWindow()};
    FormState.Include(fsModal);
    ModalResult = mrNone;
    {
        TTaskWindowsDisabled disabled(GetHandle());
        struct Restore {
            TCustomForm* Form;
            ~Restore()
            {
                Guarded([this] { Form->Hide(); });
                Form->FormState.Exclude(fsModal);
            }
        } restore{this};
        Show();
        AwaitModalResult();
    }
    return ModalResult;
}

// Headless, nothing arrives by itself: when the queue runs dry before a
// result is set, the form is recorded as unanswered (which fails the test)
// and closed with mrCancel, without asking OnCloseQuery again. On a display
// the loop waits for the user instead.
void TCustomForm::AwaitModalResult()
{
    RunModalHandler(GetHandle());
    if (std::string failure; TakeModalFailure(GetHandle(), failure))
        throw Exception(failure);
    for (;;) {
        if (ModalResult != mrNone) {
            CloseModal();
            if (ModalResult != mrNone)
                return;
        }
        MSG msg;
        if (Application->ProcessMessage(msg))
            continue;
        Application->Idle();
        if (ModalResult == mrNone && !HasPendingMessages() && !WaitMessage()) {
            ReportUnansweredModal(TModalRecord{ClassName(), GetCaption(), GetModalText()});
            ModalResult = mrCancel;
            return;
        }
    }
}

void TCustomForm::CloseModal()
{
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone)
        ModalResult = mrNone;
    else if (action == caFree)
        Release();
}
