// The steps of a print job on the 1,000,001-line netlist, each against
// loading the netlist, in both modes: copying the text into the print clone
// costs at most 1.5 times loading it, and laying out the pages (the page
// count) at most 2 times; also with poWrapLines, where the layout wraps
// every line. Each round times a load and then a job, and the ratios are
// the medians of each round's own ratios, so that a machine whose load
// changes between rounds slows both sides alike. Both sides run with the
// allocator steady, so that neither pays for freshly mapped pages.
#include "bench/editor/shown_memo.h"
#include "bench/support/steady_heap.h"
#include "bench/support/limits.h"
#include "bench/textsource/netlist_corpus.h"

#include "editor/memo_print_job.h"
#include "editor/memo_print_room.h"
#include "foundation/memo_print_progress.h"
#include "platform/classes/metafile.h"
#include "platform/classes/printer.h"
#include "platform/system/printers.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Figures of PrintStepFigures, in this order.
enum TPrintFigure { LoadMs, CopyMs, LayoutMs, CopyRatio, LayoutRatio, Pages, PrintFigureCount };

std::vector<double> PrintStepFigures(const std::string& Text, bool Proportional, TDCPrintOptions Options)
{
    SetPrinters({TPrinterInfo{"Memory", 600, TSize{4961, 7016}, TPrinterOutput::Recording, ""}});
    Printer()->SetPrinterIndex(-1);
    TShownMemo shown(Proportional);
    shown.Memo->SetPrintOptions(Options);
    LoadSource(*shown.Source(), Text);
    std::vector<double> loads, copies, layouts, copyRatios, layoutRatios;
    Integer pages = 0;
    // Loading and a job in turns; the first round warms the memory and is
    // not counted.
    for (int round = 0; round < 8; ++round) {
        double load = 0, copy = 0, layout = 0;
        {
            TCustomMemoSource source(nullptr);
            const TClock::time_point start = TClock::now();
            LoadSource(source, Text);
            load = MsSince(start);
        }
        TClock::time_point start;
        TMemoPrintJob job;
        pages = shown.Memo->GetPrintRoom().PrepareJob(job, [&](TPrintStage Stage, TCustomMemoSource&) {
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
    ResetPrinters();
    std::vector<double> figures(PrintFigureCount);
    figures[LoadMs] = Median(loads);
    figures[CopyMs] = Median(copies);
    figures[LayoutMs] = Median(layouts);
    figures[CopyRatio] = Median(copyRatios);
    figures[LayoutRatio] = Median(layoutRatios);
    figures[Pages] = double(pages);
    return figures;
}

// The load and the job's steps alike reuse warm memory: all of it runs in a
// child with the steady allocator.
void BM_PrintStepsAgainstLoading(benchmark::State& State, const char* Mode, bool Proportional,
                                 TDCPrintOptions Options)
{
    const std::string text = MakeNetlist(1000001);
    for (auto _ : State) {
        const std::vector<double> figures =
            InSteadyHeap([&] { return PrintStepFigures(text, Proportional, Options); });
        if (figures.size() != PrintFigureCount) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        State.SetIterationTime((figures[LoadMs] + figures[CopyMs] + figures[LayoutMs]) / 1000);
        State.counters["load_ms"] = figures[LoadMs];
        State.counters["copy_ms"] = figures[CopyMs];
        State.counters["layout_ms"] = figures[LayoutMs];
        State.counters["pages"] = figures[Pages];
        ReportRatio(State, "BM_PrintStepsAgainstLoading", "copy_to_load", figures[CopyRatio]);
        ReportRatio(State, "BM_PrintStepsAgainstLoading", "layout_to_load", figures[LayoutRatio]);
    }
    State.SetLabel(Mode);
}

} // namespace

BENCHMARK_CAPTURE(BM_PrintStepsAgainstLoading, Monospace, "monospace", false, TDCPrintOptions{})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintStepsAgainstLoading, Proportional, "proportional", true, TDCPrintOptions{})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintStepsAgainstLoading, MonospaceWrapped, "monospace wrapped", false, TDCPrintOptions{poWrapLines})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintStepsAgainstLoading, ProportionalWrapped, "proportional wrapped", true, TDCPrintOptions{poWrapLines})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
