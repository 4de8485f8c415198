/*
 * Checks the emulated message queue through WindowRecorder, which creates windows, keeps in Log
 * the messages that reach their procedure, lets OnMessage answer them and drains the queue with
 * Pump. Each test makes windows with Make, clears Log so creation traffic is not counted, drives
 * messages by sending, posting or injecting input, and then checks the log in order. The tests
 * cover synchronous against queued delivery, thread messages and destroyed windows, filtering by
 * window and range, the retrieval order of the message kinds, key translation, focus at retrieval
 * time, subclassing and the default routing of F1 help.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/paint.h"
#include "platform/system/timer.h"
#include "platform/system/virtual_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageQueue, SentMessagesRunNowPostedOnesWhenPumped)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    // Making the window already logs messages, so indexes below count from zero only after this
    // clear.
    rec.Log.clear();
    // A returned value answers the message; nullopt leaves it unanswered by the hook.
    rec.OnMessage = [](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_USER + 1)
            return static_cast<LRESULT>(w * 2);
        return std::nullopt;
    };
    // Posting only queues the message, so right after the send below the log holds one entry.
    EXPECT_TRUE(PostMessage(main, WM_USER + 2, 7, 0));
    // The procedure runs at once inside SendMessage: 21 * 2 gives 42.
    EXPECT_EQ(SendMessage(main, WM_USER + 1, 21, 0), 42);
    ASSERT_EQ(rec.Log.size(), 1u);
    EXPECT_EQ(rec.Log[0].Msg, WM_USER + 1u);
    // The posted message is still waiting because nothing has pumped yet.
    EXPECT_TRUE(HasPendingMessages());
    rec.Pump();
    ASSERT_EQ(rec.Log.size(), 2u);
    EXPECT_EQ(rec.Log[1].Msg, WM_USER + 2u);
    EXPECT_EQ(rec.Log[1].W, 7u);
    EXPECT_FALSE(HasPendingMessages());
}

TEST(MessageQueue, ThreadMessagesAndPostingToDeadWindows)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    // Window 0 makes this a thread message, which has no procedure to run.
    EXPECT_TRUE(PostMessage(0, WM_USER, 0, 0));
    MSG m;
    // PM_NOREMOVE leaves the message queued, so the PM_REMOVE peek below gets the same one.
    ASSERT_TRUE(PeekMessage(m, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.hwnd, 0u);
    EXPECT_EQ(m.message, WM_USER);
    ASSERT_TRUE(PeekMessage(m, 0, 0, 0, PM_REMOVE));
    // With no window there is no procedure, and dispatch answers 0.
    EXPECT_EQ(DispatchMessage(m), 0);
    EXPECT_FALSE(PeekMessage(m, 0, 0, 0, PM_REMOVE));

    PostMessage(main, WM_USER, 0, 0);
    // Destroying the window removes its queued message, and later posts to the dead handle fail.
    DestroyWindow(main);
    EXPECT_FALSE(PeekMessage(m, 0, 0, 0, PM_REMOVE)) << "messages of a destroyed window are dropped";
    EXPECT_FALSE(PostMessage(main, WM_USER, 0, 0));
}

TEST(MessageQueue, FiltersByWindowAndRange)
{
    WindowRecorder rec;
    const HWND a = rec.Make(0, TRect{});
    const HWND b = rec.Make(0, TRect{});
    PostMessage(a, WM_USER + 1, 0, 0);
    PostMessage(b, WM_USER + 2, 0, 0);
    PostMessage(a, WM_USER + 3, 0, 0);
    MSG m;
    // Filtering by b takes b's message even though a's was queued first.
    ASSERT_TRUE(PeekMessage(m, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 2u);
    // Equal bounds select exactly one message number; 0, 0 means no filter on the range.
    ASSERT_TRUE(PeekMessage(m, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 3u);
    // What remains is a's first message, so the filtered removals kept the rest of the queue in
    // order.
    ASSERT_TRUE(PeekMessage(m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 1u);
}

TEST(MessageQueue, RetrievalOrderPostedInputPaintTimerAndQuit)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{0, 0, 50, 50});
    SetFocus(main);
    SetTimer(main, 1, 10);
    // Advancing the clock by exactly the 10 ms interval makes the timer due.
    SetClockMs(GetClockMs() + 10);
    InvalidateRect(main, nullptr, false);
    InjectKey('A', true);
    PostMessage(main, WM_USER, 0, 0);
    PostQuitMessage(3);
    std::vector<UINT> order;
    MSG m;
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE)) {
        order.push_back(m.message);
        // WM_QUIT is not dispatched; its wParam carries the code given to PostQuitMessage.
        if (m.message == WM_QUIT)
            EXPECT_EQ(m.wParam, 3u);
        else
            DispatchMessage(m);
    }
    // The posted message comes first, then input, then quit; paint and timer come last although
    // they were set up before the quit was posted.
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_KEYDOWN, WM_QUIT, WM_PAINT, WM_TIMER}));
    // Releasing the key and pumping keeps the key from staying down.
    InjectKey('A', false);
    rec.Pump();
}

TEST(MessageQueue, TranslatedCharactersComeBeforeLaterInput)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    SetFocus(main);
    InjectKey('A', true);
    InjectKey('A', false);
    InjectKey('B', true);
    InjectKey('B', false);
    // Drops the creation and focus messages; the injected keys are still queued and arrive on the
    // pump.
    rec.Log.clear();
    rec.Pump();
    const std::vector<std::pair<HWND, UINT>> expected = {
        {main, WM_KEYDOWN}, {main, WM_CHAR}, {main, WM_KEYUP},
        {main, WM_KEYDOWN}, {main, WM_CHAR}, {main, WM_KEYUP},
    };
    // Each translated WM_CHAR arrives right after its WM_KEYDOWN and before the next input.
    EXPECT_EQ(rec.Seen({WM_KEYDOWN, WM_KEYUP, WM_CHAR}), expected);
    // Without Shift the 'A' key translates to lower case.
    EXPECT_EQ(rec.Of(WM_CHAR)[0].W, static_cast<WPARAM>('a'));
    EXPECT_EQ(rec.Of(WM_CHAR)[1].W, static_cast<WPARAM>('b'));
}

TEST(MessageQueue, InputIsAddressedToTheFocusWhenRetrieved)
{
    WindowRecorder rec;
    const HWND first = rec.Make(0, TRect{});
    const HWND second = rec.Make(0, TRect{});
    SetFocus(first);
    InjectKey('X', true);
    // Focus moves after the key was injected, yet the key goes to the new focus because input is
    // addressed when it is retrieved.
    SetFocus(second);
    rec.Log.clear();
    rec.Pump();
    ASSERT_EQ(rec.Of(WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(rec.Of(WM_KEYDOWN)[0].Window, second);
    // Releases the key so it does not stay down.
    InjectKey('X', false);
    rec.Pump();
}

TEST(WindowProc, SubclassingChainsToThePreviousProcedure)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    // Holds the procedure it replaced and the messages it saw; Proc takes the context pointer that
    // TWndProc carries.
    struct Subclass {
        TWndProc Previous;
        std::vector<UINT> Seen;
        static LRESULT Proc(void* c, HWND h, UINT m, WPARAM w, LPARAM l) noexcept
        {
            auto* self = static_cast<Subclass*>(c);
            self->Seen.push_back(m);
            if (m == WM_USER + 5)
                return 99; // taken, never reaches the original
            // Everything not taken is forwarded to the replaced procedure, so the recorder still
            // logs it.
            return CallWindowProc(self->Previous, h, m, w, l);
        }
    } sub;
    // SetWindowProc answers the procedure it replaces, which Proc later chains to.
    sub.Previous = SetWindowProc(main, TWndProc{&Subclass::Proc, &sub});
    // The original procedure's context is the recorder itself.
    EXPECT_EQ(sub.Previous.Context, &rec);
    rec.Log.clear();
    EXPECT_EQ(SendMessage(main, WM_USER + 5, 0, 0), 99);
    SendMessage(main, WM_USER + 6, 0, 0);
    EXPECT_EQ(sub.Seen, (std::vector<UINT>{WM_USER + 5, WM_USER + 6}));
    // The message the subclass took never reached the recorder; only the forwarded one did.
    ASSERT_EQ(rec.Log.size(), 1u);
    EXPECT_EQ(rec.Log[0].Msg, WM_USER + 6u);
    // Restoring the original removes the subclass.
    SetWindowProc(main, sub.Previous);
    SendMessage(main, WM_USER + 5, 0, 0);
    // After restoring, the subclass sees nothing more while the recorder logs the message.
    EXPECT_EQ(sub.Seen.size(), 2u);
    EXPECT_EQ(rec.Log.size(), 2u);
}

TEST(WindowProc, DefaultHandlingSendsHelpForF1AndPassesItToTheParent)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{0, 0, 100, 100});
    const HWND child = rec.Make(main, TRect{0, 0, 10, 10});
    SetFocus(child);
    // The F1 key goes unhandled, so default handling of the key-down sends WM_HELP to the focused
    // child, and the child's default handling passes it to main.
    InjectKey(VK_F1, true);
    InjectKey(VK_F1, false);
    rec.Log.clear();
    rec.Pump();
    const std::vector<RecordedMessage> help = rec.Of(WM_HELP);
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].Window, child);
    EXPECT_EQ(help[1].Window, main);
    const std::vector<std::pair<HWND, UINT>> order = rec.Seen({WM_KEYDOWN, WM_HELP, WM_KEYUP});
    // Help is sent while the key-down is handled, so it falls between the key-down and the key-up.
    EXPECT_EQ(order.front(), std::make_pair(child, WM_KEYDOWN));
    EXPECT_EQ(order.back(), std::make_pair(child, WM_KEYUP));
}

} // namespace
