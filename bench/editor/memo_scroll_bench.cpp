// Scrolling the editor control over the 1,000,001-line netlist in a
// 1,000 x 1,000 client: a page scroll with its paint costs at most 1.2
// times one full paint, a one-row scroll (the pixels move, one row's band
// is painted) at most 0.3 times, and in proportional mode a wheel notch
// with the cursor 500,000 lines above the view at most 1.5 times one with
// the cursor in view.
#include "bench/textsource/netlist_corpus.h"
#include "bench/textsource/source_timing.h"

#include "editor/dc_memo.h"
#include "editor/editor_startup.h"
#include "editor/memo_env_options.h"
#include "platform/classes/form.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct TShownNetlist {
    explicit TShownNetlist(bool Proportional)
    {
        InitEditorUnit();
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(0, 0, 1100, 1100);
        Memo = NewObject<TDCMemo>(Form.get());
        Memo->SetParent(Form.get());
        Memo->SetBorderStyle(bsNone);
        Memo->SetBounds(0, 0, 1000, 1000);
        Memo->SetUseMonoFont(!Proportional);
        LoadSource(*Memo->GetTextSource(), MakeNetlist(1000001));
        Form->Show();
        Memo->SetTopLine(500000);
        Memo->Update();
    }
    ~TShownNetlist()
    {
        Form.reset();
        FreeGlobalOptions();
        DoneEditorUnit();
    }
    void FullPaint()
    {
        Memo->Invalidate();
        Memo->Update();
    }
    // Each run timed once per round after its untimed preparation, the
    // rounds alternating between the runs; the medians.
    struct TRun {
        std::function<void()> Prepare;
        std::function<void()> Timed;
    };
    static std::vector<double> AlternatingMedians(const std::vector<TRun>& Runs, int Rounds = 9)
    {
        std::vector<std::vector<double>> ms(Runs.size());
        for (int round = 0; round < Rounds; ++round)
            for (std::size_t r = 0; r < Runs.size(); ++r) {
                if (Runs[r].Prepare)
                    Runs[r].Prepare();
                const auto start = TClock::now();
                Runs[r].Timed();
                ms[r].push_back(MsSince(start));
            }
        std::vector<double> medians;
        for (auto& m : ms)
            medians.push_back(Median(std::move(m)));
        return medians;
    }

    std::unique_ptr<TForm> Form;
    TDCMemo* Memo = nullptr;
};

void BM_PageAndRowScrolls(benchmark::State& State, bool Proportional)
{
    TShownNetlist n(Proportional);
    double full = 0, page = 0, row = 0;
    bool down = true;
    for (auto _ : State) {
        const std::vector<double> ms = TShownNetlist::AlternatingMedians({
            {nullptr, [&] { n.FullPaint(); }},
            {nullptr,
             [&] {
                 // Down and up in turn, so the view stays where it is.
                 down ? n.Memo->ScrollPageDown() : n.Memo->ScrollPageUp();
                 down = !down;
                 n.Memo->Update();
             }},
            {nullptr, [&] { n.Memo->ScrollLineDown(); }},
        });
        full = ms[0], page = ms[1], row = ms[2];
        State.SetIterationTime((full + page + row) / 1000);
    }
    State.counters["full_paint_ms"] = full;
    State.counters["page_to_full"] = page / full;
    State.counters["row_to_full"] = row / full;
}

void BM_WheelWithTheCursorFarAbove(benchmark::State& State)
{
    TShownNetlist n(true);
    n.Memo->SetFocus();
    TCustomMemoSource* source = n.Memo->GetTextSource();
    double near = 0, far = 0;
    bool down = true;
    // A notch down and the next one up, so the view stays where it is.
    const auto notch = [&] {
        n.Memo->WheelScroll(down ? -120 : 120);
        down = !down;
        n.Memo->Update();
    };
    for (auto _ : State) {
        const std::vector<double> ms = TShownNetlist::AlternatingMedians({
            {[&] { source->SetCursorPos(TTextPos{TDisplayColumn(0), n.Memo->GetTopLine() + 5}); }, notch},
            {[&] {
                 // The view jumps to the cursor and is put back without it.
                 source->SetCursorPos(TTextPos{TDisplayColumn(0), 5});
                 n.Memo->SetTopLine(500000);
                 n.Memo->Update();
             },
             notch},
        });
        near = ms[0], far = ms[1];
        State.SetIterationTime((near + far) / 1000);
    }
    State.counters["near_ms"] = near;
    State.counters["far_to_near"] = far / near;
}

} // namespace

BENCHMARK_CAPTURE(BM_PageAndRowScrolls, Monospace, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PageAndRowScrolls, Proportional, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_WheelWithTheCursorFarAbove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
