/*
 * Answers questions about screen size, monitors, cursors and focus by asking the system each time.
 * It keeps two tables: cursor handles by index, filled in the constructor, and one TMonitor per
 * monitor handle. GetMonitor and the MonitorFrom methods all go through Wrap, so one handle always
 * yields the same TMonitor, which the screen owns. The single screen object is made by Access::Get
 * on first use.
 */
#include "platform/classes/screen.h"

#include "platform/classes/form.h"
#include "platform/classes/library_object.h"
#include "platform/system/cursor.h"
#include "platform/system/focus.h"
#include "platform/system/metrics.h"
#include "platform/system/mouse.h"

namespace {

MONITORINFO Info(HMONITOR Handle)
{
    MONITORINFO info;
    GetMonitorInfo(Handle, info);
    return info;
}

DWORD Flags(TMonitorDefaultTo Default)
{
    switch (Default) {
    case mdNull: return MONITOR_DEFAULTTONULL;
    case mdPrimary: return MONITOR_DEFAULTTOPRIMARY;
    // mdNearest, and any value outside the enumeration, ask for the nearest monitor.
    default: return MONITOR_DEFAULTTONEAREST;
    }
}

} // namespace

TRect TMonitor::GetBoundsRect() const
{
    return Info(Handle).rcMonitor;
}

TRect TMonitor::GetWorkareaRect() const
{
    return Info(Handle).rcWork;
}

bool TMonitor::GetPrimary() const
{
    return (Info(Handle).dwFlags & MONITORINFOF_PRIMARY) != 0;
}

TScreen* TScreen::Access::Get()
{
    static constinit TLibraryObject<TScreen> screen;
    return screen.Get(nullptr);
}

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner)
{
    // crDefault and crArrow start as the same arrow. SetCursors can later change either one alone.
    Cursors[crDefault] = LoadCursor(IDC_ARROW);
    Cursors[crArrow] = LoadCursor(IDC_ARROW);
    Cursors[crIBeam] = LoadCursor(IDC_IBEAM);
    Cursors[crHourGlass] = LoadCursor(IDC_WAIT);
    Cursors[crDrag] = LoadCursorResource("DRAG");
    Cursors[crNoDrop] = LoadCursor(IDC_NO);
}

int TScreen::GetWidth() const
{
    return GetSystemMetrics(SM_CXSCREEN);
}

int TScreen::GetHeight() const
{
    return GetSystemMetrics(SM_CYSCREEN);
}

void TScreen::SetCursor(TCursor Value)
{
    // The value is stored before the handle is shown, so GetCursor reports the new value at once.
    Cursor = Value;
    ::SetCursor(GetCursors(Value));
    // Back to the default: the window under the mouse shows its own again.
    if (Value == crDefault)
        RefreshCursor();
}

HCURSOR TScreen::GetCursors(int Index)
{
    const auto it = Cursors.find(Index);
    // An index with no entry falls back to crDefault's handle, which the constructor always
    // stores.
    return it != Cursors.end() ? it->second : Cursors[crDefault];
}

void TScreen::SetCursors(int Index, HCURSOR Handle)
{
    // A null handle stores the default's handle, so no slot holds null. Passing null for crDefault
    // leaves the default as it was.
    Cursors[Index] = Handle ? Handle : Cursors[crDefault];
}

int TScreen::GetMonitorCount() const
{
    return static_cast<int>(GetMonitors().size());
}

TMonitor* TScreen::GetMonitor(int Index)
{
    // The monitor list is fetched again on every call. An index outside it answers nullptr instead
    // of raising.
    const std::vector<HMONITOR> handles = GetMonitors();
    return Index >= 0 && static_cast<std::size_t>(Index) < handles.size() ? Wrap(handles[static_cast<std::size_t>(Index)])
                                                                          : nullptr;
}

TMonitor* TScreen::Wrap(HMONITOR Handle)
{
    // A null handle comes only from mdNull when no monitor qualifies, and it answers nullptr.
    if (!Handle)
        return nullptr;
    // operator[] makes an empty slot the first time a handle is seen. Nothing removes entries, so
    // a returned TMonitor lives as long as the screen.
    std::unique_ptr<TMonitor>& m = Monitors[Handle];
    if (!m)
        m = std::make_unique<TMonitor>(Handle);
    return m.get();
}

TMonitor* TScreen::MonitorFromPoint(TPoint P, TMonitorDefaultTo Default)
{
    return Wrap(::MonitorFromPoint(P, Flags(Default)));
}

TMonitor* TScreen::MonitorFromWindow(HWND Window, TMonitorDefaultTo Default)
{
    return Wrap(::MonitorFromWindow(Window, Flags(Default)));
}

TMonitor* TScreen::MonitorFromRect(const TRect& R, TMonitorDefaultTo Default)
{
    return Wrap(::MonitorFromRect(R, Flags(Default)));
}

TWinControl* TScreen::GetActiveControl() const
{
    return FindControl(GetFocus());
}

TCustomForm* TScreen::GetActiveForm() const
{
    // A window that is not one of this library's controls, or a control that is not a form,
    // answers nullptr.
    if (TWinControl* active = FindControl(GetActiveWindow()))
        return dynamic_cast<TCustomForm*>(active);
    return nullptr;
}
