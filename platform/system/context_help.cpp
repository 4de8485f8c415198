/*
 * Sends WM_HELP to the window or child under a click, only for windows with the context-help
 * style.
 */
#include "platform/system/context_help.h"

#include "platform/system/messages.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

bool ContextHelpClick(HWND Window, TPoint Screen) noexcept
{
    if ((GetWindowLong(Window, GWL_EXSTYLE) & WS_EX_CONTEXTHELP) == 0)
        return false;
    const HWND target = WindowFromPoint(Screen);
    // A point over any window that is neither Window nor one of its children sends nothing.
    if (target != Window && !IsChild(Window, target))
        return false;
    HELPINFO info;
    info.hItemHandle = target;
    info.iCtrlId = static_cast<int>(GetWindowLong(target, GWL_ID));
    info.MousePos = Screen;
    SendMessage(target, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    return true;
}
