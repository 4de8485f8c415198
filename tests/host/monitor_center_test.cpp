/*
 * Checks CenterOnActiveMonitor against a fixed layout of two monitors. The primary monitor is
 * 1920x1080 with a 1040-high work area, and the second sits to its left. The fixture installs the
 * layout before each test and clears it after. Activate shows Active at the given bounds and
 * asserts that it became the active window before the dialog is centred.
 */
#include "host/monitor_center.h"

#include "tests/support/ui/ui_driver.h"

#include "platform/classes/form.h"
#include "platform/system/focus.h"
#include "platform/system/metrics.h"

#include <gtest/gtest.h>

namespace {

struct TwoMonitors : testing::Test {
    TForm Active{nullptr};
    TForm Dialog{nullptr};

    void SetUp() override
    {
        SetMonitorLayout({{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}},
                          {TRect{-1280, -200, 0, 823}, TRect{-1280, -200, 0, 823}}});
        // SetBounds takes a width and a height, so the dialog spans 5..306 by 6..157, a 301x151
        // box.
        Dialog.SetBounds(5, 6, 301, 151);
    }
    void TearDown() override { SetMonitorLayout({}); }

    void Activate(const TRect& Where)
    {
        Active.SetBoundsRect(Where);
        Active.Show();
        UiDriver::Pump();
        ASSERT_EQ(GetActiveWindow(), Active.GetHandle());
    }
};

} // namespace

TEST_F(TwoMonitors, CentresOnTheMonitorOfTheActiveWindow)
{
    // The expected left is (L+R-W)/2 and the top is (T+B-H)/2 over the whole monitor. For the
    // first row, (0+1920-301)/2 = 809 and (0+1080-151)/2 = 464. For the second, (-1280+0-301)/2 =
    // -790.5, truncated to -790, and (-200+823-151)/2 = 236.
    const struct {
        TRect ActiveAt, Expected;
    } rows[] = {
        {TRect{100, 100, 400, 300}, TRect{809, 464, 1110, 615}},       // whole monitor, not its work area
        {TRect{-900, 0, -500, 300}, TRect{-790, 236, -489, 387}},      // halves truncate toward zero
    };
    for (const auto& r : rows) {
        Activate(r.ActiveAt);
        CenterOnActiveMonitor(&Dialog);
        EXPECT_EQ(Dialog.GetBoundsRect(), r.Expected);
    }
}

TEST_F(TwoMonitors, NothingMovesWithoutAnActiveWindowOnAMonitor)
{
    CenterOnActiveMonitor(&Dialog);
    EXPECT_EQ(Dialog.GetBoundsRect(), (TRect{5, 6, 306, 157})) << "no active window";
    // At 5000,5000 the active window lies beyond both monitors.
    Activate(TRect{5000, 5000, 5100, 5100});
    CenterOnActiveMonitor(&Dialog);
    EXPECT_EQ(Dialog.GetBoundsRect(), (TRect{5, 6, 306, 157})) << "the active window lies on no monitor";
}
