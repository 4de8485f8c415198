#include "platform/classes/group_box.h"

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner)
{
    ControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_DIALOGCHAR)
        CMDialogChar(Message);
    else
        inherited::Dispatch(Message);
}

// The controls inside answer their own mnemonics first.
void TGroupBox::CMDialogChar(TMessage& Message)
{
    inherited::Dispatch(Message);
    if (Message.Result != 0 || !IsAccel(static_cast<Word>(Message.WParam), GetCaption()) || !CanFocus())
        return;
    if (TWinControl* first = FindNextControl(nullptr, true, true, false)) {
        first->SetFocus();
        Message.Result = 1;
    }
}
