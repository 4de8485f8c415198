/*
 * Creates an 800 by 600 window of the named class, a visible child under a parent or a popup
 * without one, and destroys it with the object.
 */
#include "hostapp/host_window.h"

#include "platform/classes/class_module.h"
#include "platform/system/window.h"
#include "platform/system/window_styles.h"

THostWindow::THostWindow(HWND Parent, const char* ClassName)
{
    TWindowCreate params;
    params.Module = ClassModule();
    params.WndParent = Parent;
    params.Style = Parent ? WS_CHILD | WS_VISIBLE : WS_POPUP;
    params.Bounds = TRect{0, 0, 800, 600};
    params.ClassName = ClassName;
    Handle = CreateWindowEx(params);
}

THostWindow::~THostWindow()
{
    DestroyWindow(Handle);
}
