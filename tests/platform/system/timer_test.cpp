/*
 * Tests window timers driven by a settable millisecond clock rather than real time. A timer fires
 * only when the clock has reached its due time and messages are pumped. Advance walks the clock
 * through every due time in turn, which is what makes periodic timers fire once per interval.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/timer.h"

#include <gtest/gtest.h>

namespace {

// Moves the clock in steps to each due time, pumping at each, as a test
// driver does.
void Advance(WindowRecorder& rec, std::uint64_t Ms)
{
    // Jumping straight to the target would give at most one message per timer, since a late timer
    // yields a single message. Stepping to each due time lets every interval fire.
    const std::uint64_t target = GetClockMs() + Ms;
    std::uint64_t due = 0;
    while (NextTimerDue(due) && due <= target) {
        SetClockMs(due);
        rec.Pump();
    }
    SetClockMs(target);
    rec.Pump();
}

TEST(Timer, TimersFireInOrderOfTheirDueTimes)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    const HWND other = rec.Make(0, TRect{});
    SetTimer(main, 1, 30);
    SetTimer(other, 2, 50);
    rec.Log.clear();
    Advance(rec, 100);
    std::vector<std::pair<HWND, WPARAM>> fired;
    for (const RecordedMessage& r : rec.Of(WM_TIMER))
        fired.emplace_back(r.Window, r.W);
    // Over 100 ms, the 30 ms timer is due at 30, 60 and 90 and the 50 ms timer at 50 and 100,
    // which interleave as listed.
    const std::vector<std::pair<HWND, WPARAM>> expected = {{main, 1}, {other, 2}, {main, 1}, {main, 1}, {other, 2}};
    EXPECT_EQ(fired, expected);
}

TEST(Timer, NothingFiresBeforeTheClockMoves)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    SetTimer(main, 2, 500);
    rec.Log.clear();
    rec.Pump();
    Advance(rec, 499);
    EXPECT_TRUE(rec.Of(WM_TIMER).empty());
    Advance(rec, 1);
    EXPECT_EQ(rec.Of(WM_TIMER).size(), 1u);
}

TEST(Timer, LateRetrievalGivesOneMessageNotABacklog)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    SetTimer(main, 1, 30);
    rec.Log.clear();
    // 1000 ms is more than thirty intervals, yet one pump yields one WM_TIMER.
    SetClockMs(GetClockMs() + 1000);
    rec.Pump();
    EXPECT_EQ(rec.Of(WM_TIMER).size(), 1u);
}

TEST(Timer, KillResetAndDeathWithTheWindow)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    EXPECT_EQ(SetTimer(main, 7, 1), 7u);
    EXPECT_TRUE(HasTimer(main, 7));
    std::uint64_t due = 0;
    ASSERT_TRUE(NextTimerDue(due));
    EXPECT_EQ(due, GetClockMs() + 10) << "raised to the minimum interval";
    SetTimer(main, 7, 100);
    ASSERT_TRUE(NextTimerDue(due));
    EXPECT_EQ(due, GetClockMs() + 100) << "setting again restarts";
    EXPECT_TRUE(KillTimer(main, 7));
    EXPECT_FALSE(KillTimer(main, 7));
    SetTimer(main, 8, 100);
    DestroyWindow(main);
    EXPECT_FALSE(HasTimer(main, 8));
    EXPECT_FALSE(NextTimerDue(due));
    // After the window is destroyed, its timers are gone and no timer remains anywhere. A new
    // timer for the dead handle returns 0.
    EXPECT_EQ(SetTimer(main, 9, 100), 0u);
}

TEST(Timer, TickCountWrapsAtThirtyTwoBitsAndTheClockNeverGoesBack)
{
    SetClockMs(0x1'0000'0005ull);
    // The tick count is the clock's low 32 bits, so 0x1'0000'0005 gives 5. Setting an earlier time
    // is ignored.
    EXPECT_EQ(GetTickCount(), 5u);
    SetClockMs(10);
    EXPECT_EQ(GetClockMs(), 0x1'0000'0005ull);
}

} // namespace
