/*
 * Tests TWindowFilter, which sees a window's messages before that window's procedure and may
 * answer them itself. Each test builds an editor window and a list window with WindowRecorder,
 * which logs every message a procedure receives. KeyTaker is the filter callback: it records each
 * message number it is offered and forwards key-downs to the list. The tests check that a taken
 * message never reaches the editor, that the newest filter runs first, and that a filter can be
 * removed while it runs or go away with its window.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Takes key-down messages for a list window, as an open pick list does
// with its editor's keys; counts what it sees.
struct KeyTaker {
    HWND List = 0;
    std::vector<UINT> Seen;
    bool TakeKeys = true;
    std::unique_ptr<TWindowFilter>* SelfRemoving = nullptr;

    // Returning true means the filter answered the message through Result, and the editor's
    // procedure never runs. Returning false passes the message on. The message is logged before
    // anything else, so Seen counts every offer, including the one during which the filter removes
    // itself.
    static bool Filter(void* Context, HWND, UINT Msg, WPARAM W, LPARAM L, LRESULT& Result) noexcept
    {
        auto* self = static_cast<KeyTaker*>(Context);
        self->Seen.push_back(Msg);
        // Destroys the filter object from inside its own callback. The self-removal test relies on
        // the filter surviving this.
        if (self->SelfRemoving)
            self->SelfRemoving->reset();
        if (Msg != WM_KEYDOWN || !self->TakeKeys)
            return false;
        // Whoever sent the message to the editor receives the list's answer as the result.
        Result = SendMessage(self->List, Msg, W, L);
        return true;
    }
};

struct WindowFilter : testing::Test {
    WindowRecorder Rec;
    HWND Editor = Rec.Make(0, TRect{0, 0, 200, 100});
    HWND List = Rec.Make(0, TRect{0, 100, 200, 200});
    // Members are built in declaration order, so Rec exists before Editor and List make their
    // windows in it, and List is set before Taker copies it.
    KeyTaker Taker{List};

    void SetUp() override
    {
        SetFocus(Editor);
        // Drops the creation and focus messages, so each test sees only what it caused.
        Rec.Log.clear();
    }
    std::vector<HWND> KeyDownsTo() const
    {
        std::vector<HWND> out;
        for (const RecordedMessage& r : Rec.Of(WM_KEYDOWN))
            out.push_back(r.Window);
        return out;
    }
};

TEST_F(WindowFilter, TheFilterSeesTheWindowsMessagesFirstAndMayTakeThem)
{
    {
        const TWindowFilter filter(Editor, &KeyTaker::Filter, &Taker);
        InjectKey(VK_DOWN, true);
        InjectKey(VK_DOWN, false);
        // Dispatching the injected keys is what makes the filter and the window procedures run.
        Rec.Pump();
        // The only key-down logged is the one the filter forwarded to List, so the editor's
        // procedure never saw it.
        EXPECT_EQ(KeyDownsTo(), std::vector<HWND>{List}) << "the key went to the list instead";
        EXPECT_EQ(Rec.Of(WM_KEYUP).size(), 1u) << "what the filter leaves reaches the window";
        EXPECT_EQ(Rec.Of(WM_KEYUP)[0].Window, Editor);
        const std::size_t seen = Taker.Seen.size();
        // The filter is installed on Editor only.
        SendMessage(List, WM_KEYDOWN, VK_UP, 0);
        EXPECT_EQ(Taker.Seen.size(), seen) << "another window's messages pass by";
    }
    Rec.Log.clear();
    InjectKey(VK_DOWN, true);
    Rec.Pump();
    EXPECT_EQ(KeyDownsTo(), std::vector<HWND>{Editor}) << "gone with its scope";
}

TEST_F(WindowFilter, TheNewestFilterGoesFirstAndFiltersComeOffInAnyOrder)
{
    KeyTaker older{List};
    KeyTaker newer{List};
    // The newer filter passes keys on, so the older one behind it still gets each key.
    newer.TakeKeys = false;
    auto first = std::make_unique<TWindowFilter>(Editor, &KeyTaker::Filter, &older);
    auto second = std::make_unique<TWindowFilter>(Editor, &KeyTaker::Filter, &newer);
    SendMessage(Editor, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(newer.Seen.size(), 1u);
    EXPECT_EQ(older.Seen.size(), 1u) << "the newer one let it pass";
    first.reset(); // the older one goes first: the newer stays in place
    SendMessage(Editor, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(newer.Seen.size(), 2u);
    EXPECT_EQ(older.Seen.size(), 1u);
    // The first key went to List through older. The second reached Editor because only newer was
    // left, and it passes keys on.
    EXPECT_EQ(KeyDownsTo(), (std::vector<HWND>{List, Editor}));
}

TEST_F(WindowFilter, AFilterMayRemoveItselfWhileItRunsAndGoesWithItsWindow)
{
    std::unique_ptr<TWindowFilter> filter = std::make_unique<TWindowFilter>(Editor, &KeyTaker::Filter, &Taker);
    Taker.SelfRemoving = &filter;
    SendMessage(Editor, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(filter, nullptr);
    SendMessage(Editor, WM_KEYDOWN, 'B', 0);
    // The second message was not offered, because the filter was gone.
    EXPECT_EQ(Taker.Seen.size(), 1u);

    KeyTaker other{List};
    const HWND doomed = Rec.Make(0, TRect{0, 0, 10, 10});
    // The handle-based install returns a nonzero id when it succeeds.
    const int id = InstallWindowFilter(doomed, &KeyTaker::Filter, &other);
    EXPECT_NE(id, 0);
    DestroyWindow(doomed);
    EXPECT_NE(std::find(other.Seen.begin(), other.Seen.end(), WM_DESTROY), other.Seen.end())
        << "the filter sees its window to the end";
    RemoveWindowFilter(id); // harmless after the window went
    EXPECT_EQ(InstallWindowFilter(0x7FFFFFF, &KeyTaker::Filter, &other), 0) << "no window, no filter";
}

} // namespace
