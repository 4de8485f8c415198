/*
 * Implements the form's window and life cycle. CreateParams turns border style, icons and form
 * style into window styles; ShowingChanged runs OnShow or OnHide and places the form; Close,
 * CloseQuery and Release decide between hiding and freeing. While the modal flag is set, Close
 * only sets ModalResult. SetFocusedControl keeps FocusedControl in step by sending CM_EXIT and
 * CM_ENTER along the parent chain, and ActiveControl is the control that WMActivate and
 * SetWindowFocus give the focus to. Dispatch routes activation, close, dialog key and release
 * messages to handlers before the inherited handling.
 */
#include "platform/classes/form.h"

#include "platform/classes/application.h"
#include "platform/classes/consts.h"
#include "platform/classes/form_resource.h"
#include "platform/classes/menus.h"
#include "platform/classes/screen.h"
#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/message_queue.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner)
{
    // Starts hidden, so the window appears only through Show, ShowModal or SetVisible.
    SetVisible(false);
    ControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm()
{
    // Runs after every derived destructor has finished, so OnDestroy handlers see only the
    // TCustomForm part.
    OnDestroy(this);
}

void TCustomForm::AfterConstruction()
{
    // Resources load after construction so that OnCreate sees the streamed components; TForm and
    // the classes above it contribute no resource.
    inherited::AfterConstruction();
    InitInheritedComponent(this, TForm::StaticClass());
    OnCreate(this);
}

void TCustomForm::GetChildren(TGetChildProc Proc, TComponent* Root)
{
    for (int i = 0; i < GetComponentCount(); ++i)
        if (TComponent* c = GetComponent(i); !c->Is<TControl>() && !c->Is<TMenuItem>())
            Proc(c);
    inherited::GetChildren(Proc, Root);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value)
{
    // Only a changed border style recreates the window; the icon and form style setters recreate
    // it on every call.
    if (Value == BorderStyle)
        return;
    BorderStyle = Value;
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value)
{
    BorderIcons = Value;
    RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle Value)
{
    FormStyle = Value;
    RecreateWnd();
}

void TCustomForm::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    // WS_VISIBLE is removed so that showing goes through ShowingChanged; a form with no parent
    // window becomes a popup owned by the application's window.
    Params.Style &= ~(WS_VISIBLE | WS_TABSTOP);
    if (!GetParentWindow()) {
        Params.Style = (Params.Style & ~WS_CHILD) | WS_POPUP;
        Params.WndParent = Application->GetHandle();
    }
    switch (BorderStyle) {
    case bsNone: break;
    case bsSingle: Params.Style |= WS_CAPTION; break;
    case bsSizeable: Params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
        Params.Style |= WS_CAPTION;
        Params.ExStyle |= WS_EX_DLGMODALFRAME;
        break;
    case bsToolWindow:
        Params.Style |= WS_CAPTION;
        Params.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    case bsSizeToolWin:
        Params.Style |= WS_CAPTION | WS_THICKFRAME;
        Params.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    }
    // The system menu needs a border, and the help button needs the system menu: bsDialog with
    // biSystemMenu and biHelp gives WS_CAPTION | WS_SYSMENU with WS_EX_DLGMODALFRAME |
    // WS_EX_CONTEXTHELP.
    if (BorderStyle != bsNone && BorderIcons.Contains(biSystemMenu)) {
        Params.Style |= WS_SYSMENU;
        if (BorderIcons.Contains(biHelp))
            Params.ExStyle |= WS_EX_CONTEXTHELP;
    }
    if (FormStyle == fsStayOnTop)
        Params.ExStyle |= WS_EX_TOPMOST;
    Params.WindowClass.style = CS_DBLCLKS;
}

