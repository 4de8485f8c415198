// Replace-all of a token that occurs about 500,000 times in a million-line
// netlist, against the same on the netlist's first half in the same round
// (the ratio shows the run is linear), against loading the netlist in the same run, and its Undo,
// which is one step. Each run is preceded by a timed load of the netlist
// into a source of its own, and the ratios to loading are the medians of
// each run's own ratios, so that a machine whose load changes between the
// runs slows both sides alike; all of it with the allocator steady, so
// that the load and the steps alike reuse warm memory. The same again after
// the heap has been used as a long session uses it (UseTheHeap), where an
// allocation per replaced line would cost far more than in a fresh heap.
// Also a search for an absent text through the source against memmem over
// the same bytes, and the first search in a freshly loaded document, after
// the heap has been used, against memmem.
#include "netlist_corpus.h"
#include "replace_setup.h"
#include "source_timing.h"

#include "textsource/search_options.h"

#include "bench/support/limits.h"
#include "bench/support/steady_heap.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* Token = "vss_tap";
constexpr int MeasuredRuns = 5;

struct TRun {
    double Load, Replace, Undo;
    Integer Replaced;
};

TRun ReplaceAllIn(const std::string& Text)
{
    TCustomMemoSource source(nullptr);
    TRun run{};
    {
        TCustomMemoSource loaded(nullptr);
        const auto start = TClock::now();
        LoadSource(loaded, Text);
        run.Load = MsSince(start);
    }
    LoadSource(source, Text);
    SetReplace(Token, "vdd_tap2", true, true);
    auto start = TClock::now();
    source.ReplaceText();
    run.Replace = MsSince(start);
    run.Replaced = source.GetReplacedCount();
    start = TClock::now();
    source.Undo();
    run.Undo = MsSince(start);
    if (source.CanUndo() || source.GetModified())
        std::printf("undo was not one step\n");
    return run;
}

// The medians of several rounds after an untimed one, which maps the memory
// the rounds then reuse: otherwise whichever run comes first pays for fresh
// pages, and the full-to-half ratio measures the order of the runs. Each
// round runs the full netlist and then its first half, so that the
// full-to-half ratio, like the ratios to a load, is a median of ratios
// taken moments apart, which a change in the machine's load between rounds
// does not swing.
struct TMedians {
    TRun Full, Half;
    double ReplacePerLoad, UndoPerLoad, FullPerHalf;
};

TMedians MedianRounds(const std::string& Full, const std::string& Half)
{
    ReplaceAllIn(Full);
    ReplaceAllIn(Half);
    std::vector<double> load, replace, undo, halfReplace, replacePerLoad, undoPerLoad, fullPerHalf;
    TRun full{}, half{};
    for (int i = 0; i < MeasuredRuns; ++i) {
        full = ReplaceAllIn(Full);
        half = ReplaceAllIn(Half);
        load.push_back(full.Load);
        replace.push_back(full.Replace);
        undo.push_back(full.Undo);
        halfReplace.push_back(half.Replace);
        replacePerLoad.push_back(full.Replace / full.Load);
        undoPerLoad.push_back(full.Undo / full.Load);
        fullPerHalf.push_back(full.Replace / half.Replace);
    }
    return {{Median(load), Median(replace), Median(undo), full.Replaced},
            {0, Median(halfReplace), 0, half.Replaced},
            Median(replacePerLoad),
            Median(undoPerLoad),
            Median(fullPerHalf)};
}

// Uses the heap as a long session does before the figures are taken: the
// document loaded, replaced in, undone, typed into and freed, and then many
// small blocks of assorted sizes allocated and most of them freed, so that
// the free lists hold scattered blocks of every size among those that
// stay. Answers the blocks that stay, to be kept while the figures are
// taken.
std::vector<std::unique_ptr<char[]>> UseTheHeap(const std::string& Text)
{
    {
        TCustomMemoSource source(nullptr);
        LoadSource(source, Text);
        SetReplace(Token, "vdd_tap2", true, true);
        source.ReplaceText();
        source.Undo();
        for (int i = 0; i < 1000; ++i)
            KeystrokeMs(source);
    }
    std::vector<std::unique_ptr<char[]>> blocks(2000000);
    std::uint32_t seed = 12345;
    for (auto& block : blocks) {
        seed = seed * 1664525u + 1013904223u;
        block = std::make_unique<char[]>(24 + (seed >> 8) % 256);
    }
    // Every fourth stays; the others go in a shuffled order, so that the
    // free lists do not hand blocks out in the order of their addresses.
    std::vector<std::unique_ptr<char[]>> kept;
    for (std::size_t i = 0; i < blocks.size(); i += 4)
        kept.push_back(std::move(blocks[i]));
    for (std::size_t i = blocks.size(); i > 1; --i) {
        seed = seed * 1664525u + 1013904223u;
        std::swap(blocks[i - 1], blocks[(seed >> 4) % i]);
    }
    blocks.clear();
    return kept;
}

