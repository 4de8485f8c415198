/*
 * Answers system metrics, a few system parameters and monitor queries from fixed values and a
 * configurable monitor layout held in a system object. A monitor handle is its layout position
 * plus one, so handle 1 is the first, primary, entry. SetMonitorLayout substitutes the default for
 * an empty layout, so the layout is never empty and front() always has an element. When no monitor
 * matches, MonitorFromPoint and MonitorFromRect defer to Fallback, which applies the
 * MONITOR_DEFAULTTO flag.
 */
#include "platform/system/metrics.h"

#include "platform/system/fonts.h"
#include "platform/system/system_objects.h"
#include "platform/system/window_rect.h"

#include <algorithm>
#include <cstdint>

namespace {

std::vector<TMonitorLayout> DefaultLayout()
{
    return {TMonitorLayout{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}}};
}

struct Monitors {
    std::vector<TMonitorLayout> Layout = DefaultLayout();
};

std::vector<TMonitorLayout>& MonitorLayout()
{
    static constinit pfsys::TSystemObject<Monitors> monitors;
    return monitors->Layout;
}

struct Metric {
    int Index;
    int Value;
};

// Fixed answers for indexes that do not depend on the layout; GetSystemMetrics scans this table
// linearly after handling the screen-size and monitor-count cases.
constexpr Metric kMetrics[] = {
    {SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17}, {SM_CYCAPTION, 19},  {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},   {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3},  {SM_CXFRAME, 4},
    {SM_CYFRAME, 4},    {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4}, {SM_CXEDGE, 2},
    {SM_CYEDGE, 2},     {SM_CYSMCAPTION, 15},
};

std::int64_t Area(const TRect& r)
{
    // The product is widened to 64 bits so that a large width times height cannot overflow int.
    return r.IsEmpty() ? 0 : std::int64_t(r.Width()) * r.Height();
}

// Squared distance from a point to a rectangle (0 inside).
std::int64_t Distance(const TRect& r, TPoint p)
{
    // Right and Bottom are exclusive, hence the - 1. For the default monitor {0, 0, 1920, 1080}
    // and the point (2000, 500), dx = 2000 - 1919 = 81 and dy = 0, giving 6561.
    const std::int64_t dx = std::max({r.Left - p.X, 0, p.X - (r.Right - 1)});
    const std::int64_t dy = std::max({r.Top - p.Y, 0, p.Y - (r.Bottom - 1)});
    return dx * dx + dy * dy;
}

HMONITOR Fallback(TPoint p, DWORD Flags)
{
    const std::vector<TMonitorLayout>& l = MonitorLayout();
    if (Flags == MONITOR_DEFAULTTOPRIMARY)
        return 1;
    // Every other flag, MONITOR_DEFAULTTONULL included, answers no monitor.
    if (Flags != MONITOR_DEFAULTTONEAREST)
        return 0;
    // On a tie the earlier monitor in layout order wins, because min_element returns the first
    // smallest element.
    const auto nearest = std::min_element(l.begin(), l.end(), [p](const TMonitorLayout& a, const TMonitorLayout& b) {
        return Distance(a.Bounds, p) < Distance(b.Bounds, p);
    });
    return static_cast<HMONITOR>(nearest - l.begin() + 1);
}

} // namespace

int GetSystemMetrics(int Index) noexcept
{
    switch (Index) {
    case SM_CXSCREEN: return MonitorLayout().front().Bounds.Width();
    case SM_CYSCREEN: return MonitorLayout().front().Bounds.Height();
    case SM_CMONITORS: return static_cast<int>(MonitorLayout().size());
    default: break;
    }
    for (const Metric& m : kMetrics)
        if (m.Index == Index)
            return m.Value;
    return 0;
}

bool SystemParametersInfo(UINT Action, UINT Param, void* Out, UINT WinIni) noexcept
{
    // Param and WinIni are not read; a null Out answers false for every action.
    if (!Out)
        return false;
    switch (Action) {
    case SPI_GETWHEELSCROLLLINES:
        *static_cast<UINT*>(Out) = 3;
        return true;
    case SPI_GETNONCLIENTMETRICS:
        GetNonClientMetrics(*static_cast<NONCLIENTMETRICS*>(Out));
        return true;
    default:
        return false;
    }
}

UINT GetDoubleClickTime() noexcept
{
    return 500;
}

bool GetVersionEx(OSVERSIONINFO& Info) noexcept
{
    Info = OSVERSIONINFO{5, 1, 2600, VER_PLATFORM_WIN32_NT};
    return true;
}

void SetMonitorLayout(const std::vector<TMonitorLayout>& Monitors) noexcept
{
    MonitorLayout() = Monitors.empty() ? DefaultLayout() : Monitors;
}

std::vector<HMONITOR> GetMonitors() noexcept
{
    std::vector<HMONITOR> handles;
    for (std::size_t i = 0; i < MonitorLayout().size(); ++i)
        handles.push_back(static_cast<HMONITOR>(i + 1));
    return handles;
}

HMONITOR MonitorFromPoint(TPoint P, DWORD Flags) noexcept
{
    const std::vector<TMonitorLayout>& l = MonitorLayout();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].Bounds.Contains(P))
            return static_cast<HMONITOR>(i + 1);
    return Fallback(P, Flags);
}

HMONITOR MonitorFromRect(const TRect& R, DWORD Flags) noexcept
{
    const std::vector<TMonitorLayout>& l = MonitorLayout();
    HMONITOR best = 0;
    std::int64_t bestArea = 0;
    for (std::size_t i = 0; i < l.size(); ++i) {
        const TRect& b = l[i].Bounds;
        // Intersects R with each monitor; an empty intersection has area 0 and never beats
        // bestArea. For R = {1800, 0, 2000, 100} on the default monitor the intersection is {1800,
        // 0, 1920, 100}, with area 120 * 100 = 12000. Ties keep the earlier monitor because the
        // comparison is strict.
        const std::int64_t area = Area(TRect{std::max(b.Left, R.Left), std::max(b.Top, R.Top),
                                             std::min(b.Right, R.Right), std::min(b.Bottom, R.Bottom)});
        if (area > bestArea) {
            bestArea = area;
            best = static_cast<HMONITOR>(i + 1);
        }
    }
    if (best)
        return best;
    // A rectangle that overlaps no monitor is resolved by its centre point.
    return Fallback(TPoint{R.Left + R.Width() / 2, R.Top + R.Height() / 2}, Flags);
}

HMONITOR MonitorFromWindow(HWND h, DWORD Flags) noexcept
{
    TRect r;
    if (!GetWindowRect(h, r))
        return Flags == MONITOR_DEFAULTTONULL ? 0 : 1;
    return MonitorFromRect(r, Flags);
}

bool GetMonitorInfo(HMONITOR Monitor, MONITORINFO& Info) noexcept
{
    const std::vector<TMonitorLayout>& l = MonitorLayout();
    // Valid handles run from 1 to the layout size; 0 and anything beyond the size fail.
    if (Monitor == 0 || Monitor > l.size())
        return false;
    const TMonitorLayout& m = l[Monitor - 1];
    Info = MONITORINFO{m.Bounds, m.Work, Monitor == 1 ? MONITORINFOF_PRIMARY : 0};
    return true;
}
