// The radio button: checking one unchecks the other radio buttons of its
// parent. A click, Space or the "&" mnemonic checks it; arrow keys move
// the check and the focus to the next button of the parent. Becoming
// checked runs OnClick.
#pragma once

#include "platform/classes/button_control.h"

class TRadioButton : public TButtonControl {
    DECLARE_CLASS(TRadioButton, TButtonControl)
    DECLARE_PUBLISHED(TRadioButton)
public:
    explicit TRadioButton(TComponent* AOwner);

    bool GetChecked() const { return Checked; }
    void SetChecked(bool Value);
    TAlignment GetAlignment() const { return Alignment; }
    void SetAlignment(TAlignment Value);
    // Shows the parent's background around the box and the caption, as the
    // parent erases it, rather than filling with Color.
    bool GetParentBackground() const { return ParentBackground; }
    void SetParentBackground(bool Value);

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    bool TakesFocusOnClick() const override { return true; }
    void Click() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;

private:
    void CMDialogChar(TMessage& Message);
    void WMGetDlgCode(TMessage& Message);
    void UncheckSiblings();
    void MoveInGroup(bool Forward);

    bool Checked = false;
    TAlignment Alignment = taRightJustify;
    bool ParentBackground = false;
    bool SpaceDown = false;
};
