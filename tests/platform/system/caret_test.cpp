/*
 * Checks the thread's single caret through GetCaretState, which reports whether it exists, its
 * owner, size, position, visibility, hide count, grey flag and blink phase. The fixture makes two
 * windows so that ownership can be checked between them, and TearDown destroys the caret so each
 * test starts with none. Show and hide work as a counter that only the owner, or handle 0, may
 * change. Blinking is read against the process clock, which SetClockMs moves forward.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/caret.h"
#include "platform/system/metrics.h"
#include "platform/system/timer.h"

#include <gtest/gtest.h>

namespace {

struct Caret : testing::Test {
    WindowRecorder Rec;
    HWND Main = Rec.Make(0, TRect{0, 0, 200, 100});
    HWND Other = Rec.Make(0, TRect{0, 0, 200, 100});

    // The caret belongs to the thread and not to a fixture window, so without this a caret left by
    // one test would still exist in the next.
    void TearDown() override { DestroyCaret(); }
};

TEST_F(Caret, CreateReplacesAndStartsHiddenAtTheOrigin)
{
    EXPECT_FALSE(GetCaretState().Exists);
    // The width comes from the border metric; the size check below expects 2, which means a border
    // metric of 1.
    const int insertWidth = 2 * GetSystemMetrics(SM_CXBORDER);
    ASSERT_TRUE(CreateCaret(Main, 0, insertWidth, 16));
    TCaretState s = GetCaretState();
    EXPECT_TRUE(s.Exists);
    EXPECT_EQ(s.Owner, Main);
    EXPECT_EQ(s.Size, (TSize{2, 16}));
    EXPECT_EQ(s.Position, (TPoint{0, 0}));
    EXPECT_FALSE(s.Visible);
    EXPECT_FALSE(s.Grey);
    ASSERT_TRUE(CreateCaret(Other, 0, 8, 13));
    s = GetCaretState();
    EXPECT_EQ(s.Owner, Other) << "one caret per thread";
    EXPECT_EQ(s.Size, (TSize{8, 13}));
    // A handle the recorder never made cannot own a caret, and the failed call leaves the existing
    // caret in place.
    EXPECT_FALSE(CreateCaret(0x7FFFFFFF, 0, 1, 1));
    EXPECT_TRUE(GetCaretState().Exists) << "a failed create keeps the caret";
}

TEST_F(Caret, ShowAndHideAreCountedAndOnlyForTheOwner)
{
    CreateCaret(Main, 0, 2, 16);
    EXPECT_FALSE(ShowCaret(Other));
    EXPECT_TRUE(ShowCaret(Main));
    EXPECT_TRUE(GetCaretState().Visible);
    EXPECT_FALSE(ShowCaret(Main)) << "already shown";
    // Both calls count as hides, so HideCount reaches 2. One ShowCaret brings it back to 1 and the
    // caret stays hidden, and a second show is needed before it is visible.
    EXPECT_TRUE(HideCaret(0));
    EXPECT_TRUE(HideCaret(Main));
    EXPECT_EQ(GetCaretState().HideCount, 2);
    EXPECT_TRUE(ShowCaret(Main));
    EXPECT_FALSE(GetCaretState().Visible) << "hidden twice, shown once";
    EXPECT_TRUE(ShowCaret(0));
    EXPECT_TRUE(GetCaretState().Visible);
    EXPECT_FALSE(HideCaret(Other));
}

TEST_F(Caret, ThePositionMayLieOutsideTheWindow)
{
    EXPECT_FALSE(SetCaretPos(1, 1)) << "no caret";
    CreateCaret(Main, 0, 2, 16);
    const TPoint places[] = {{10, 20}, {-5, -5}, {5000, 3}};
    for (const TPoint p : places) {
        ASSERT_TRUE(SetCaretPos(p.X, p.Y));
        TPoint q;
        ASSERT_TRUE(GetCaretPos(q));
        EXPECT_EQ(q, p);
    }
}

TEST_F(Caret, BlinksOnTheProcessClockAndRestartsOnAMove)
{
    CreateCaret(Main, 0, 2, 16);
    EXPECT_FALSE(GetCaretState().BlinkOn) << "hidden";
    ShowCaret(Main);
    const UINT blink = GetCaretBlinkTime();
    ASSERT_GT(blink, 0u);
    EXPECT_TRUE(GetCaretState().BlinkOn);
    // Each full interval flips BlinkOn: it is on at show, off after one interval and on after two.
    // A step 1 ms past the third boundary still lands in the off phase.
    SetClockMs(GetClockMs() + blink);
    EXPECT_FALSE(GetCaretState().BlinkOn);
    SetClockMs(GetClockMs() + blink);
    EXPECT_TRUE(GetCaretState().BlinkOn);
    SetClockMs(GetClockMs() + blink + 1);
    EXPECT_FALSE(GetCaretState().BlinkOn);
    SetCaretPos(3, 4);
    EXPECT_TRUE(GetCaretState().BlinkOn) << "a moved caret shows at once";
    // A zero rate is refused. The 100 ms rate then counts from the restart caused by SetCaretPos,
    // so 100 ms later the caret is off.
    EXPECT_TRUE(SetCaretBlinkTime(100));
    EXPECT_FALSE(SetCaretBlinkTime(0));
    SetClockMs(GetClockMs() + 100);
    EXPECT_FALSE(GetCaretState().BlinkOn);
    // The blink time outlives this test, so the original rate is put back.
    SetCaretBlinkTime(blink);
}

TEST_F(Caret, GoesWithItsOwnerWindow)
{
    // A second argument of 1 makes the caret grey, as the Grey flag shows.
    CreateCaret(Other, 1, 2, 16);
    EXPECT_TRUE(GetCaretState().Grey);
    // Only the owner's destruction removes the caret. After that, DestroyCaret and ShowCaret(0)
    // fail as they do when there is no caret.
    DestroyWindow(Main);
    EXPECT_TRUE(GetCaretState().Exists) << "another window's destruction";
    DestroyWindow(Other);
    EXPECT_FALSE(GetCaretState().Exists);
    EXPECT_FALSE(DestroyCaret());
    EXPECT_FALSE(ShowCaret(0));
}

} // namespace
