// The push button: clicked by the mouse (once the focus arrived), by Enter
// or Space while focused, by Enter as the form's default button, by Esc as
// its cancel button, and by its "&" mnemonic; the last three without moving
// the focus. Its ModalResult goes to the form after OnClick.
#pragma once

#include "platform/classes/button_control.h"
#include "platform/classes/form.h"

class TButton : public TButtonControl {
    DECLARE_CLASS(TButton, TButtonControl)
    DECLARE_PUBLISHED(TButton)
public:
    explicit TButton(TComponent* AOwner);

    bool GetDefault() const { return Default; }
    void SetDefault(bool Value);
    bool GetCancel() const { return Cancel; }
    void SetCancel(bool Value) { Cancel = Value; }
    TModalResult GetModalResult() const { return ModalResult; }
    void SetModalResult(TModalResult Value) { ModalResult = Value; }

    void Click() override;
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void CreateParams(TCreateParams& Params) override;
    bool TakesFocusOnClick() const override { return true; }
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;

private:
    void CMDialogKey(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    void CMFocusChanged(TMessage& Message);
    void WMGetDlgCode(TMessage& Message);
    void SetActive(bool Value);

    bool Default = false;
    bool Cancel = false;
    // Enter clicks this button: it has the focus, or it is the default
    // button and no other button has the focus.
    bool Active = false;
    bool SpaceDown = false;
    TModalResult ModalResult = mrNone;
};
