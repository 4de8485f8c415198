// The mouse cursor of controls: WM_SETCURSOR shows the screen's cursor when
// one is set, else the cursor of the control under the mouse; a control
// left at crDefault shows its parent's, and with none set the window's
// class cursor (the arrow) shows through the default handling.
#include "platform/classes/screen.h"
#include "platform/classes/win_control.h"
#include "platform/system/cursor.h"
#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"

namespace {

// The window showing the control: its own, or its parent's for a windowless
// control; 0 while there is none.
HWND ShowingWindow(TControl* Control)
{
    auto* w = dynamic_cast<TWinControl*>(Control);
    if (!w)
        w = Control->GetParent();
    return w && w->HandleAllocated() ? w->GetHandle() : 0;
}

bool IsUnderMouse(HWND Window)
{
    TPoint p;
    GetCursorPos(p);
    const HWND target = GetCapture() ? GetCapture() : WindowFromPoint(p);
    return Window && target && (target == Window || IsChild(Window, target));
}

} // namespace

void TControl::SetCursor(TCursor Value)
{
    if (Value == Cursor)
        return;
    Cursor = Value;
    if (IsUnderMouse(ShowingWindow(this)))
        RefreshCursor();
}

TCursor TWinControl::CursorFor(HWND CursorWindow)
{
    if (CursorWindow == Handle) {
        TPoint p;
        GetCursorPos(p);
        // A windowless child has no window to be asked through.
        TControl* child = ControlAtPos(ScreenToClient(p), false);
        if (child && !dynamic_cast<TWinControl*>(child) && child->GetCursor() != crDefault)
            return child->GetCursor();
    }
    return GetCursor();
}

void TWinControl::WMSetCursor(TMessage& Message)
{
    TCursor cursor = Screen->GetCursor();
    if (cursor == crDefault && LOWORD(static_cast<std::uintptr_t>(Message.LParam)) == HTCLIENT)
        cursor = CursorFor(static_cast<HWND>(Message.WParam));
    if (cursor == crDefault) {
        DefaultHandler(Message);
        return;
    }
    ::SetCursor(Screen->GetCursors(cursor));
    Message.Result = 1;
}
