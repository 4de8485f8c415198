// Replace-all, its Undo and its Redo as a user meets them in the editor:
// a shown proportional view with scroll bars, which measures each line and
// keeps the widest, over a document coloured by the shipped VHDL scheme,
// holding one line of a mebibyte with some 350,000 matches, against the
// same characters cut into lines of 64 bytes; and the same with a tab
// before each match, tab characters kept (tabs_ figures). Each step
// includes the view taking the change and painting it. Medians of rounds
// that alternate between the two sides, each loaded untimed before its
// round.
#include "bench/editor/shown_memo.h"
#include "bench/editor/vhdl_corpus.h"
#include "bench/support/limits.h"
#include "bench/textsource/replace_setup.h"

#include "editor/syntax_parser.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int ViewRounds = 3;
constexpr std::size_t ViewLineBytes = 64;

struct TViewSteps {
    double Replace = 0, Undo = 0, Redo = 0;
    Integer Replaced = 0;
};

TViewSteps StepsInView(TShownMemo& Shown, const std::string& Text, bool KeepTabs)
{
    TCustomMemoSource* source = Shown.Source();
    TStringsOptions options = source->GetOptions();
    if (KeepTabs)
        options.Include(soUseTabCharacter);
    else
        options.Exclude(soUseTabCharacter);
    source->SetOptions(options);
    LoadSource(*source, Text);
    source->SetCursorPos(TTextPos{TDisplayColumn(0), 0});
    Shown.FullPaint();
    TShownMemo::Pump();
    SetReplace("ab", "a", false, true);
    TViewSteps steps;
    const auto timed = [&](double& Ms, auto Step) {
        const auto start = TClock::now();
        Step();
        Shown.FullPaint();
        TShownMemo::Pump();
        Ms = MsSince(start);
    };
    timed(steps.Replace, [&] { source->ReplaceText(); });
    steps.Replaced = source->GetReplacedCount();
    timed(steps.Undo, [&] { source->Undo(); });
    timed(steps.Redo, [&] { source->Redo(); });
    return steps;
}

// Unit's figures in Shown, under names that begin with Prefix; with
// KeepTabs, its tab characters are kept. False when the sides disagree.
bool ReportInView(benchmark::State& State, TShownMemo& Shown, const std::string& Unit, bool KeepTabs,
                  const std::string& Prefix)
{
    // A smaller document while the figures are looked at by hand.
    const char* kib = std::getenv("REPLACE_VIEW_KIB");
    const std::size_t bytes = (kib ? std::size_t(std::atol(kib)) : std::size_t(1024)) * 1024;
    const std::string longLine = UnitRepeated(Unit, bytes, ViewLineBytes, true),
                      shortLines = UnitRepeated(Unit, bytes, ViewLineBytes, false);
    std::vector<double> ms[2][3];
    Integer replaced[2] = {0, 0};
    for (int round = 0; round < ViewRounds; ++round)
        for (const int side : {0, 1}) {
            const TViewSteps s = StepsInView(Shown, side == 0 ? longLine : shortLines, KeepTabs);
            ms[side][0].push_back(s.Replace);
            ms[side][1].push_back(s.Undo);
            ms[side][2].push_back(s.Redo);
            replaced[side] = s.Replaced;
        }
    if (replaced[0] != replaced[1]) {
        State.SkipWithError("the two sides replaced different counts");
        return false;
    }
    State.counters[Prefix + "replacements"] = double(replaced[0]);
    const char* steps[] = {"replace", "undo", "redo"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string step = Prefix + steps[i];
        const double longMs = Median(ms[0][i]), shortMs = Median(ms[1][i]);
        State.counters[step + "_long_ms"] = longMs;
        State.counters[step + "_short_ms"] = shortMs;
        ReportRatio(State, "BM_ReplaceAllInAViewOverOneLongLine", step + "_long_to_short", longMs / shortMs);
    }
    return true;
}

void BM_ReplaceAllInAViewOverOneLongLine(benchmark::State& State)
{
    TShownMemo shown(true);
    shown.Memo->SetScrollBars(ssBoth);
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    shown.Source()->SetSyntaxParser(&parser);
    for (auto _ : State)
        if (ReportInView(State, shown, "ab ", false, ""))
            ReportInView(State, shown, "\tab ", true, "tabs_");
}
BENCHMARK(BM_ReplaceAllInAViewOverOneLongLine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
