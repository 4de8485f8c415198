/*
 * Implements the check box on TButtonControl. State holds one of three values: SetState changes it
 * from code and Toggle changes it for the user, and both repaint. A user's click, Space release or
 * mnemonic goes through Click, which toggles and then runs the inherited click. A program change
 * through SetState runs the same inherited click unless the component is loading. Dispatch answers
 * BM_GETCHECK from State and handles mnemonic characters itself.
 */
#include "platform/classes/check_box.h"

#include "platform/system/text.h"

#include "platform/classes/control_paint.h"

#include "platform/classes/control_typinfo.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner)
{
    ControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption};
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState Value)
{
    if (Value == State)
        return;
    State = Value;
    Invalidate();
    // While the component is loading, the stored State is set without running OnClick.
    if (!GetComponentState().Contains(csLoading))
        inherited::Click();
}

void TCheckBox::SetAlignment(TAlignment Value)
{
    Alignment = Value;
    Invalidate();
}

void TCheckBox::SetParentBackground(bool Value)
{
    ParentBackground = Value;
    Invalidate();
}

void TCheckBox::Toggle()
{
    switch (State) {
    case cbUnchecked: State = cbChecked; break;
    // With AllowGrayed the cycle is unchecked, checked, grayed, unchecked; without it, checked
    // goes straight back to unchecked, and grayed always goes to unchecked.
    case cbChecked: State = AllowGrayed ? cbGrayed : cbUnchecked; break;
    case cbGrayed: State = cbUnchecked; break;
    }
    Invalidate();
}

// A user's click toggles the box, then runs OnClick once.
void TCheckBox::Click()
{
    Toggle();
    inherited::Click();
}

void TCheckBox::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    if (Key == VK_SPACE)
        SpaceDown = true;
}

void TCheckBox::KeyUp(Word& Key, TShiftState Shift)
{
    inherited::KeyUp(Key, Shift);
    if (Key == VK_SPACE && SpaceDown) {
        SpaceDown = false;
        Click();
    }
}

void TCheckBox::Dispatch(TMessage& Message)
{
    if (Message.Msg == BM_GETCHECK)
        Message.Result = State == cbChecked ? BST_CHECKED : State == cbGrayed ? BST_INDETERMINATE : BST_UNCHECKED;
    else if (Message.Msg == CM_DIALOGCHAR)
        CMDialogChar(Message);
    else
        inherited::Dispatch(Message);
}

void TCheckBox::CMDialogChar(TMessage& Message)
{
    if (IsAccel(static_cast<Word>(Message.WParam), GetCaption()) && CanFocus()) {
        SetFocus();
        // SetFocus may not land; then the box keeps its state, yet Result 1 still marks the
        // character as used.
        if (Focused())
            Click();
        Message.Result = 1;
        return;
    }
    inherited::Dispatch(Message);
}

void TCheckBox::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const TRect client = GetClientRect();
    PaintControlBackground(this, canvas, client, ParentBackground);
    DrawCheckControl(canvas, client, GetCaption(), State == cbChecked, State == cbGrayed, false, GetEnabled(),
                     ShowsFocusMark());
}

PUBLISH_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)

BEGIN_PUBLISHED(TCheckBox)
    PROPERTY(Alignment, GetAlignment, SetAlignment).Default(taRightJustify),
    PROPERTY(AllowGrayed, GetAllowGrayed, SetAllowGrayed).Default(false),
    PROPERTY(Checked, GetChecked, SetChecked).Default(false),
    PROPERTY(State, GetState, SetState).Default(cbUnchecked),
END_PUBLISHED
