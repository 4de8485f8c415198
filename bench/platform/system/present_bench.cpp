// The presenter on a private Xvfb: what presenting a change costs against a
// plain copy of the same pixels, how long a key takes to reach the screen,
// and what an idle window with a blinking caret costs.
#include "platform/classes/application.h"
#include "platform/classes/edit.h"
#include "platform/classes/form.h"
#include "platform/system/caret.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/message_queue.h"
#include "platform/system/presenter.h"
#include "platform/system/timer.h"
#include "platform/system/window_dc.h"
#include "tests/platform/system/x11/x_peer.h"
#include "tests/platform/system/x11/xvfb.h"

#include "bench/support/limits.h"
#include "bench/support/timing.h"

#include <X11/keysym.h>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

// Returns the CPU time the whole process has used, in seconds. The idle benchmark divides it by
// wall time, so 0.05 s of CPU over 10 s gives a share of 0.005, reported as 0.5 percent.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A shown form on a private server, with a second client to watch it.
struct TScreenRig {
    // Declared first, so it is constructed before the constructor body reads its name. It is
    // destroyed after the destructor body has released the form and the peer.
    TXvfb Server;
    std::unique_ptr<TPeer> Peer;
    std::unique_ptr<TForm> Form;
    // The server's window for Form. It stays 0 when no display starts or the window never becomes
    // viewable, and each benchmark checks this before it runs.
    unsigned long X = 0;
    std::string Error;

