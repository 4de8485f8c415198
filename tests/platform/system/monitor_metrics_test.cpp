/*
 * Checks the fixed values of system metrics and parameters, the emulated monitor layout and the
 * cursor handle registry. SetMonitorLayout replaces the monitors that MonitorFromPoint,
 * MonitorFromRect, MonitorFromWindow, GetMonitorInfo and SM_CMONITORS answer from, and an empty
 * layout goes back to one monitor. Cursor handles are looked up by id or by resource name.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/cursor.h"
#include "platform/system/metrics.h"

#include <gtest/gtest.h>

namespace {

TEST(Metrics, ClassicValues)
{
    const std::pair<int, int> rows[] = {
        {SM_CXBORDER, 1}, {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4}, {SM_CXSCREEN, 1920},
        {SM_CYSCREEN, 1080}, {SM_CMONITORS, 1}, {SM_CXVSCROLL, 17}, {999, 0},
    };
    // An unknown index such as 999 answers 0.
    for (const auto& [index, value] : rows)
        EXPECT_EQ(GetSystemMetrics(index), value) << index;
    UINT lines = 0;
    EXPECT_TRUE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, 3u);
    EXPECT_EQ(GetDoubleClickTime(), 500u);
    OSVERSIONINFO v;
    GetVersionEx(v);
    EXPECT_EQ(v.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    // Packs the version as major * 100 + minor, so 5.1 gives 501.
    EXPECT_GE(v.dwMajorVersion * 100 + v.dwMinorVersion, 501u);
}

TEST(Monitors, TwoMonitorLayoutAnswersByPointRectAndWindow)
{
    // Each monitor is given as its full rectangle and work area; the first has a work area 40
    // pixels shorter.
    SetMonitorLayout({{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}},
                      {TRect{1920, 0, 3840, 1080}, TRect{1920, 0, 3840, 1080}}});
    struct Row {
        TPoint P;
        DWORD Flags;
        HMONITOR Expected;
    };
    // Handles count monitors from 1 in layout order; DEFAULTTONULL answers 0 off every monitor,
    // DEFAULTTONEAREST picks the closer one (5000 goes to 2, -50 to 1), DEFAULTTOPRIMARY answers
    // 1.
    const Row rows[] = {
        {{10, 10}, MONITOR_DEFAULTTONULL, 1},    {{2000, 10}, MONITOR_DEFAULTTONULL, 2},
        {{5000, 10}, MONITOR_DEFAULTTONULL, 0},  {{5000, 10}, MONITOR_DEFAULTTONEAREST, 2},
        {{-50, 10}, MONITOR_DEFAULTTONEAREST, 1}, {{5000, 10}, MONITOR_DEFAULTTOPRIMARY, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(MonitorFromPoint(r.P, r.Flags), r.Expected) << r.P.X;
    // The rectangle overlaps monitor 1 by 120 pixels and monitor 2 by 180, so 2 wins.
    EXPECT_EQ(MonitorFromRect(TRect{1800, 0, 2100, 100}, MONITOR_DEFAULTTONULL), 2u) << "the larger share";
    WindowRecorder rec;
    const HWND w = rec.Make(0, TRect{2500, 100, 2600, 200});
    EXPECT_EQ(MonitorFromWindow(w, MONITOR_DEFAULTTONEAREST), 2u);
    MONITORINFO info;
    ASSERT_TRUE(GetMonitorInfo(2, info));
    EXPECT_EQ(info.rcMonitor, (TRect{1920, 0, 3840, 1080}));
    // Only the first monitor in the layout carries the primary flag.
    EXPECT_EQ(info.dwFlags, 0u);
    ASSERT_TRUE(GetMonitorInfo(1, info));
    EXPECT_EQ(info.rcWork.Bottom, 1040);
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    EXPECT_FALSE(GetMonitorInfo(3, info));
    // The monitor count follows the layout set above.
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    // An empty layout leaves a single monitor, not none.
    SetMonitorLayout({});
    EXPECT_EQ(GetMonitors().size(), 1u);
}

TEST(Cursors, HandlesAreStablePerIdAndName)
{
    const HCURSOR arrow = LoadCursor(IDC_ARROW);
    EXPECT_NE(arrow, 0u);
    // Loading the same id twice gives the same handle.
    EXPECT_EQ(LoadCursor(IDC_ARROW), arrow);
    EXPECT_NE(LoadCursor(IDC_WAIT), arrow);
    const HCURSOR hand = LoadCursorResource("MemoHandPt");
    // Names match regardless of case and are kept in upper case.
    EXPECT_EQ(LoadCursorResource("MEMOHANDPT"), hand);
    EXPECT_EQ(GetCursorName(hand), "MEMOHANDPT");
    SetCursor(arrow);
    // SetCursor answers the cursor it replaced.
    EXPECT_EQ(SetCursor(hand), arrow);
    EXPECT_EQ(GetCursor(), hand);
}

} // namespace
