// PageDown through the proportional 1,000,001-line netlist: one press with
// its paint costs at most 1.3 times one full paint, wherever the view
// stands (near the start, in the middle, near the end).
#include "bench/editor/shown_memo.h"
#include "bench/support/limits.h"
#include "bench/textsource/netlist_corpus.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_PageDownAgainstAFullPaint(benchmark::State& State)
{
    TShownMemo shown(true);
    LoadSource(*shown.Source(), MakeNetlist(1000001));
    const Integer tops[] = {1000, 500000, 990000};
    double worst = 0, full = 0;
    for (auto _ : State) {
        double total = 0;
        for (const Integer top : tops) {
            shown.Memo->SetTopLine(top);
            shown.Source()->SetCursorPos(TTextPos{TDisplayColumn(0), top + 2});
            shown.Memo->Update();
            bool down = true;
            const std::vector<TTimedRun> runs{
                {nullptr, [&] { shown.FullPaint(); }},
                {nullptr,
                 [&] {
                     // Down and up in turn, so the view stays where it is.
                     down ? shown.Memo->PageDown() : shown.Memo->PageUp();
                     down = !down;
                     shown.Memo->Update();
                 }},
            };
            // The first rounds at a place measure its rows for the first time.
            AlternatingMedians(runs, 4);
            const std::vector<double> ms = AlternatingMedians(runs, 21);
            State.counters["page_ms_at_" + std::to_string(top)] = ms[1];
            worst = std::max(worst, ms[1] / ms[0]);
            full = ms[0];
            total += ms[0] + ms[1];
        }
        State.SetIterationTime(total / 1000);
    }
    State.counters["full_paint_ms"] = full;
    ReportRatio(State, "BM_PageDownAgainstAFullPaint", "worst_page_to_full", worst);
}

} // namespace

BENCHMARK(BM_PageDownAgainstAFullPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
