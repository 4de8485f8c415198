/*
 * Repaints a button control whenever its focus or its keyboard cues change, so Paint can show or
 * drop the focus mark.
 */
#include "platform/classes/button_control.h"

#include "platform/system/messages.h"

void TButtonControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE: Invalidate(); break;
    default: break;
    }
    inherited::Dispatch(Message);
}

bool TButtonControl::ShowsFocusMark()
{
    return Focused() && (Perform(WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
}
