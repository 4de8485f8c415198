/*
 * Runs the tests' display fixtures. SetUp needs the private X server to be running, connects a
 * second X client (the peer) and starts the presenter on the same server; TearDown stops the
 * presenter before dropping the peer. PumpUntil drives the application's message loop while it
 * polls a condition. Shown uses it to wait for a window on screen, and SentinelAnswered uses it to
 * wait for the loop to catch up. FormOnDisplay adds a form at fixed bounds, made after the base
 * SetUp and destroyed before the base TearDown.
 */
#include "tests/platform/system/x11/display_fixture.h"

#include "platform/classes/application.h"
#include "platform/classes/form.h"
#include "platform/system/clipboard.h"
#include "platform/system/presenter.h"

#include <thread>

bool PumpUntil(const std::function<bool()>& Done, std::chrono::milliseconds Limit)
{
    // The deadline is taken once on the steady clock, so changes to the wall clock cannot stretch
    // or cut it short.
    const auto end = std::chrono::steady_clock::now() + Limit;
    for (;;) {
        // Messages are handled before each check, and Done is asked before the deadline is, so a
        // condition that comes true on the last pass still counts.
        Application->ProcessMessages();
        if (Done())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        // A short sleep keeps an idle wait from spinning the processor.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void DisplayFixture::SetUp()
{
    ASSERT_FALSE(Server.Name().empty()) << "Xvfb did not start (scripts/install-deps.sh installs it)";
    Peer = std::make_unique<TPeer>(Server.Name());
    ASSERT_NE(Peer->Display(), nullptr);
    std::string error;
    ASSERT_TRUE(StartPresenter(Server.Name(), error)) << error;
}

void DisplayFixture::TearDown()
{
    StopPresenter();
    Peer.reset();
}

unsigned long DisplayFixture::Shown(HWND h)
{
    unsigned long x = 0;
    PumpUntil([&] {
        x = GetPresentedWindow(h);
        // The wait needs two things: the presenter must have an X window for h, and the server
        // must report that window viewable.
        return x && Peer->Geometry(x).Viewable;
    });
    return x;
}

bool DisplayFixture::SentinelAnswered()
{
    if (!OpenClipboard(Application->GetHandle()))
        return false;
    EmptyClipboard();
    // The length is sizeof "sentinel", which counts the terminating null, so the clipboard text
    // ends in its null.
    SetClipboardData(CF_TEXT, std::string("sentinel", sizeof "sentinel"));
    CloseClipboard();
    Peer->RequestClipboard("UTF8_STRING");
    std::string data, type;
    const bool answered = PumpUntil([&] { return Peer->TakeClipboardAnswer(data, type); });
    // The clipboard is reset whether or not an answer came, so the sentinel text does not outlive
    // this call.
    ResetClipboard();
    return answered && data == "sentinel";
}

FormOnDisplay::FormOnDisplay(int Left, int Top, int Width, int Height) : Bounds{Left, Top, Width, Height} {}

FormOnDisplay::~FormOnDisplay() = default;

void FormOnDisplay::SetUp()
{
    DisplayFixture::SetUp();
    // An ASSERT failure in the base SetUp only returns from that call, so without this check a
    // form would be made with no display under it.
    if (HasFatalFailure())
        return;
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(Bounds[0], Bounds[1], Bounds[2], Bounds[3]);
}

void FormOnDisplay::TearDown()
{
    // The form goes while the presenter and the peer are still there.
    Form.reset();
    DisplayFixture::TearDown();
}

void FormOnDisplay::ShowForm()
{
    Form->Show();
    X = Shown(Form->GetHandle());
}