    TScreenRig(int Width, int Height)
    {
        // An empty server name or a failed presenter leaves Peer, Form and X unset. Error then
        // carries the reason after "no display: ".
        if (Server.Name().empty() || !StartPresenter(Server.Name(), Error)) {
            Error = "no display: " + Error;
            return;
        }
        Peer = std::make_unique<TPeer>(Server.Name());
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(0, 0, Width, Height);
        Form->Show();
        // Polls at most 1000 times, sleeping 2 ms each time, until the form has a presented window
        // that the peer sees as viewable. All pixels read later come from that window.
        for (int i = 0; i < 1000 && !(X && Peer->Geometry(X).Viewable); ++i) {
            Application->ProcessMessages();
            X = GetPresentedWindow(Form->GetHandle());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Application->ProcessMessages();
    }

    ~TScreenRig()
    {
        // The form is released while the presenter still runs. The peer's connection is closed
        // only after the presenter has stopped.
        Form.reset();
        StopPresenter();
        Peer.reset();
    }

    // An edit along the top of the form, with the focus.
    TEdit* FocusedEdit()
    {
        // The form is both owner and parent. The band is 24 pixels high, matching the 400 by 24
        // strip that BM_KeyToPixelsInAnEdit compares.
        auto* edit = new TEdit(Form.get());
        edit->SetParent(Form.get());
        edit->SetBounds(0, 0, Form->GetWidth(), 24);
        edit->SetFocus();
        return edit;
    }

    void Fill(const TRect& R, COLORREF Colour)
    {
        // Paints straight into the window's DC. The benchmarks then pump messages so that the
        // presenter sends the change.
        const HDC dc = GetWindowDC(Form->GetHandle());
        const HBRUSH b = CreateSolidBrush(Colour);
        FillRect(dc, R, b);
        DeleteObject(b);
        ReleaseDC(Form->GetHandle(), dc);
    }
};

void BM_PresentOneRowChange(benchmark::State& State)
{
    TScreenRig rig(1000, 1000);
    if (!rig.X) {
        State.SkipWithError(rig.Error.c_str());
        return;
    }
    for (auto _ : State) {
        // The counters start from zero, so BytesPut covers exactly the 100 changes below.
        ResetPresenterStats();
        for (int i = 0; i < 100; ++i) {
            // A one-pixel row across the form, alternating red and blue so that each fill differs
            // from the one before.
            rig.Fill(TRect{0, 500, 1000, 501}, i % 2 ? RGB(255, 0, 0) : RGB(0, 0, 255));
            Application->ProcessMessages();
        }
    }
    // Bytes per change divided by one row's 1000 pixels of 4 bytes. For example, 400,000 bytes
    // over 100 changes is 4,000 bytes per change, which is 1 row.
    const double rows = static_cast<double>(GetPresenterStats().BytesPut) / 100 / (1000 * 4);
    ReportRatio(State, "BM_PresentOneRowChange", "rows_put_per_change", rows);
}
BENCHMARK(BM_PresentOneRowChange)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PresentFullDamageAgainstPutImage(benchmark::State& State)
{
    TScreenRig rig(1000, 1000);
    if (!rig.X) {
        State.SkipWithError(rig.Error.c_str());
        return;
    }
    // The peer's own window of the same size receives the plain copy, so both sides write 1000 by
    // 1000 pixels to the same server.
    const unsigned long plainWindow = rig.Peer->OwnWindow(1000, 1000);
    std::vector<std::uint32_t> pixels(1000 * 1000);
    std::vector<double> present, plain;
    for (auto _ : State) {
        // Each round times the pump that presents a full-form fill, then one put of an equal
        // buffer.
        for (int i = 0; i < 21; ++i) {
            rig.Fill(TRect{0, 0, 1000, 1000}, i % 2 ? RGB(200, 10, 10) : RGB(10, 10, 200));
            auto start = TClock::now();
            Application->ProcessMessages();
            present.push_back(MsSince(start));
            // The same colours as the fill, channel by channel: RGB(200,10,10) becomes 0xC80A0A.
            std::fill(pixels.begin(), pixels.end(), i % 2 ? 0xC80A0Au : 0x0A0AC8u);
            start = TClock::now();
            rig.Peer->PutPixels(plainWindow, pixels, 1000, 1000);
            plain.push_back(MsSince(start));
        }
    }
    const double ratio = Median(present) / Median(plain);
    State.counters["present_ms"] = Median(present);
    State.counters["putimage_ms"] = Median(plain);
    ReportRatio(State, "BM_PresentFullDamageAgainstPutImage", "present_x_putimage", ratio);
}
BENCHMARK(BM_PresentFullDamageAgainstPutImage)->Iterations(1)->Unit(benchmark::kMillisecond);

// A key typed through XTest until its character's pixels are on the server.
void BM_KeyToPixelsInAnEdit(benchmark::State& State)
{
    TScreenRig rig(400, 60);
    if (!rig.X) {
        State.SkipWithError(rig.Error.c_str());
        return;
    }
    TEdit* edit = rig.FocusedEdit();
    // Handles the messages left by creating and focusing the edit before the first timed key.
    for (int i = 0; i < 200; ++i)
        Application->ProcessMessages();
    std::vector<double> latency;
    for (auto _ : State) {
        for (int i = 0; i < 200; ++i) {
            // Clearing the text every 40 keys keeps it short.
            if (i % 40 == 0)
                edit->SetText("");
            Application->ProcessMessages();
            // Only the edit's 24-row band is compared. Any pixel that differs there counts as the
            // key shown.
            const std::vector<std::uint32_t> before = rig.Peer->Pixels(rig.X, 400, 24);
            const auto start = TClock::now();
            rig.Peer->Stroke(XK_m);
            // Waits at most 1 s. A key that never shows is recorded at about 1000 ms rather than
            // ending the run.
            while (rig.Peer->Pixels(rig.X, 400, 24) == before && MsSince(start) < 1000)
                Application->ProcessMessages();
            latency.push_back(MsSince(start));
        }
    }
    State.counters["median_ms"] = Median(latency);
}
BENCHMARK(BM_KeyToPixelsInAnEdit)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten seconds of an idle window whose edit shows a blinking caret.
void BM_IdleWithABlinkingCaret(benchmark::State& State)
{
    TScreenRig rig(400, 60);
    if (!rig.X) {
        State.SkipWithError(rig.Error.c_str());
        return;
    }
    TEdit* edit = rig.FocusedEdit();
    // The caret an editor shows; the edit itself has none.
    CreateCaret(edit->GetHandle(), 0, 2, 16);
    SetCaretPos(4, 4);
    ShowCaret(edit->GetHandle());
    Application->ProcessMessages();
    double share = 0;
    std::uint64_t puts = 0;
    for (auto _ : State) {
        ResetPresenterStats();
        const auto start = TClock::now();
        const double cpu = CpuSeconds();
        // Only the caret changes; the timer ends the wait at the end.
        SetTimer(rig.Form->GetHandle(), 1, 10'100);
        while (MsSince(start) < 10'000) {
            WaitMessage();
            Application->ProcessMessages();
        }
        // Process CPU seconds over elapsed wall seconds. For example, 0.1 s of CPU over 10.0 s
        // gives 0.01.
        share = (CpuSeconds() - cpu) / (MsSince(start) / 1000);
        // Counts the presenter's puts during the idle loop, where only the caret changes.
        puts = GetPresenterStats().Puts;
    }
    State.counters["cpu_percent"] = share * 100;
    State.counters["caret_puts"] = static_cast<double>(puts);
}
BENCHMARK(BM_IdleWithABlinkingCaret)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
