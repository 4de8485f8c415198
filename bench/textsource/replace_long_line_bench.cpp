// Replace-all, its Undo and its Redo over one line of a mebibyte holding
// some 350,000 matches, against the same characters cut into lines of 64
// bytes; and the same with a tab before each match, tab characters kept
// (tabs_ figures), where each replacement moves every tab after it. Each side is loaded untimed before each of its rounds, the rounds
// alternate between the sides, with the allocator steady (InSteadyHeap),
// and the figures are medians: a replace-all
// that worked match by match on the whole line would take many times the
// short lines' time.
#include "replace_setup.h"
#include "source_timing.h"

#include "bench/support/limits.h"
#include "bench/support/steady_heap.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int LongLineRounds = 3;
constexpr std::size_t LineBytes = 64;
constexpr std::size_t TextBytes = std::size_t(1) << 20;

struct TSteps {
    double Replace = 0, Undo = 0, Redo = 0;
};

TSteps StepsOn(const std::string& Text, bool KeepTabs, Integer& Replaced)
{
    TCustomMemoSource source(nullptr);
    if (KeepTabs) {
        TStringsOptions options = source.GetOptions();
        options.Include(soUseTabCharacter);
        source.SetOptions(options);
    }
    LoadSource(source, Text);
    SetReplace("ab", "a", false, true);
    TSteps steps;
    auto start = TClock::now();
    source.ReplaceText();
    steps.Replace = MsSince(start);
    Replaced = source.GetReplacedCount();
    start = TClock::now();
    source.Undo();
    steps.Undo = MsSince(start);
    start = TClock::now();
    source.Redo();
    steps.Redo = MsSince(start);
    if (source.CanRedo() || !source.CanUndo())
        std::printf("undo or redo was not one step\n");
    return steps;
}

// The medians of each side's replace, undo and redo, and the count each
// replaced, taken with the allocator steady, so that both sides reuse warm
// memory; empty if the measuring process failed.
std::vector<double> LongAndShortFigures(const std::string& LongLine, const std::string& ShortLines, bool KeepTabs)
{
    return InSteadyHeap([&] {
        Integer replaced[2] = {0, 0};
        StepsOn(LongLine, KeepTabs, replaced[0]);
        StepsOn(ShortLines, KeepTabs, replaced[1]);
        std::vector<double> ms[2][3];
        for (int round = 0; round < LongLineRounds; ++round)
            for (const int side : {0, 1}) {
                const TSteps s = StepsOn(side == 0 ? LongLine : ShortLines, KeepTabs, replaced[side]);
                ms[side][0].push_back(s.Replace);
                ms[side][1].push_back(s.Undo);
                ms[side][2].push_back(s.Redo);
            }
        std::vector<double> figures;
        for (const int side : {0, 1}) {
            for (auto& step : ms[side])
                figures.push_back(Median(step));
            figures.push_back(double(replaced[side]));
        }
        return figures;
    });
}

// Unit's figures, under names that begin with Prefix; with KeepTabs, its
// tab characters are kept, so that each replacement moves the tabs after it.
// False when the figures could not be taken.
bool ReportLongAndShort(benchmark::State& State, const std::string& Unit, bool KeepTabs, const std::string& Prefix)
{
    const std::string longLine = UnitRepeated(Unit, TextBytes, LineBytes, true),
                      shortLines = UnitRepeated(Unit, TextBytes, LineBytes, false);
    const std::vector<double> figures = LongAndShortFigures(longLine, shortLines, KeepTabs);
    if (figures.size() != 8) {
        State.SkipWithError("the measuring process failed");
        return false;
    }
    if (figures[3] != figures[7]) {
        State.SkipWithError("the two sides replaced different counts");
        return false;
    }
    State.counters[Prefix + "replacements"] = figures[3];
    const char* steps[] = {"replace", "undo", "redo"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string step = Prefix + steps[i];
        State.counters[step + "_long_ms"] = figures[i];
        State.counters[step + "_short_ms"] = figures[4 + i];
        ReportRatio(State, "BM_ReplaceAllOverOneLongLine", step + "_long_to_short", figures[i] / figures[4 + i]);
    }
    return true;
}

void BM_ReplaceAllOverOneLongLine(benchmark::State& State)
{
    for (auto _ : State) {
        if (ReportLongAndShort(State, "ab ", false, ""))
            ReportLongAndShort(State, "\tab ", true, "tabs_");
    }
}
BENCHMARK(BM_ReplaceAllOverOneLongLine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