void TCustomForm::Show()
{
    SetVisible(true);
    // Brings an existing window to the top without moving or resizing it.
    if (HandleAllocated())
        SetWindowPos(GetHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TCustomForm::ShowingChanged()
{
    const bool show = GetVisible();
    FormState.Include(fsShowing);
    try {
        if (show)
            DoShow();
        else
            DoHide();
    } catch (...) {
        Application->HandleException(this);
    }
    FormState.Exclude(fsShowing);
    // Placement comes after OnShow, so a size set there is the size that gets centred.
    if (show)
        PlaceOnScreen();
    ShowWindow(GetHandle(), show ? SW_SHOW : SW_HIDE);
}

// Centring on a form falls back to the main form, then to the screen: a
// plug-in's dialog owned by no form of its own library centres on the
// screen.
void TCustomForm::PlaceOnScreen()
{
    // The screen rectangle serves the screen and desktop cases and any centring with no form to
    // centre on. Example: a 320 by 240 form on a 1024 by 768 screen goes to 352, 264.
    TRect area{0, 0, Screen->GetWidth(), Screen->GetHeight()};
    switch (Position) {
    case poScreenCenter:
    case poDesktopCenter: break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TCustomForm* centre = Application->GetMainForm();
        // An owner that is not a form falls back to the main form, even for poOwnerFormCenter.
        if (auto* owner = dynamic_cast<TCustomForm*>(GetOwner()); owner && Position == poOwnerFormCenter)
            centre = owner;
        // A created window gives its rectangle from the system; otherwise the form's own bounds
        // are used.
        if (centre && centre->HandleAllocated())
            GetWindowRect(centre->GetHandle(), area);
        else if (centre)
            area = centre->GetBoundsRect();
        break;
    }
    default: return;
    }
    SetBounds(area.Left + (area.Width() - GetWidth()) / 2, area.Top + (area.Height() - GetHeight()) / 2, GetWidth(),
              GetHeight());
}

void TCustomForm::DoShow()
{
    OnShow(this);
}

void TCustomForm::DoHide()
{
    OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action)
{
    OnClose(this, Action);
}

void TCustomForm::Activate()
{
    OnActivate(this);
}

void TCustomForm::Deactivate()
{
    OnDeactivate(this);
}

void TCustomForm::Close()
{
    // In a modal loop only the result is set; the loop itself then calls CloseQuery and OnClose.
    if (FormState.Contains(fsModal)) {
        ModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    DoClose(action);
    // caNone and caMinimize leave the form as it is.
    if (action == caHide)
        Hide();
    else if (action == caFree)
        Release();
}

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Release()
{
    // Posted, so CMRelease deletes the form only after the messages already queued are handled.
    PostMessage(GetHandle(), CM_RELEASE, 0, 0);
}

void TCustomForm::SetActiveControl(TWinControl* Control)
{
    if (Control == ActiveControl)
        return;
    // While loading, only the form membership is checked, not whether the control can take the
    // focus.
    if (Control && (Control == this || GetParentForm(Control) != this ||
                    (!GetComponentState().Contains(csLoading) && !Control->CanFocusWhenFormShown())))
        throw EInvalidOperation(Consts::SCannotFocus);
    ActiveControl = Control;
    // An inactive form only records the control; WMActivate gives it the focus later.
    if (Active)
        SetWindowFocus();
}

void TCustomForm::SetWindowFocus()
{
    ::SetFocus(ActiveControl ? ActiveControl->GetHandle() : GetHandle());
}

void TCustomForm::SetFocus()
{
    // An active form keeps its focus where it is.
    if (Active)
        return;
    if (!GetVisible() || !GetEnabled())
        throw EInvalidOperation(Consts::SCannotFocus);
    SetWindowFocus();
}

void TCustomForm::FocusControl(TWinControl* Control)
{
    const bool wasActive = Active;
    SetActiveControl(Control);
    // An inactive form is focused through SetFocus, which puts the focus on the new active
    // control.
    if (!wasActive)
        SetFocus();
    else if (Control && !Control->Focused())
        SetWindowFocus(); // the focus was in a window of another module

}

bool TCustomForm::SetFocusedControl(TWinControl* Control)
{
    // Each call takes a new number. When a CM_EXIT or CM_ENTER handler moves the focus again,
    // FocusCount changes and this call stops with false, leaving the newer move in charge.
    const int count = ++FocusCount;
    ActiveControl = Control != this ? Control : nullptr;
    // Control must not be null. A control that is already being focused returns at once, which
    // stops recursion through its own handlers.
    if (Control->GetControlState().Contains(csFocusing))
        return false;
    Control->SetControlState(Control->GetControlState() + TControlState{csFocusing});
    // Clears csFocusing on every way out, the early returns included.
    struct Unmark {
        TWinControl* C;
        ~Unmark() { C->SetControlState(C->GetControlState() - TControlState{csFocusing}); }
    } unmark{Control};
    // Walks up from the old control, sending CM_EXIT to each one that does not contain the new
    // control, after moving FocusedControl so handlers see the new state. Example: going from
    // Edit1 in Panel1 to Edit2 in Panel2, Edit1 and Panel1 get CM_EXIT and FocusedControl becomes
    // the form.
    while (FocusedControl && !FocusedControl->ContainsControl(Control)) {
        TWinControl* leaving = FocusedControl;
        FocusedControl = leaving->GetParent();
        leaving->Perform(CM_EXIT, 0, 0);
        if (count != FocusCount)
            return false;
    }
    // Then walks down, each step entering the child of FocusedControl that leads to Control: in
    // the example Panel2 and then Edit2 each get CM_ENTER.
    while (FocusedControl != Control) {
        TWinControl* entering = Control;
        while (entering->GetParent() != FocusedControl)
            entering = entering->GetParent();
        FocusedControl = entering;
        entering->Perform(CM_ENTER, 0, 0);
        if (count != FocusCount)
            return false;
    }
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<NativeInt>(Control));
    return true;
}

void TCustomForm::DefocusControl(TWinControl* Control, bool Removing)
{
    // When Control is being removed, the focus record moves to its parent; an active control
    // inside it is cleared in either case.
    if (Removing && Control->ContainsControl(FocusedControl))
        FocusedControl = Control->GetParent();
    if (Control->ContainsControl(ActiveControl))
        ActiveControl = nullptr;
}

bool TCustomForm::IsShortCut(TMessage& Message)
{
    bool handled = false;
    OnShortCut(Message, handled);
    return handled;
}

void TCustomForm::Dispatch(TMessage& Message)
{
    static constexpr TMessageHandler<TCustomForm> table[] = {
        {WM_ACTIVATE, &TCustomForm::WMActivate},
        {WM_CLOSE, &TCustomForm::WMClose},
        {CM_DIALOGKEY, &TCustomForm::CMDialogKey},
        {CM_RELEASE, &TCustomForm::CMRelease},
    };
    // Messages in the table go to their handler and all others to the inherited dispatch.
    if (!DispatchToHandler(*this, table, Message))
        inherited::Dispatch(Message);
}

// Activation gives the focus to the active control (the first one in tab
// order when there is none), which is how the focus returns to a form when
// a dialog above it closes.
void TCustomForm::WMActivate(TMessage& Message)
{
    Active = LOWORD(Message.WParam) != WA_INACTIVE;
    if (!Active) {
        Deactivate();
        return;
    }
    if (!ActiveControl)
        ActiveControl = FindNextControl(nullptr, true, true, false);
    SetWindowFocus();
    Activate();
}

void TCustomForm::WMClose(TMessage&)
{
    // A system close goes through Close, so a modal form ends with mrCancel.
    Close();
}

void TCustomForm::CMRelease(TMessage&)
{
    // Deletes the form from inside its own message handling, so nothing may touch it after this
    // returns.
    delete this;
}

void TCustomForm::CMDialogKey(TMessage& Message)
{
    // This applies only while Alt is up. Tab without Ctrl moves through the tab order, backwards
    // with Shift. Arrows move among the siblings of the active control, forwards for right and
    // down. An arrow with no active control or parent returns unhandled, and any other key goes to
    // the inherited dispatch.
    if (GetKeyState(VK_MENU) >= 0) {
        const NativeUInt key = Message.WParam;
        if (key == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
            SelectNext(ActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
            Message.Result = 1;
            return;
        }
        if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
            if (ActiveControl && ActiveControl->GetParent()) {
                ActiveControl->GetParent()->SelectNext(ActiveControl, key == VK_RIGHT || key == VK_DOWN, false);
                Message.Result = 1;
            }
            return;
        }
    }
    inherited::Dispatch(Message);
}
