// Key to pixels in the stand-in host's window on a private Xvfb: from an
// XTest key press until the editor's changed row is on the X server, typed
// at the end of the 1,000,001-line netlist and of a 100-line one, both open
// in Brisand at once and typed in turn, a block of keys at a time.
#include "hostapp/client_exports.h"
#include "hostapp/editor_window.h"
#include "hostapp/standin_client.h"
#include "hostapp/window_session.h"
#include "platform/classes/application.h"
#include "platform/system/focus.h"
#include "platform/system/presenter.h"
#include "tests/platform/system/x11/x_peer.h"
#include "tests/platform/system/x11/xvfb.h"
#include "bench/textsource/netlist_corpus.h"
#include "bench/support/limits.h"
#include "bench/support/timing.h"

#include <X11/keysym.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

namespace fs = std::filesystem;

bool PumpUntil(const std::function<bool()>& Done, double LimitMs)
{
    const auto start = TClock::now();
    while (!Done()) {
        if (MsSince(start) > LimitMs)
            return false;
        Application->ProcessMessages();
    }
    return true;
}

// One file in its own host window, with the caret at its end.
struct TTypedWindow {
    std::unique_ptr<TWindowSession> Session;
    unsigned long X = 0;
    int Width = 0;
    int Height = 0;
    int RowTop = 0; // the caret row's band, found by a first key
    int RowHeight = 0;
    std::vector<double> Latency;
};

class TKeyRig {
public:
    TKeyRig()
    {
        setenv("HOSTAPP_PROGRAM_DIR", PROJECT_DATA_FOLDER, 1);
        if (Server.Name().empty() || !StartPresenter(Server.Name(), Error)) {
            Error = "no display: " + Error;
            return;
        }
        Peer = std::make_unique<TPeer>(Server.Name());
        Host = static_cast<TStandInClient*>(Client.Get());
        SetExportedClient(Host);
        Host->SetKindModule("NSX", "Brisand");
        Host->LoadPlugin(BRISAND_LIBRARY);
        Folder = fs::temp_directory_path() / ("key-to-pixels-" + std::to_string(getpid()));
        fs::create_directories(Folder);
    }
    ~TKeyRig()
    {
        Windows.clear();
        if (Host)
            Host->UnloadPlugins();
        SetExportedClient(nullptr);
        StopPresenter();
        Peer.reset();
        fs::remove_all(Folder);
    }
    const std::string& GetError() const { return Error; }

    TTypedWindow* Open(const std::string& Name, std::size_t Lines)
    {
        const fs::path file = Folder / Name;
        std::ofstream(file, std::ios::binary) << MakeNetlist(Lines);
        auto window = std::make_unique<TTypedWindow>();
        window->Session = std::make_unique<TWindowSession>(*Host, file.string());
        if (!window->Session->Open(Error))
            return nullptr;
        // Side by side: the server keeps no pixels of a covered window.
        window->Session->GetForm().SetBounds(static_cast<int>(Windows.size()) * 640, 0, 620, 600);
        const HWND form = window->Session->GetForm().GetHandle();
        PumpUntil([&] { return (window->X = GetPresentedWindow(form)) && Peer->Geometry(window->X).Viewable; }, 5000);
        const TPeer::TGeometry area = Peer->Geometry(window->X);
        window->Width = area.Width;
        window->Height = area.Height;
        Windows.push_back(std::move(window));
        TTypedWindow* typed = Windows.back().get();
        Activate(*typed);
        Chord(XK_Control_L, XK_End);
        return typed;
    }

    // Each block starts on a fresh line at the end (so that no line grows
    // past the window's width), found by one untimed key.
    bool TypeBlock(TTypedWindow& W, int Keys)
    {
        Activate(W);
        Peer->Stroke(XK_Return);
        const std::vector<std::uint32_t> before = Settled(W);
        Peer->Stroke(XK_m);
        std::vector<std::uint32_t> after;
        if (!PumpUntil([&] { return (after = Peer->Pixels(W.X, W.Width, W.Height)) != before; }, 2000))
            return false;
        // The first run of changed rows is the text's; the status bar below
        // changes too.
        const auto changed = [&](int Y) {
            return !std::equal(before.begin() + std::ptrdiff_t(Y) * W.Width,
                               before.begin() + std::ptrdiff_t(Y + 1) * W.Width,
                               after.begin() + std::ptrdiff_t(Y) * W.Width);
        };
        int first = 0;
        while (first < W.Height && !changed(first))
            ++first;
        int last = first;
        while (last + 1 < W.Height && changed(last + 1))
            ++last;
        W.RowTop = first;
        W.RowHeight = last - first + 1;
        for (int i = 0; i < Keys; ++i) {
            Settled(W);
            const std::vector<std::uint32_t> row = Peer->Pixels(W.X, 0, W.RowTop, W.Width, W.RowHeight);
            const auto start = TClock::now();
            Peer->Stroke(i % 2 ? XK_n : XK_m);
            if (!PumpUntil([&] { return Peer->Pixels(W.X, 0, W.RowTop, W.Width, W.RowHeight) != row; }, 2000))
                return false;
            W.Latency.push_back(MsSince(start));
        }
        return true;
    }

private:
    void Chord(std::uint32_t Modifier, std::uint32_t Keysym)
    {
        Peer->Key(Modifier, true);
        Peer->Stroke(Keysym);
        Peer->Key(Modifier, false);
    }
    void Activate(TTypedWindow& W)
    {
        SetActiveWindow(W.Session->GetForm().GetHandle());
        SetFocus(EditorControlOf(*W.Session->GetDocument()));
        PumpUntil([&] { return Peer->FocusedWindow() == W.X; }, 2000);
    }
    // The window once the loop has nothing more to show.
    std::vector<std::uint32_t> Settled(TTypedWindow& W)
    {
        std::vector<std::uint32_t> pixels = Peer->Pixels(W.X, W.Width, W.Height);
        for (int i = 0; i < 50; ++i) {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::vector<std::uint32_t> now = Peer->Pixels(W.X, W.Width, W.Height);
            if (now == pixels)
                break;
            pixels = std::move(now);
        }
        return pixels;
    }

    TXvfb Server;
    std::unique_ptr<TPeer> Peer;
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TStandInClient* Host = nullptr;
    fs::path Folder;
    std::vector<std::unique_ptr<TTypedWindow>> Windows;
    std::string Error;
};

void BM_KeyToPixelsAtTheEndOfTheNetlist(benchmark::State& State)
{
    TKeyRig rig;
    TTypedWindow* small = rig.GetError().empty() ? rig.Open("small.nsx", 100) : nullptr;
    TTypedWindow* large = small ? rig.Open("large.nsx", 1'000'001) : nullptr;
    if (!large) {
        State.SkipWithError(rig.GetError().c_str());
        return;
    }
    for (auto _ : State) {
        for (int block = 0; block < 20; ++block)
            if (!rig.TypeBlock(*large, 50) || !rig.TypeBlock(*small, 50)) {
                State.SkipWithError("a key did not reach the screen within 2 s");
                return;
            }
    }
    const double largeMs = Median(large->Latency), smallMs = Median(small->Latency);
    State.counters["netlist_median_ms"] = largeMs;
    State.counters["small_median_ms"] = smallMs;
    State.counters["keys_each"] = double(large->Latency.size());
    ReportRatio(State, "BM_KeyToPixelsAtTheEndOfTheNetlist", "netlist_to_small", largeMs / smallMs);
}
BENCHMARK(BM_KeyToPixelsAtTheEndOfTheNetlist)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
