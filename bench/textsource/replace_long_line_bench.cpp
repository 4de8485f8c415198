// Replace-all, its Undo and its Redo over one line of a mebibyte holding
// some 350,000 matches, against the same characters cut into lines of 64
// bytes, for each way of searching and replacing a user meets: a plain
// search; a tab before each match, tab characters kept (tabs_ figures),
// where each replacement moves every tab after it; whole words only;
// backward; a regular expression; colours stored as document data; the
// selection as the scope; and the document's only line replaced with
// nothing. Each side is loaded untimed before each of its rounds, the
// rounds alternate between the sides, with the allocator steady
// (InSteadyHeap), and the figures are medians: a replace-all that worked
// match by match on the whole line would take many times the short lines'
// time.
#include "replace_setup.h"
#include "source_timing.h"

#include "bench/support/limits.h"
#include "bench/support/steady_heap.h"
#include "foundation/simple_parser.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int LongLineRounds = 3;
constexpr std::size_t LineBytes = 64;
constexpr std::size_t TextBytes = std::size_t(1) << 20;

// Colours kept as document data, as a rich-text document keeps them: the
// parser leaves each line's stored colours as they are.
class TKeptColors final : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    bool StoresAttributes() const override { return true; }
    Integer ParseLine(std::string_view, Integer StartState, std::string&) override { return StartState; }
};

// One way of replacing: the unit repeated, the text searched for and its
// replacement, and the options; figures named with Prefix.
struct TLongLineCase {
    const char* Prefix;
    std::string Unit, Find, With;
    bool KeepTabs = false, WholeWords = false, Backward = false, RegularExpr = false, InSelection = false,
         StoredColors = false;
};

struct TSteps {
    double Replace = 0, Undo = 0, Redo = 0;
};

TSteps StepsOn(const std::string& Text, const TLongLineCase& Case, Integer& Replaced)
{
    TCustomMemoSource source(nullptr);
    TKeptColors colors(nullptr);
    if (Case.KeepTabs) {
        TStringsOptions options = source.GetOptions();
        options.Include(soUseTabCharacter);
        source.SetOptions(options);
    }
    if (Case.StoredColors)
        source.SetSyntaxParser(&colors);
    LoadSource(source, Text);
    SetReplace(Case.Find, Case.With, false, true);
    TSearchOptions& search = *GlobalSearchOptions();
    search.SetWholeWordsOnly(Case.WholeWords);
    search.SetRegularExpr(Case.RegularExpr);
    search.SetDirection(Case.Backward ? sdBackward : sdForward);
    if (Case.InSelection) {
        source.SelectAll();
        search.SetScope(ssSelectedText);
    }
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
    source.SetSyntaxParser(nullptr);
    return steps;
}

// The medians of each side's replace, undo and redo, and the count each
// replaced, taken with the allocator steady, so that both sides reuse warm
// memory; empty if the measuring process failed.
std::vector<double> LongAndShortFigures(const std::string& LongLine, const std::string& ShortLines,
                                        const TLongLineCase& Case)
{
    return InSteadyHeap([&] {
        Integer replaced[2] = {0, 0};
        StepsOn(LongLine, Case, replaced[0]);
        StepsOn(ShortLines, Case, replaced[1]);
        std::vector<double> ms[2][3];
        for (int round = 0; round < LongLineRounds; ++round)
            for (const int side : {0, 1}) {
                const TSteps s = StepsOn(side == 0 ? LongLine : ShortLines, Case, replaced[side]);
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

// The case's figures, under names that begin with its prefix. False when
// the figures could not be taken.
bool ReportLongAndShort(benchmark::State& State, const TLongLineCase& Case)
{
    const std::string longLine = UnitRepeated(Case.Unit, TextBytes, LineBytes, true),
                      shortLines = UnitRepeated(Case.Unit, TextBytes, LineBytes, false);
    const std::vector<double> figures = LongAndShortFigures(longLine, shortLines, Case);
    if (figures.size() != 8) {
        State.SkipWithError("the measuring process failed");
        return false;
    }
    if (figures[3] != figures[7]) {
        State.SkipWithError("the two sides replaced different counts");
        return false;
    }
    const std::string prefix = Case.Prefix;
    State.counters[prefix + "replacements"] = figures[3];
    const char* steps[] = {"replace", "undo", "redo"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string step = prefix + steps[i];
        State.counters[step + "_long_ms"] = figures[i];
        State.counters[step + "_short_ms"] = figures[4 + i];
        ReportRatio(State, "BM_ReplaceAllOverOneLongLine", step + "_long_to_short", figures[i] / figures[4 + i]);
    }
    return true;
}

void BM_ReplaceAllOverOneLongLine(benchmark::State& State)
{
    // The long side is a document of one line: replaced with nothing, the
    // line keeps the semicolons.
    const TLongLineCase cases[] = {
        {"", "ab ", "ab", "a"},
        {"tabs_", "\tab ", "ab", "a", true},
        {"words_", "ab ", "ab", "a", false, true},
        {"backward_", "ab ", "ab", "a", false, false, true},
        {"regex_", "ab ", "a[b]", "a", false, false, false, true},
        {"colors_", "ab ", "ab", "a", false, false, false, false, false, true},
        {"selection_", "ab ", "ab", "a", false, false, false, false, true},
        {"nothing_", "ab; ", "ab", ""},
    };
    for (auto _ : State) {
        for (const TLongLineCase& c : cases)
            if (!ReportLongAndShort(State, c))
                break;
    }
}
BENCHMARK(BM_ReplaceAllOverOneLongLine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
