// The mouse, the clipboard and printing on the 1,000,001-line netlist:
// - a selection step (one tick of the selection timer, with its paint) at
//   line 900,000 costs at most 1.5 times one at line 10, in both modes;
// - dropping a 100,000-line block by mouse (press, step, release, and the
//   paint that follows) costs at most 1.2 times the source's
//   MoveBlockToCursor of the same block;
// - Ctrl+A Ctrl+C of the netlist, and a paste of it into an empty control,
//   each cost at most 2 times loading it, both sides measured with the
//   allocator steady, so that neither pays for freshly mapped pages;
// - printing the first 12,000 lines on the recording printer costs at most
//   2.3 times printing the first 6,000 (no page walks back from the start);
// - a job cancelled before its first page (the clone, the copy of the text
//   and the page layout of the whole netlist) is printed against loading
//   it; the two bars are 1.5 for the copy and 2 for the layout.
#include "bench/editor/shown_memo.h"
#include "bench/support/limits.h"
#include "bench/support/steady_heap.h"
#include "bench/textsource/netlist_corpus.h"

#include "foundation/memo_print_progress.h"
#include "platform/classes/printer.h"
#include "platform/system/printers.h"
#include "textsource/source_strings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

TTextPos At(Integer Column, Integer Line) { return TTextPos{TDisplayColumn(Column), Line}; }

void BM_SelectionStepFarDown(benchmark::State& State, bool Proportional)
{
    TShownMemo shown(Proportional);
    LoadSource(*shown.Source(), MakeNetlist(1000001));
    bool pressed = false;
    // The press on the view's sixth row, the mouse two rows further down.
    const auto pressAt = [&](Integer Line) {
        return [&, Line] {
            if (pressed)
                shown.Button(shown.RowPoint(7), false);
            shown.Memo->SetTopLine(Line - 5);
            shown.Memo->Update();
            shown.Button(shown.RowPoint(5), true);
            pressed = true;
            shown.PutMouse(shown.RowPoint(7));
        };
    };
    const auto step = [&] {
        shown.Memo->MouseSelectStep();
        shown.Memo->Update();
    };
    double nearMs = 0, farMs = 0;
    for (auto _ : State) {
        const std::vector<double> ms = AlternatingMedians({{pressAt(10), step}, {pressAt(900000), step}}, 15);
        nearMs = ms[0], farMs = ms[1];
        State.SetIterationTime((nearMs + farMs) / 1000);
    }
    shown.Button(shown.RowPoint(7), false);
    State.counters["line10_ms"] = nearMs;
    ReportRatio(State, "BM_SelectionStepFarDown", "far_to_near", farMs / nearMs);
}

void BM_DropABlockByMouse(benchmark::State& State)
{
    TShownMemo shown(false);
    TCustomMemoSource* source = shown.Source();
    LoadSource(*source, MakeNetlist(1000001));
    // Lines 100,000 to 199,999 selected; the view shows the block's last ten
    // lines and the lines after it.
    const auto select = [&] {
        if (source->CanUndo())
            source->Undo();
        source->SetSelection(stStream, At(0, 100000), At(0, 200000));
        shown.Memo->SetTopLine(199990);
        shown.Memo->Update();
    };
    const auto byMouse = [&] {
        shown.Button(shown.RowPoint(5), true);
        shown.PutMouse(shown.RowPoint(20));
        shown.Memo->MouseSelectStep();
        shown.Button(shown.RowPoint(20), false);
    };
    const auto bySource = [&] {
        TStringsOptions options = source->GetOptions();
        source->SetOptions(options + TStringsOptions{soPersistentBlocks});
        source->SetCursorPos(At(0, 200010));
        source->SetOptions(options);
    };
    const auto prepareSource = [&] {
        select();
        bySource();
    };
    double mouseMs = 0, sourceMs = 0;
    for (auto _ : State) {
        const std::vector<double> ms = AlternatingMedians(
            {{select, byMouse}, {prepareSource, [&] { source->MoveBlockToCursor(); }}}, 9);
        mouseMs = ms[0], sourceMs = ms[1];
        State.SetIterationTime((mouseMs + sourceMs) / 1000);
    }
    State.counters["source_move_ms"] = sourceMs;
    ReportRatio(State, "BM_DropABlockByMouse", "mouse_to_source", mouseMs / sourceMs);
}

