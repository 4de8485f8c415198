/*
 * Tests of the message loop against a live X server from DisplayFixture. Waiting for messages
 * should sleep on the display connection until a timer is due or a server event arrives. Monitor
 * geometry should come from the server. A modal dialog shown there should disable its owner and
 * wait for a keystroke. A display that cannot be opened, or is lost, should be handled. Each test
 * drives the platform through Application->ProcessMessages, WaitMessage and PeekMessage, while
 * Peer acts as a second client on the same server. The lost-display test forks a child with its
 * own connection so that the child's exit status can be checked.
 */
#include "tests/platform/system/x11/display_fixture.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/form.h"
#include "platform/classes/timer.h"
#include "platform/system/focus.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/metrics.h"
#include "platform/system/modal.h"
#include "platform/system/presenter.h"
#include "platform/system/timer.h"
#include "platform/system/window.h"

#include <X11/keysym.h>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <memory>

namespace {

// Returns the CPU time this process has used, in seconds, read from the process CPU-time clock.
// For example, 2 s and 500000000 ns give 2.5. Comparing two readings taken around a wait shows
// whether the wait spun.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

using Loop = DisplayFixture;

// A 300 ms timer is the only thing that can end the wait. WaitMessage must block until the timer
// is due, so at least 250 ms of wall time pass (the slack covers timer granularity) while CPU time
// grows by less than 0.1 s.
TEST_F(Loop, WaitingSleepsOnTheDisplayUntilTheNearestTimer)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 100, 80);
    form.Show();
    Shown(form.GetHandle());
    // The messages from showing the form are drained first, so the queue is empty and only the
    // timer ends the wait.
    Application->ProcessMessages();
    ASSERT_NE(SetTimer(form.GetHandle(), 7, 300), 0u);
    const auto start = std::chrono::steady_clock::now();
    const double cpu = CpuSeconds();
    ASSERT_TRUE(WaitMessage());
    const auto waited = std::chrono::steady_clock::now() - start;
    MSG m;
    // The first message after the wait is the timer's, with its id 7 in wParam.
    ASSERT_TRUE(PeekMessage(m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_TIMER);
    EXPECT_EQ(m.wParam, 7u);
    EXPECT_GE(waited, std::chrono::milliseconds(250)) << "the process clock follows real time";
    EXPECT_LT(CpuSeconds() - cpu, 0.1) << "no busy loop while waiting";
    // The timer is removed while the form's handle is still valid.
    KillTimer(form.GetHandle(), 7);
}

TEST_F(Loop, ADisplayEventEndsTheWait)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 100, 80);
    form.Show();
    // The value returned for the form is what Peer uses to address the window on the server.
    const unsigned long x = Shown(form.GetHandle());
    Application->ProcessMessages();
    // No timer runs: only the display can end the wait.
    Peer->AskToClose(x);
    ASSERT_TRUE(WaitMessage());
    MSG m;
    bool closing = false;
    // Other messages may come before the close, so the whole queue is drained and WM_CLOSE is
    // looked for anywhere in it.
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
        closing = closing || m.message == WM_CLOSE;
    EXPECT_TRUE(closing);
}

TEST_F(Loop, MonitorsComeFromTheServer)
{
    // While the presenter runs, there is one monitor, the 1280x1024 screen the server reports, and
    // it is flagged primary.
    const std::vector<HMONITOR> monitors = GetMonitors();
    ASSERT_EQ(monitors.size(), 1u);
    MONITORINFO info;
    ASSERT_TRUE(GetMonitorInfo(monitors[0], info));
    EXPECT_EQ(info.rcMonitor, (TRect{0, 0, 1280, 1024}));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    // After StopPresenter, the same query is expected to report a 1920x1080 monitor.
    StopPresenter();
    ASSERT_TRUE(GetMonitorInfo(GetMonitors()[0], info));
    EXPECT_EQ(info.rcMonitor, (TRect{0, 0, 1920, 1080})) << "without a display the default layout returns";
}

// A dialog on the display: transient for the form behind it, which it
// disables, waiting for the user (here, Esc typed through XTest) rather than
// failing as unanswered.
struct ModalDialog : DisplayFixture {
    // Main is owned by the fixture, so it outlives the dialog's modal loop inside the test.
    std::unique_ptr<TForm> Main;
    // Dialog points at a dialog on the test's stack and is valid only during that test.
    TForm* Dialog = nullptr;
    // Check is created with the dialog as its owner and drives OnCheck while ShowModal runs.
    TTimer* Check = nullptr;
    // MainX is the value the test compares with the dialog's WM_TRANSIENT_FOR property.
    unsigned long MainX = 0;
    bool Transient = false;
    bool OwnerDisabled = false;
    // Ticks counts the calls to OnCheck. Past 100 calls, about 5 s at the 50 ms interval, the
    // dialog is ended with mrAbort.
    int Ticks = 0;

