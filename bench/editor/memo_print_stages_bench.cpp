// The steps of a print job on the 1,000,001-line netlist, each against
// loading the netlist, in both modes: copying the text into the print clone
// costs at most 1.5 times loading it, and laying out the pages (the page
// count) at most 2 times; also with poWrapLines, where the layout wraps
// every line. Each round times a load and then a job, and the ratios are
// the medians of each round's own ratios, so that a machine whose load
// changes between rounds slows both sides alike.
#include "bench/editor/shown_memo.h"
#include "bench/textsource/netlist_corpus.h"
#include "tests/support/print_stages.h"

#include "editor/memo_print_job.h"
#include "foundation/memo_print_progress.h"
#include "platform/classes/metafile.h"
#include "platform/classes/printer.h"
#include "platform/system/printers.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_PrintStepsAgainstLoading(benchmark::State& State, bool Proportional, TDCPrintOptions Options)
{
    SetPrinters({TPrinterInfo{"Memory", 600, TSize{4961, 7016}, TPrinterOutput::Recording, ""}});
    Printer()->SetPrinterIndex(-1);
    TShownMemo shown(Proportional);
    shown.Memo->SetPrintOptions(Options);
    const std::string text = MakeNetlist(1000001);
    LoadSource(*shown.Source(), text);
    std::vector<double> loads, copies, layouts, copyRatios, layoutRatios;
    Integer pages = 0;
    for (auto _ : State) {
        // Loading and a job in turns; the first round maps the memory and
        // is not counted.
        for (int round = 0; round < 8; ++round) {
            double load = 0, copy = 0, layout = 0;
            {
                TCustomMemoSource source(nullptr);
                const TClock::time_point start = TClock::now();
                LoadSource(source, text);
                load = MsSince(start);
            }
            TClock::time_point start;
            pages = TPrintStages::Run(*shown.Memo, [&](TPrintStage Stage, TCustomMemoSource&) {
                if (Stage == TPrintStage::AfterCopy)
                    copy = MsSince(start);
                else if (Stage == TPrintStage::AfterLayout)
                    layout = MsSince(start);
                start = TClock::now();
            });
            if (round == 0)
                continue;
            loads.push_back(load);
            copies.push_back(copy);
            layouts.push_back(layout);
            copyRatios.push_back(copy / load);
            layoutRatios.push_back(layout / load);
        }
        State.SetIterationTime((Median(loads) + Median(copies) + Median(layouts)) / 1000);
    }
    ResetPrinters();
    State.counters["load_ms"] = Median(loads);
    State.counters["copy_ms"] = Median(copies);
    State.counters["layout_ms"] = Median(layouts);
    State.counters["pages"] = pages;
    State.counters["copy_to_load"] = Median(copyRatios);
    State.counters["layout_to_load"] = Median(layoutRatios);
    State.SetLabel("bars: copy_to_load <= 1.5, layout_to_load <= 2");
}

} // namespace

BENCHMARK_CAPTURE(BM_PrintStepsAgainstLoading, Monospace, false, TDCPrintOptions{})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintStepsAgainstLoading, Proportional, true, TDCPrintOptions{})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintStepsAgainstLoading, MonospaceWrapped, false, TDCPrintOptions{poWrapLines})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintStepsAgainstLoading, ProportionalWrapped, true, TDCPrintOptions{poWrapLines})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
