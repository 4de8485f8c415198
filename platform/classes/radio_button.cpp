/*
 * Checking a button unchecks every other radio button with the same parent and, outside loading,
 * runs the inherited Click. A mouse click, releasing Space, the caption's accelerator and the
 * arrow keys all end in SetChecked(true). The arrow keys walk the parent's focusable radio buttons
 * in tab order and wrap at both ends. The checked flag also sets the tab stop, so among these
 * siblings only the checked button keeps one.
 */
#include "platform/classes/radio_button.h"

#include "platform/system/text.h"

#include "platform/classes/control_paint.h"

#include "platform/classes/control_typinfo.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"

#include <algorithm>
#include <vector>

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner)
{
    ControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption};
    SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool Value)
{
    // An already checked button is not clicked again, and an unchanged state does not repaint.
    if (Value == Checked)
        return;
    Checked = Value;
    // Only the checked button of a group is a tab stop, as the system's
    // dialogs do it.
    SetTabStop(Value);
    Invalidate();
    // Unchecking touches no siblings and runs no OnClick.
    if (!Value)
        return;
    UncheckSiblings();
    // No click runs while streaming, so a stored Checked does not fire handlers. The base Click is
    // called rather than this class's override, which would call SetChecked again.
    if (!GetComponentState().Contains(csLoading))
        inherited::Click();
}

void TRadioButton::SetAlignment(TAlignment Value)
{
    Alignment = Value;
    Invalidate();
}

void TRadioButton::SetParentBackground(bool Value)
{
    ParentBackground = Value;
    Invalidate();
}

void TRadioButton::UncheckSiblings()
{
    if (!GetParent())
        return;
    // Siblings get SetChecked(false), which returns before UncheckSiblings, so this does not
    // recurse.
    for (int i = 0; i < GetParent()->GetControlCount(); ++i)
        if (auto* other = dynamic_cast<TRadioButton*>(GetParent()->GetControl(i)); other && other != this)
            other->SetChecked(false);
}

void TRadioButton::Click()
{
    SetChecked(true);
}

void TRadioButton::MoveInGroup(bool Forward)
{
    if (!GetParent())
        return;
    std::vector<TRadioButton*> group;
    std::vector<TWinControl*> order;
    GetParent()->GetTabOrderList(order);
    // Only radio buttons that are direct children of the same parent and can take focus are part
    // of the group.
    for (TWinControl* c : order)
        if (auto* b = dynamic_cast<TRadioButton*>(c); b && b->GetParent() == GetParent() && b->CanFocus())
            group.push_back(b);
    const auto it = std::find(group.begin(), group.end(), this);
    if (group.size() < 2 || it == group.end())
        return;
    const std::size_t at = static_cast<std::size_t>(it - group.begin());
    // Adding size-1 steps back one with wraparound and never goes below zero: with three buttons,
    // going backward from index 0 picks (0+2)%3 = 2.
    TRadioButton* next = group[(at + (Forward ? 1 : group.size() - 1)) % group.size()];
    next->SetFocus();
    next->SetChecked(true);
}

void TRadioButton::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    switch (Key) {
    // Space only arms the button; the check happens when the key is released, in KeyUp.
    case VK_SPACE: SpaceDown = true; break;
    case VK_DOWN:
    case VK_RIGHT: MoveInGroup(true); break;
    case VK_UP:
    case VK_LEFT: MoveInGroup(false); break;
    default: break;
    }
}

void TRadioButton::KeyUp(Word& Key, TShiftState Shift)
{
    inherited::KeyUp(Key, Shift);
    // SpaceDown makes sure only a Space pressed while this button had the keys checks it.
    if (Key == VK_SPACE && SpaceDown) {
        SpaceDown = false;
        SetChecked(true);
    }
}

void TRadioButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGCHAR: CMDialogChar(Message); return;
    case WM_GETDLGCODE: WMGetDlgCode(Message); return;
    // Check-state queries are answered from the stored flag.
    case BM_GETCHECK: Message.Result = Checked ? BST_CHECKED : BST_UNCHECKED; return;
    default: inherited::Dispatch(Message);
    }
}

void TRadioButton::WMGetDlgCode(TMessage& Message)
{
    // Claims the arrow keys so that KeyDown receives them for moving within the group.
    Message.Result = DLGC_WANTARROWS;
}

void TRadioButton::CMDialogChar(TMessage& Message)
{
    if (IsAccel(static_cast<Word>(Message.WParam), GetCaption()) && CanFocus()) {
        SetFocus();
        // Checks only if the focus actually arrived.
        if (Focused())
            SetChecked(true);
        // Result 1 marks the accelerator as handled.
        Message.Result = 1;
        return;
    }
    // Characters that are not this caption's accelerator go to the inherited handler.
    inherited::Dispatch(Message);
}

void TRadioButton::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const TRect client = GetClientRect();
    PaintControlBackground(this, canvas, client, ParentBackground);
    DrawCheckControl(canvas, client, GetCaption(), Checked, false, true, GetEnabled(), ShowsFocusMark());
}

BEGIN_PUBLISHED(TRadioButton)
    PROPERTY(Alignment, GetAlignment, SetAlignment).Default(taRightJustify),
    PROPERTY(Checked, GetChecked, SetChecked).Default(false),
END_PUBLISHED
