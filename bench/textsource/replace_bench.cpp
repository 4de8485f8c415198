// Replace-all of a token that occurs about 500,000 times in a million-line
// netlist, against the same on the netlist's first half (the ratio shows the
// run is linear), against loading the netlist in the same run, and its Undo,
// which is one step. Also a search for an absent text through the source
// against memmem over the same bytes.
#include "netlist_corpus.h"

#include "platform/classes/memory_stream.h"
#include "textsource/search_options.h"
#include "textsource/text_source.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using TClock = std::chrono::steady_clock;
constexpr const char* Token = "vss_tap";

double MsSince(TClock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

void Load(TCustomMemoSource& Source, const std::string& Text)
{
    TMemoryStream stream;
    stream.WriteBuffer(Text.data(), Integer(Text.size()));
    stream.SetPosition(0);
    Source.LoadFromStream(&stream);
}

void SetSearch(const std::string& Find, bool ReplaceAll)
{
    TSearchOptions& options = *GlobalSearchOptions();
    options.SetTextToFind(Find);
    options.SetReplaceWith("vdd_tap2");
    options.SetCaseSensitive(true);
    options.SetWholeWordsOnly(false);
    options.SetRegularExpr(false);
    options.SetDirection(sdForward);
    options.SetScope(ssGlobal);
    options.SetOrigin(soEntireScope);
    options.SetPromptOnReplace(false);
    options.SetReplaceAll(ReplaceAll);
}

struct TRun {
    double Load, Replace, Undo;
    Integer Replaced;
};

TRun ReplaceAllIn(const std::string& Text)
{
    TCustomMemoSource source(nullptr);
    TRun run{};
    auto start = TClock::now();
    Load(source, Text);
    run.Load = MsSince(start);
    SetSearch(Token, true);
    start = TClock::now();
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

void BM_ReplaceAllToken(benchmark::State& State)
{
    const std::string full = MakeNetlist(1000001, Token);
    const std::string half = MakeNetlist(500001, Token);
    for (auto _ : State) {
        const TRun whole = ReplaceAllIn(full);
        const TRun first = ReplaceAllIn(half);
        State.counters["load_ms"] = whole.Load;
        State.counters["replace_ms"] = whole.Replace;
        State.counters["undo_ms"] = whole.Undo;
        State.counters["replace_per_load"] = whole.Replace / whole.Load;
        State.counters["undo_per_load"] = whole.Undo / whole.Load;
        State.counters["full_per_half"] = whole.Replace / first.Replace;
        std::printf("%d replacements: load %.0f ms, replace-all %.0f ms (%.2fx load, target 3), undo %.0f ms "
                    "(%.2fx load, target 2); first half %d in %.0f ms, full/half %.2f (target 2.3)\n",
                    whole.Replaced, whole.Load, whole.Replace, whole.Replace / whole.Load, whole.Undo,
                    whole.Undo / whole.Load, first.Replaced, first.Replace, whole.Replace / first.Replace);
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
    Load(source, text);
    TQuiet quiet;
    source.OnSearchException = TSearchExceptionEvent::Bind<&TQuiet::Take>(&quiet);
    for (auto _ : State) {
        for (const bool caseSensitive : {true, false}) {
            SetSearch("net_99999", false);
            GlobalSearchOptions()->SetCaseSensitive(caseSensitive);
            auto start = TClock::now();
            source.FindNext();
            const double search = MsSince(start);
            start = TClock::now();
            benchmark::DoNotOptimize(memmem(text.data(), text.size(), "net_99999", 9));
            const double scan = MsSince(start);
            State.counters[caseSensitive ? "case_x_memmem" : "nocase_x_memmem"] = search / scan;
            std::printf("absent text, %s: %.1f ms, memmem %.1f ms (%.1fx)\n",
                        caseSensitive ? "case-sensitive" : "ignoring case", search, scan, search / scan);
        }
    }
}
BENCHMARK(BM_FindAbsentAgainstMemmem)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