// Loading, Ctrl+A Ctrl+C and a paste into an empty control in turns, after
// one untimed round; the median milliseconds of each.
std::vector<double> LoadCopyAndPasteMedians(const std::string& Text)
{
    TShownMemo shown(false);
    LoadSource(*shown.Source(), Text);
    TDCMemo* empty = NewObject<TDCMemo>(shown.Form.get());
    empty->SetParent(shown.Form.get());
    empty->SetBounds(0, 0, 100, 100);
    std::unique_ptr<TCustomMemoSource> loaded;
    const std::vector<TTimedRun> runs{
        {[&] { loaded = std::make_unique<TCustomMemoSource>(nullptr); }, [&] { LoadSource(*loaded, Text); }},
        {[&] { shown.Source()->SetSelectionType(stNone); },
         [&] {
             shown.Source()->SelectAll();
             shown.Memo->CopyToClipboard();
         }},
        {[&] { empty->GetLines()->Clear(); }, [&] { empty->PasteFromClipboard(); }}};
    AlternatingMedians(runs, 1);
    return AlternatingMedians(runs, 7);
}

// The load and the clipboard commands alike reuse warm memory: all of it
// runs in a child with the steady allocator.
void BM_CopyAllAndPasteAgainstLoading(benchmark::State& State)
{
    const std::string text = MakeNetlist(1000001);
    for (auto _ : State) {
        const std::vector<double> ms = InSteadyHeap([&] { return LoadCopyAndPasteMedians(text); });
        if (ms.size() != 3) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        const double load = ms[0], copyMs = ms[1], pasteMs = ms[2];
        State.SetIterationTime((load + copyMs + pasteMs) / 1000);
        State.counters["load_ms"] = load;
        State.counters["copy_ms"] = copyMs;
        State.counters["paste_ms"] = pasteMs;
        ReportRatio(State, "BM_CopyAllAndPasteAgainstLoading", "copy_to_load", copyMs / load);
        ReportRatio(State, "BM_CopyAllAndPasteAgainstLoading", "paste_to_load", pasteMs / load);
    }
}

void BM_PrintingTwiceTheLines(benchmark::State& State, bool Proportional)
{
    SetPrinters({TPrinterInfo{"Memory", 600, TSize{4961, 7016}, TPrinterOutput::Recording, ""}});
    Printer()->SetPrinterIndex(-1);
    TShownMemo shown(Proportional);
    shown.Memo->SetPrintOptions(TDCPrintOptions{});
    const std::string lines6 = MakeNetlist(6000), lines12 = MakeNetlist(12000);
    const auto load = [&](const std::string& Text) {
        return [&] {
            ClearPrintJobs();
            LoadSource(*shown.Source(), Text);
        };
    };
    const auto print = [&] { shown.Memo->Print(); };
    double ms6 = 0, ms12 = 0;
    for (auto _ : State) {
        const std::vector<double> ms = AlternatingMedians({{load(lines6), print}, {load(lines12), print}}, 5);
        ms6 = ms[0], ms12 = ms[1];
        State.SetIterationTime((ms6 + ms12) / 1000);
    }
    ClearPrintJobs();
    ResetPrinters();
    State.counters["lines6000_ms"] = ms6;
    ReportRatio(State, "BM_PrintingTwiceTheLines", "twice_to_once", ms12 / ms6);
}

// Cancels the progress form as it is made, so the job stops before its
// first page.
struct TCancelAtOnce {
    void Created(TObject*, TCustomForm* Dialog) { Dialog->SetModalResult(mrCancel); }
};

void BM_CancelledJobAgainstLoading(benchmark::State& State, bool Proportional)
{
    // The progress form's resource, as a library's start-up list registers it.
    static const bool registered = (RegisterMemoPrintProgressForm(), true);
    (void)registered;
    SetPrinters({TPrinterInfo{"Memory", 600, TSize{4961, 7016}, TPrinterOutput::Recording, ""}});
    Printer()->SetPrinterIndex(-1);
    TShownMemo shown(Proportional);
    const std::string text = MakeNetlist(1000001);
    LoadSource(*shown.Source(), text);
    TCancelAtOnce cancel;
    shown.Memo->OnCreateDialog = TCreateDialogEvent::Bind<&TCancelAtOnce::Created>(&cancel);
    shown.Memo->SetPrintOptions(TDCPrintOptions{poShowProgress});
    double load = 0, job = 0;
    for (auto _ : State) {
        load = ReferenceLoadMs(text);
        job = AlternatingMedians({{nullptr, [&] { shown.Memo->Print(); }}}, 3)[0];
        State.SetIterationTime((load + job) / 1000);
    }
    if (!GetPrintJobs().empty())
        State.SkipWithError("the cancelled job printed");
    ResetPrinters();
    State.counters["load_ms"] = load;
    ReportRatio(State, "BM_CancelledJobAgainstLoading", "clone_copy_layout_to_load", job / load);
}

} // namespace

BENCHMARK_CAPTURE(BM_SelectionStepFarDown, Monospace, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_SelectionStepFarDown, Proportional, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_DropABlockByMouse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CopyAllAndPasteAgainstLoading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintingTwiceTheLines, Monospace, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintingTwiceTheLines, Proportional, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_CancelledJobAgainstLoading, Monospace, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_CancelledJobAgainstLoading, Proportional, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
