/*
 * Moves a form to the centre of the active window's monitor, using the full monitor rectangle
 * rather than its work area, so a taskbar does not shift it.
 */
#include "host/monitor_center.h"

#include "platform/classes/form.h"
#include "platform/system/focus.h"
#include "platform/system/metrics.h"

void CenterOnActiveMonitor(TCustomForm* Form)
{
    const HWND active = GetActiveWindow();
    if (active == 0)
        return;
    MONITORINFO info;
    // MONITOR_DEFAULTTONULL gives no monitor for a window off every screen; GetMonitorInfo then
    // fails and the form stays put.
    if (!GetMonitorInfo(MonitorFromWindow(active, MONITOR_DEFAULTTONULL), info))
        return;
    const TRect& m = info.rcMonitor;
    const int width = Form->GetWidth();
    const int height = Form->GetHeight();
    // Integer division truncates toward zero, as the placement rule wants.
    Form->SetBounds((m.Left + m.Right - width) / 2, (m.Top + m.Bottom - height) / 2, width, height);
}
