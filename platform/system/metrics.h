// System metrics, parameters, the version answer and the monitor list. The
// values are the classic defaults the system's code was written against.
#pragma once

#include "platform/system/api.h"
#include "platform/system/host_binding.h"
#include "platform/system/window_types.h"

#include <vector>

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
constexpr int SM_CYSMCAPTION = 51;
constexpr int SM_CMONITORS = 80;

// Unknown indexes answer 0.
PFSYS_API int GetSystemMetrics(int Index) noexcept;

constexpr UINT SPI_GETWHEELSCROLLLINES = 0x0068;
// The wheel's lines per notch (SPI_GETWHEELSCROLLLINES: 3, written to a
// UINT) and the non-client metrics (SPI_GETNONCLIENTMETRICS, written to a
// NONCLIENTMETRICS of fonts.h, whose message font is the default UI font).
PFSYS_API bool SystemParametersInfo(UINT Action, UINT Param, void* Out, UINT WinIni) noexcept;
PFSYS_API UINT GetDoubleClickTime() noexcept;

struct OSVERSIONINFO {
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
};
// An NT platform, version 5.1.
PFSYS_API bool GetVersionEx(OSVERSIONINFO& Info) noexcept;

constexpr DWORD MONITOR_DEFAULTTONULL = 0;
constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
constexpr DWORD MONITORINFOF_PRIMARY = 1;

struct MONITORINFO {
    TRect rcMonitor;
    TRect rcWork;
    DWORD dwFlags = 0;
};

// A monitor of the configured layout; the first one is the primary.
struct TMonitorLayout {
    TRect Bounds;
    TRect Work;
};
// By default one 1920 x 1080 monitor with a 40-pixel task bar at the bottom.
// An empty layout restores the default. Handles are positions + 1.
PFSYS_API void SetMonitorLayout(const std::vector<TMonitorLayout>& Monitors) noexcept;
PFSYS_API std::vector<HMONITOR> GetMonitors() noexcept;
PFSYS_API HMONITOR MonitorFromPoint(TPoint P, DWORD Flags) noexcept;
PFSYS_API HMONITOR MonitorFromRect(const TRect& R, DWORD Flags) noexcept;
// By the window's screen rectangle.
PFSYS_API HMONITOR MonitorFromWindow(HWND h, DWORD Flags) noexcept;
PFSYS_API bool GetMonitorInfo(HMONITOR Monitor, MONITORINFO& Info) noexcept;
