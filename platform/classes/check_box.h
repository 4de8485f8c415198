// The check box: ticked by a click (once the focus arrived), by Space while
// focused and by its "&" mnemonic, which also moves the focus. Every change
// of the state, by the user or the program, runs OnClick.
#pragma once

#include "platform/classes/button_control.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TButtonControl {
    DECLARE_CLASS(TCheckBox, TButtonControl)
    DECLARE_PUBLISHED(TCheckBox)
public:
    explicit TCheckBox(TComponent* AOwner);

    bool GetChecked() const { return State == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    TCheckBoxState GetState() const { return State; }
    void SetState(TCheckBoxState Value);
    bool GetAllowGrayed() const { return AllowGrayed; }
    void SetAllowGrayed(bool Value) { AllowGrayed = Value; }
    TAlignment GetAlignment() const { return Alignment; }
    void SetAlignment(TAlignment Value);
    // Shows the parent's background around the box and the caption, as the
    // parent erases it, rather than filling with Color.
    bool GetParentBackground() const { return ParentBackground; }
    void SetParentBackground(bool Value);

    // The next state: unchecked, checked, grayed when allowed.
    virtual void Toggle();
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    bool TakesFocusOnClick() const override { return true; }
    void Click() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;

private:
    void CMDialogChar(TMessage& Message);

    TCheckBoxState State = cbUnchecked;
    bool AllowGrayed = false;
    TAlignment Alignment = taRightJustify;
    bool ParentBackground = false;
    bool SpaceDown = false;
};
