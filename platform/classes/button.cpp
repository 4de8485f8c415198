/*
 * Implements the push button on top of TButtonControl. The constructor sets the click and caption
 * styles, a tab stop and a 75 by 25 size. Dispatch sends dialog keys, mnemonic characters, focus
 * changes and the dialog-code query through a static table to private handlers, and passes
 * everything else to the ancestor. The Active flag, kept by SetDefault and CMFocusChanged, decides
 * both whether Enter clicks the button and whether Paint draws the black outline. Click forwards
 * ModalResult to the parent form after the inherited click has run.
 */
#include "platform/classes/button.h"

#include "platform/system/text.h"

#include "platform/classes/control_paint.h"

#include "platform/classes/typinfo.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_styles.h"

namespace {
constexpr NativeInt DLGC_BUTTON = 0x2000;
} // namespace

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner)
{
    ControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption};
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool Value)
{
    Default = Value;
    // Default only seeds Active; the next focus change recomputes Active from where the focus
    // went.
    SetActive(Value);
}

void TButton::SetActive(bool Value)
{
    // Repaints only on a real change, so repeated focus messages do not redraw the button.
    if (Value == Active)
        return;
    Active = Value;
    Invalidate();
}

void TButton::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    // A button takes two quick presses as two clicks.
    Params.WindowClass.style &= ~CS_DBLCLKS;
}

void TButton::Click()
{
    inherited::Click();
    // mrNone leaves the form alone; any other result goes to the form holding the button, when
    // there is one.
    if (ModalResult != mrNone)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(ModalResult);
}

void TButton::Dispatch(TMessage& Message)
{
    static constexpr TMessageHandler<TButton> table[] = {
        {CM_DIALOGKEY, &TButton::CMDialogKey},
        {CM_DIALOGCHAR, &TButton::CMDialogChar},
        {CM_FOCUSCHANGED, &TButton::CMFocusChanged},
        {WM_GETDLGCODE, &TButton::WMGetDlgCode},
    };
    if (!DispatchToHandler(*this, table, Message))
        inherited::Dispatch(Message);
}

void TButton::CMDialogKey(TMessage& Message)
{
    const bool enter = Message.WParam == VK_RETURN && Active;
    const bool escape = Message.WParam == VK_ESCAPE && Cancel;
    // Any Shift, Ctrl or Alt held with the key declines it, as does a button that cannot take the
    // focus; Result 1 tells the sender the key was used.
    if ((enter || escape) && KeyDataToShiftState(Message.LParam).Empty() && CanFocus()) {
        Click();
        Message.Result = 1;
        return;
    }
    inherited::Dispatch(Message);
}

void TButton::CMDialogChar(TMessage& Message)
{
    if (IsAccel(static_cast<Word>(Message.WParam), GetCaption()) && CanFocus()) {
        Click();
        Message.Result = 1;
        return;
    }
    inherited::Dispatch(Message);
}

void TButton::CMFocusChanged(TMessage& Message)
{
    auto* focused = reinterpret_cast<TWinControl*>(Message.LParam);
    // Focus on a button makes only that button active; focus on anything else, or on nothing,
    // hands Enter back to the default button. E.g. focus moving from a button to an edit makes a
    // Default button active again.
    SetActive((focused && focused->Is<TButton>()) ? focused == this : Default);
    inherited::Dispatch(Message);
}

void TButton::WMGetDlgCode(TMessage& Message)
{
    Message.Result = DLGC_BUTTON;
}

void TButton::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    if (Key == VK_SPACE)
        SpaceDown = true;
}

void TButton::KeyUp(Word& Key, TShiftState Shift)
{
    inherited::KeyUp(Key, Shift);
    // SpaceDown means a Space release clicks only when the press also reached this button, not
    // when it began on another control.
    if (Key == VK_SPACE && SpaceDown) {
        SpaceDown = false;
        Click();
    }
}

// A raised face with the caption in its middle; the button Enter presses
// gets a black outline, and the focus mark lies just inside the raised
// edge. The pressed look is not kept headless.
void TButton::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    TRect r = GetClientRect();
    if (Active)
        Frame3D(canvas, r, clWindowFrame, clWindowFrame);
    DrawRaisedEdge(canvas, r);
    FillWith(canvas, r, GetColor());
    DrawCaption(canvas, GetCaption(), r, DT_SINGLELINE | DT_CENTER | DT_VCENTER, GetEnabled());
    if (ShowsFocusMark())
        canvas->DrawFocusRect(TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
}

BEGIN_PUBLISHED(TButton)
    PROPERTY(Cancel, GetCancel, SetCancel).Default(false),
    PROPERTY(Default, GetDefault, SetDefault).Default(false),
    PROPERTY(ModalResult, GetModalResult, SetModalResult).Default(0),
END_PUBLISHED