    // Runs from the timer inside ShowModal's loop. It returns early until the dialog's server
    // window is viewable and holds the input focus, so the Escape keystroke goes to the dialog.
    // Then it stops the timer so the checks run only once, records whether the dialog is transient
    // for Main and whether Main is disabled at that moment, and types Escape.
    void OnCheck(TObject*)
    {
        const unsigned long x = GetPresentedWindow(Dialog->GetHandle());
        if (++Ticks > 100) {
            Dialog->SetModalResult(mrAbort); // the test failed; do not hang
            return;
        }
        if (!x || !Peer->Geometry(x).Viewable || Peer->FocusedWindow() != x)
            return;
        Check->SetEnabled(false);
        Transient = Peer->WindowProperty(x, "WM_TRANSIENT_FOR") == MainX;
        OwnerDisabled = !IsWindowEnabled(Main->GetHandle());
        Peer->Stroke(XK_Escape);
    }
};

TEST_F(ModalDialog, WaitsForTheUserAndDisablesTheFormBehind)
{
    Main = std::make_unique<TForm>(nullptr);
    Main->SetBounds(20, 20, 400, 300);
    Main->Show();
    MainX = Shown(Main->GetHandle());
    // Main must be active before the dialog is shown; the test then expects the dialog to be
    // transient for Main.
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == Main->GetHandle(); }));
    TForm dialog(nullptr);
    dialog.SetBounds(80, 80, 200, 120);
    dialog.SetBorderStyle(bsDialog);
    // The button is owned by the dialog. As the cancel button with mrCancel, it is what makes
    // Escape end ShowModal with mrCancel.
    auto* cancel = new TButton(&dialog);
    cancel->SetParent(&dialog);
    cancel->SetBounds(10, 10, 80, 24);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    Dialog = &dialog;
    Check = new TTimer(&dialog);
    Check->SetInterval(50);
    Check->OnTimer = TNotifyEvent::Bind<&ModalDialog::OnCheck>(this);
    // ShowModal returns when Escape lands or when OnCheck gives up after 100 ticks. In the second
    // case the result is mrAbort, and this check fails.
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(Transient);
    EXPECT_TRUE(OwnerDisabled);
    // Once the modal loop ends, Main must be enabled again.
    EXPECT_TRUE(IsWindowEnabled(Main->GetHandle()));
    EXPECT_TRUE(GetUnansweredModals().empty());
}

// This test uses no fixture: the presenter is started with a display name that cannot be opened.
TEST(Headless, AnUnreachableDisplayLeavesEverythingAsItWas)
{
    std::string error;
    // The failed start must give a non-empty error and leave presentation off.
    EXPECT_FALSE(StartPresenter("/nonexistent:99", error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(IsPresenting());
    // Nothing arrives by itself: waiting answers at once (were it to wait,
    // nothing would ever end it).
    EXPECT_FALSE(WaitMessage());
    // With nothing presented, a handle maps to server window 0.
    EXPECT_EQ(GetPresentedWindow(1), 0u);
}

// The child connects to its own Xvfb, shows a form and then loops with no exit of its own. The
// parent stops the server once the child reports that it is ready. The parent then expects the
// child to end normally with PresenterLostExitCode, not by a signal.
TEST(LostDisplay, ClosingTheConnectionEndsTheProgramWithItsStatus)
{
    TXvfb server;
    ASSERT_FALSE(server.Name().empty());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    // Child side. It exits with 2 if the presenter cannot start and with 3 if it cannot report
    // readiness.
    if (child == 0) {
        close(ready[0]);
        std::string error;
        if (!StartPresenter(server.Name(), error))
            _exit(2);
        TForm form(nullptr);
        form.SetBounds(0, 0, 100, 100);
        form.Show();
        Application->ProcessMessages();
        // One byte tells the parent that the form is shown, so the server is stopped only once the
        // connection is in use.
        if (write(ready[1], "y", 1) != 1)
            _exit(3);
        for (MSG m;;) {
            WaitMessage();
            while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
                DispatchMessage(m);
        }
    }
    // The parent closes its write end. If the child dies before writing, read then returns 0 and
    // the assertion fails instead of blocking.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    server.Stop();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A signal death is reported with its number instead of an exit status.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), PresenterLostExitCode);
}

} // namespace