// The figures of MedianRounds in the steady heap, after UseTheHeap when
// Used; empty if the measuring process failed.
std::vector<double> ReplaceFigures(const std::string& Full, const std::string& Half, bool Used)
{
    return InSteadyHeap([&] {
        std::vector<std::unique_ptr<char[]>> kept;
        if (Used)
            kept = UseTheHeap(Full);
        const TMedians m = MedianRounds(Full, Half);
        return std::vector<double>{m.Full.Load,      m.Full.Replace,    m.Full.Undo,
                                   m.ReplacePerLoad, m.UndoPerLoad,     double(m.Full.Replaced),
                                   m.Half.Replace,   double(m.Half.Replaced), m.FullPerHalf};
    });
}

void BM_ReplaceAllToken(benchmark::State& State)
{
    const std::string full = MakeNetlist(1000001, Token);
    const std::string half = MakeNetlist(500001, Token);
    for (auto _ : State) {
        for (const bool used : {false, true}) {
            const std::vector<double> figures = ReplaceFigures(full, half, used);
            if (figures.size() != 9) {
                State.SkipWithError("the measuring process failed");
                return;
            }
            const double load = figures[0], replace = figures[1], undo = figures[2], replacePerLoad = figures[3],
                         undoPerLoad = figures[4], halfReplace = figures[6], fullPerHalf = figures[8];
            const std::string kind = used ? "used_" : "";
            State.counters[kind + "load_ms"] = load;
            State.counters[kind + "replace_ms"] = replace;
            State.counters[kind + "undo_ms"] = undo;
            State.counters[kind + "replacements"] = figures[5];
            State.counters[kind + "half_replacements"] = figures[7];
            State.counters[kind + "half_replace_ms"] = halfReplace;
            ReportRatio(State, "BM_ReplaceAllToken", kind + "replace_to_load", replacePerLoad);
            ReportRatio(State, "BM_ReplaceAllToken", kind + "undo_per_load", undoPerLoad);
            ReportRatio(State, "BM_ReplaceAllToken", kind + "doubling", fullPerHalf);
        }
    }
}
BENCHMARK(BM_ReplaceAllToken)->Iterations(1)->Unit(benchmark::kMillisecond);

// Takes the not-found message, so that no message box waits.
struct TQuiet {
    void Take(TObject*, const Exception&, bool& Handled) { Handled = true; }
};

void BM_FindAbsentAgainstMemmem(benchmark::State& State)
{
    const std::string text = MakeNetlist(1000001);
    TCustomMemoSource source(nullptr);
    LoadSource(source, text);
    TQuiet quiet;
    source.OnSearchException = TSearchExceptionEvent::Bind<&TQuiet::Take>(&quiet);
    for (auto _ : State) {
        for (const bool caseSensitive : {true, false}) {
            SetReplace("net_99999", "vdd_tap2", true, false);
            GlobalSearchOptions()->SetCaseSensitive(caseSensitive);
            // Find Next is pressed again and again: the figure is a search
            // after the first, which alone learns which lines hold no tab.
            const auto m = AlternatingMedians(
                MeasuredRuns, [&] { source.FindNext(); },
                [&] { benchmark::DoNotOptimize(memmem(text.data(), text.size(), "net_99999", 9)); });
            const std::string kind = caseSensitive ? "case" : "nocase";
            State.counters[kind + "_ms"] = m.Measured;
            State.counters[kind + "_memmem_ms"] = m.Reference;
            ReportRatio(State, "BM_FindAbsentAgainstMemmem", kind + "_x_memmem", m.Ratio());
        }
        // The first search in a freshly loaded document, the heap used as
        // a long session uses it, in a process of its own.
        const std::vector<double> first = InChildProcess(
            [&] {
                const std::vector<std::unique_ptr<char[]>> kept = UseTheHeap(text);
                std::vector<double> figures;
                for (const bool caseSensitive : {true, false}) {
                    const auto firstSearch = [&] {
                        auto fresh = std::make_unique<TCustomMemoSource>(nullptr);
                        LoadSource(*fresh, text);
                        fresh->OnSearchException = TSearchExceptionEvent::Bind<&TQuiet::Take>(&quiet);
                        SetReplace("net_99999", "vdd_tap2", true, false);
                        GlobalSearchOptions()->SetCaseSensitive(caseSensitive);
                        const auto start = TClock::now();
                        fresh->FindNext();
                        return MsSince(start);
                    };
                    const auto scan = [&] {
                        const auto start = TClock::now();
                        benchmark::DoNotOptimize(memmem(text.data(), text.size(), "net_99999", 9));
                        return MsSince(start);
                    };
                    const std::vector<double> m = MediansInTurn(MeasuredRuns, firstSearch, scan);
                    figures.push_back(m[0]);
                    figures.push_back(m[1]);
                }
                return figures;
            },
            false);
        if (first.size() != 4) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        State.counters["first_case_ms"] = first[0];
        State.counters["first_nocase_ms"] = first[2];
        ReportRatio(State, "BM_FindAbsentAgainstMemmem", "first_case_x_memmem", first[0] / first[1]);
        ReportRatio(State, "BM_FindAbsentAgainstMemmem", "first_nocase_x_memmem", first[2] / first[3]);
    }
}
BENCHMARK(BM_FindAbsentAgainstMemmem)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
