/*
 * Tests ProcessMessagesWithin. It serves only the posted messages and painting for one form and
 * the windows inside it, while the rest of the queue waits. ProcessMessages afterwards delivers
 * the held messages in order. A handle whose form has been destroyed ends the pump at once.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/edit.h"
#include "platform/system/keyboard.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/paint.h"
#include "platform/system/virtual_keys.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An editor form and a progress form with a Cancel button, as a print job
// has them: the job serves only the progress form between pages.
struct ProcessWithin : testing::Test {
    std::unique_ptr<TForm> Editor = std::make_unique<TForm>(nullptr);
    std::unique_ptr<TForm> Progress = std::make_unique<TForm>(nullptr);
    TEdit* Edit = new TEdit(Editor.get());
    TButton* Cancel = new TButton(Progress.get());
    int ChildKeys = 0;

    void CountKey(TObject*, Word&, TShiftState) { ++ChildKeys; }

    // Queued only: the driver's typing would pump them at once.
    static void QueueTyping(const char* Keys)
    {
        for (const char* k = Keys; *k; ++k) {
            // Each lower-case letter becomes the virtual key of its capital, and a press and a
            // release are queued; only the letters a to z map this way.
            InjectKey(static_cast<UINT>(*k - 'a' + 'A'), true);
            InjectKey(static_cast<UINT>(*k - 'a' + 'A'), false);
        }
    }


    void SetUp() override
    {
        Editor->SetBounds(10, 10, 300, 200);
        Edit->SetBounds(10, 10, 200, 21);
        Edit->SetParent(Editor.get());
        Progress->SetBounds(400, 10, 200, 120);
        Cancel->SetBounds(60, 50, 80, 25);
        Cancel->SetCancel(true);
        Cancel->SetModalResult(mrCancel);
        Cancel->SetParent(Progress.get());
        Cancel->OnKeyDown = TKeyEvent::Bind<&ProcessWithin::CountKey>(this);
        Editor->Show();
        Progress->Show();
        UiDriver::Pump();
        Edit->SetFocus();
        UiDriver::Pump();
    }
};

TEST_F(ProcessWithin, OnlyTheFormsOwnMessagesAreHandledAndTheRestWaitsInOrder)
{
    QueueTyping("ab");
    // Posted after the typing, yet the edit ends with "zab", because posted messages come before
    // input.
    PostMessage(Edit->GetHandle(), WM_CHAR, 'z', 0);
    PostMessage(Cancel->GetHandle(), WM_KEYDOWN, VK_SPACE, 0); // a child of the form
    Progress->Invalidate();

    Application->ProcessMessagesWithin(Progress->GetHandle());
    EXPECT_EQ(ChildKeys, 1) << "a message for a window inside the form was served";
    TRect update;
    // No update region is left, so Progress was painted inside the pump.
    EXPECT_FALSE(GetUpdateRect(Progress->GetHandle(), update)) << "the form was painted";
    EXPECT_EQ(Edit->GetText(), "") << "typing waits";
    EXPECT_TRUE(HasPendingMessages());

    Application->ProcessMessages();
    EXPECT_EQ(Edit->GetText(), "zab") << "everything arrives afterwards, posted before input as always";
}

TEST_F(ProcessWithin, AWindowThatIsGoneEndsThePump)
{
    QueueTyping("x");
    const HWND h = Progress->GetHandle();
    // Destroying the form leaves h naming no window.
    Progress.reset();
    Application->ProcessMessagesWithin(h);
    EXPECT_EQ(Edit->GetText(), "") << "nothing else was served";
    MSG msg;
    // The typing is still queued, but nothing is found for window 0.
    EXPECT_FALSE(PeekMessageWithin(msg, 0, PM_NOREMOVE)) << "no window, no messages";
    UiDriver::Pump();
    EXPECT_EQ(Edit->GetText(), "x");
}

} // namespace
