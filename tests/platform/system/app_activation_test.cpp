/*
 * Tests switching the application inactive and back on a recorded window tree: a main window with
 * a child, plus a second top-level window. Deactivating clears the focus and the active window,
 * sends WM_KILLFOCUS to the focused window and WM_ACTIVATEAPP with 0 to each top-level window, and
 * runs the registered callbacks. Reactivating sends 1, reactivates Main and restores the
 * remembered focus if its window still exists.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/app_activation.h"
#include "platform/system/focus.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

struct Heard {
    std::vector<std::string> Events;
    // Callback with a context pointer that logs each switch as "away" or "back".
    static void Tell(void* Context, bool Active) noexcept
    {
        static_cast<Heard*>(Context)->Events.push_back(Active ? "back" : "away");
    }
};

struct AppActivation : testing::Test {
    WindowRecorder Rec;
    HWND Main = Rec.Make(0, TRect{0, 0, 200, 100});
    HWND Child = Rec.Make(Main, TRect{10, 10, 50, 30});
    HWND Other = Rec.Make(0, TRect{300, 0, 400, 100});

    // The log is cleared after focusing the child so that only the test's own messages are
    // counted. TearDown reactivates the application so an inactive state cannot carry into the
    // next test.
    void SetUp() override
    {
        SetFocus(Child);
        Rec.Log.clear();
    }
    void TearDown() override { SetApplicationActive(true); }
};

TEST_F(AppActivation, SwitchingAwayGivesUpTheFocusAndTellsEveryTopLevelWindow)
{
    Heard heard;
    const TActivationCallback callback(&Heard::Tell, &heard);
    SetApplicationActive(false);
    EXPECT_FALSE(IsApplicationActive());
    EXPECT_EQ(GetFocus(), 0u);
    EXPECT_EQ(GetActiveWindow(), 0u);
    EXPECT_EQ(Rec.Of(WM_KILLFOCUS).size(), 1u);
    std::vector<HWND> told;
    for (const RecordedMessage& m : Rec.Of(WM_ACTIVATEAPP)) {
        EXPECT_EQ(m.W, 0u);
        told.push_back(m.Window);
    }
    EXPECT_EQ(told.size(), 2u) << "top-level windows only";
    EXPECT_NE(std::find(told.begin(), told.end(), Main), told.end());
    EXPECT_NE(std::find(told.begin(), told.end(), Other), told.end());
    EXPECT_EQ(heard.Events, std::vector<std::string>{"away"});

    SetApplicationActive(false);
    EXPECT_EQ(heard.Events.size(), 1u) << "no switch to where it is";

    Rec.Log.clear();
    SetApplicationActive(true);
    EXPECT_EQ(heard.Events, (std::vector<std::string>{"away", "back"}));
    EXPECT_EQ(GetActiveWindow(), Main);
    EXPECT_EQ(GetFocus(), Child) << "the focus comes back where it was";
    ASSERT_EQ(Rec.Of(WM_ACTIVATEAPP).size(), 2u);
    EXPECT_EQ(Rec.Of(WM_ACTIVATEAPP)[0].W, 1u);
}

TEST_F(AppActivation, CallbacksGoWithTheirScopeAndAGoneFocusIsNotRestored)
{
    Heard heard;
    {
        const TActivationCallback callback(&Heard::Tell, &heard);
    }
    SetApplicationActive(false);
    DestroyWindow(Child);
    SetApplicationActive(true);
    EXPECT_TRUE(heard.Events.empty());
    EXPECT_EQ(GetActiveWindow(), Main);
    EXPECT_EQ(GetFocus(), Main) << "the old focus is gone; the activated window has it";
}

} // namespace
