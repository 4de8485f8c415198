// Opening a pick list of two-column items under a shown editor stand-in,
// against measuring the same texts once with the list's font: at most 3
// times that for 10,000 items (the copy runs with redraw off, so the items
// are measured in one pass), and 20,000 items at most 2.3 times 10,000.
#include "foundation/dc_popup_list_box.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/edit.h"
#include "platform/classes/font.h"
#include "platform/classes/form.h"
#include "platform/classes/string_list.h"

#include "bench/support/limits.h"
#include "bench/support/steady_heap.h"
#include "bench/support/timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Rounds = 9;

struct TShownEditor {
    TShownEditor()
    {
        Form->SetBounds(100, 100, 400, 300);
        Memo->SetBounds(10, 10, 300, 200);
        Memo->SetParent(Form.get());
        Form->Show();
        Memo->SetFocus();
    }
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TEdit* Memo = new TEdit(Form.get());
};

void Chosen(TShownEditor*, TObject*, Integer) {}

std::unique_ptr<TStringList> TwoColumnItems(int Count)
{
    auto items = std::make_unique<TStringList>();
    char text[64];
    for (int i = 0; i < Count; ++i) {
        std::snprintf(text, sizeof text, "signal_%05d : std_logic_vector|~port %d~", i, i % 97);
        items->Add(text);
    }
    return items;
}

// Both sides are timed on the thread's processor time: an opening of two
// milliseconds on a busy machine is often made to wait for several more.

// One opening, timed; closing and freeing the list are not.
double OpenMs(TShownEditor& Editor, TStringList& Items)
{
    const double start = NowMs(TTimeBase::Thread);
    std::unique_ptr<TDCPopupListBox> list(ShowPopupListBox(
        Editor.Memo, &Items, 20, 8, 0, TPopupListCallback::BindFunction<&Chosen>(&Editor), nullptr, {0, 1}, 30));
    const double ms = NowMs(TTimeBase::Thread) - start;
    list->CloseUp(false);
    return ms;
}

// Each column's text once, on a canvas with the list's default font.
double MeasureMs(TStringList& Items)
{
    TBitmap bitmap;
    bitmap.SetSize(8, 8);
    TCanvas* canvas = bitmap.GetCanvas();
    canvas->GetFont()->SetName("MS Sans Serif");
    canvas->GetFont()->SetSize(8);
    const double start = NowMs(TTimeBase::Thread);
    int widest = 0;
    for (int i = 0; i < Items.GetCount(); ++i) {
        const std::string& text = Items.Get(i);
        const std::size_t bar = text.find('|');
        widest = std::max(widest, canvas->TextWidth(text.substr(0, bar)));
        widest = std::max(widest, canvas->TextWidth(text.substr(bar + 1)));
    }
    benchmark::DoNotOptimize(widest);
    return NowMs(TTimeBase::Thread) - start;
}

// The medians of opening the lists of 10,000 and 20,000 items and of
// measuring the first's texts, after an untimed round of each.
std::vector<double> OpenAndMeasureMedians()
{
    TShownEditor editor;
    const auto small = TwoColumnItems(10000), large = TwoColumnItems(20000);
    OpenMs(editor, *small);
    MeasureMs(*small);
    OpenMs(editor, *large);
    std::vector<double> opened, measured, openedLarge;
    for (int i = 0; i < Rounds; ++i) {
        opened.push_back(OpenMs(editor, *small));
        measured.push_back(MeasureMs(*small));
        openedLarge.push_back(OpenMs(editor, *large));
    }
    return {Median(opened), Median(measured), Median(openedLarge)};
}

void BM_OpeningAPickListAgainstMeasuringItsTexts(benchmark::State& State)
{
    for (auto _ : State) {
        // An opening copies the items, a few megabytes of small blocks that
        // the allocator gives back to the system when the list is freed:
        // where the next opening maps them fresh it pays more for the pages
        // than for its work. Measured where freed memory is reused.
        const std::vector<double> ms = InSteadyHeap(OpenAndMeasureMedians);
        if (ms.size() != 3) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        State.counters["open_ms"] = ms[0];
        State.counters["measure_ms"] = ms[1];
        State.counters["open_20k_ms"] = ms[2];
        ReportRatio(State, "BM_OpeningAPickListAgainstMeasuringItsTexts", "open_per_measure", ms[0] / ms[1]);
        ReportRatio(State, "BM_OpeningAPickListAgainstMeasuringItsTexts", "20k_per_10k", ms[2] / ms[0]);
    }
}
BENCHMARK(BM_OpeningAPickListAgainstMeasuringItsTexts)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
