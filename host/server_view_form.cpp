/*
 * Claims every key from the dialog manager, then forwards each key-down to the host instead of
 * handling it; other messages dispatch normally.
 */
#include "host/server_view_form.h"

#include "host/client_gui.h"
#include "platform/system/window.h"

void TServerViewForm::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        Message.Result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
        return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        ForwardKeyToHost(static_cast<Word>(Message.WParam));
        return;
    default:
        inherited::Dispatch(Message);
    }
}
