// Scrolling the editor control over the 1,000,001-line netlist in a
// 1,000 x 1,000 client: a page scroll with its paint costs at most 1.2
// times one full paint, a one-row scroll (the pixels move, one row's band
// is painted) at most twice a plain move of the view's pixels and one
// row's share of a full paint, and in proportional mode a wheel notch
// with the cursor 500,000 lines above the view at most 1.5 times one with
// the cursor in view.
#include "bench/editor/shown_memo.h"
#include "bench/support/limits.h"
#include "bench/textsource/netlist_corpus.h"

#include "editor/dc_memo.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The shown control holding the netlist, its view at the middle line.
struct TShownNetlist : TShownMemo {
    explicit TShownNetlist(bool Proportional) : TShownMemo(Proportional)
    {
        LoadSource(*Source(), MakeNetlist(1000001));
        Memo->SetTopLine(500000);
        Memo->Update();
    }
};

// The pixels of a view of Memo's size moved up by one of its rows, row by
// row, as a one-row scroll moves the window's. With one row's share of a
// full paint, it is the scroll's own work done plainly, each part held to
// work of its kind: against the full paint alone, the figure would follow
// the processor, since one whose caches hold the whole window moves pixels
// and paints text at rates of its own.
TTimedRun PlainRowMove(TCustomDCMemo& Memo)
{
    const auto width = std::size_t(Memo.GetClientWidth());
    const auto height = std::size_t(Memo.GetClientHeight());
    const auto row = std::size_t(Memo.GetLineHeight());
    return {nullptr, [=, pixels = std::vector<std::uint32_t>(width * height, 0xFFFFFF)]() mutable {
                for (std::size_t y = 0; y + row < height; ++y)
                    std::memmove(&pixels[y * width], &pixels[(y + row) * width], width * sizeof(std::uint32_t));
                benchmark::DoNotOptimize(pixels.data());
            }};
}

void BM_PageAndRowScrolls(benchmark::State& State, bool Proportional)
{
    TShownNetlist n(Proportional);
    double full = 0, page = 0, row = 0, move = 0;
    bool down = true;
    for (auto _ : State) {
        const std::vector<double> ms = AlternatingMedians({
            {nullptr, [&] { n.FullPaint(); }},
            {nullptr,
             [&] {
                 // Down and up in turn, so the view stays where it is.
                 down ? n.Memo->ScrollPageDown() : n.Memo->ScrollPageUp();
                 down = !down;
                 n.Memo->Update();
             }},
            {nullptr, [&] { n.Memo->ScrollLineDown(); }},
            PlainRowMove(*n.Memo),
        }, 9, TTimeBase::Thread);
        full = ms[0], page = ms[1], row = ms[2], move = ms[3];
        State.SetIterationTime((full + page + row) / 1000);
    }
    const double band = full / double(n.Memo->GetClientHeight() / n.Memo->GetLineHeight());
    State.counters["full_paint_ms"] = full;
    State.counters["row_ms"] = row;
    State.counters["plain_move_ms"] = move;
    State.counters["band_share_ms"] = band;
    State.counters["row_to_full"] = row / full;
    ReportRatio(State, "BM_PageAndRowScrolls", "page_to_full", page / full);
    ReportRatio(State, "BM_PageAndRowScrolls", "row_to_move_and_band", row / (move + band));
}

void BM_WheelWithTheCursorFarAbove(benchmark::State& State)
{
    TShownNetlist n(true);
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
        const std::vector<double> ms = AlternatingMedians({
            {[&] { source->SetCursorPos(TTextPos{TDisplayColumn(0), n.Memo->GetTopLine() + 5}); }, notch},
            {[&] {
                 // The view jumps to the cursor and is put back without it.
                 source->SetCursorPos(TTextPos{TDisplayColumn(0), 5});
                 n.Memo->SetTopLine(500000);
                 n.Memo->Update();
             },
             notch},
        }, 9);
        near = ms[0], far = ms[1];
        State.SetIterationTime((near + far) / 1000);
    }
    State.counters["near_ms"] = near;
    ReportRatio(State, "BM_WheelWithTheCursorFarAbove", "far_to_near", far / near);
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
