// Every match of a search found one after another, as a replace-all or a
// run of Search Again finds them, in one line of a mebibyte against the
// same characters cut into lines of 64 bytes: whole words without case
// ("words_", "ab " repeated), with tab characters kept whole words and
// backward ("tabs_words_", "tabs_backward_", "ab<TAB>" repeated), a mask
// over the line with tabs ("tabs_mask_") and the selection as the scope
// ("selection_", the whole text selected). A look that folded, expanded or
// copied the whole line would take time that grows with the line's length
// squared; each side's figure is the median of its rounds, the rounds
// alternating between the sides.
#include "replace_setup.h"
#include "source_timing.h"

#include "bench/support/limits.h"
#include "textsource/find_in_lines.h"
#include "textsource/source_search_lines.h"
#include "textsource/source_strings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int SearchRounds = 3;
constexpr std::size_t SearchLineBytes = 64;
constexpr std::size_t SearchTextBytes = std::size_t(1) << 20;

struct TSearchCase {
    const char* Prefix;
    const char* Unit;
    const char* Find;
    bool WholeWords, Backward, Mask, InSelection;
};

// The matches found in Source with the case's options, each search going
// on from the last match, through one prepared search.
Integer FindEveryMatch(TCustomMemoSource& Source, const TSearchCase& Case)
{
    TSearchOptions options;
    options.SetTextToFind(Case.Find);
    options.SetCaseSensitive(false);
    options.SetWholeWordsOnly(Case.WholeWords);
    options.SetRegularExpr(Case.Mask);
    options.SetDirection(Case.Backward ? sdBackward : sdForward);
    options.SetOrigin(soEntireScope);
    options.SetFirstSearch(true);
    const TSysCharSet delimiters(" \t;,.");
    std::unique_ptr<TPreparedLineSearch> prepared;
    const TSourceSearchLines text(Source);
    const TSelectionSearchLines selection(*Source.GetSelectionStrings());
    const TSearchLines& lines = Case.InSelection ? static_cast<const TSearchLines&>(selection) : text;
    TSearchPos pos;
    Integer length = 0, found = 0;
    while (FindInLines(lines, options, pos, delimiters, length, &prepared)) {
        ++found;
        pos.X += Case.Backward ? -1 : length;
    }
    return found;
}

void PrepareSource(TCustomMemoSource& Source, const std::string& Text, const TSearchCase& Case)
{
    TStringsOptions options = Source.GetOptions();
    options.Include(soUseTabCharacter);
    Source.SetOptions(options);
    LoadSource(Source, Text);
    if (Case.InSelection) {
        const Integer last = Source.GetLineCount() - 1;
        Source.SetSelection(stStream, {TDisplayColumn(0), 0},
                            {TDisplayColumn(Integer(Source.GetDisplayText(last).size())), last});
    }
}

void ReportSearchCase(benchmark::State& State, const TSearchCase& Case)
{
    const std::string texts[2] = {UnitRepeated(Case.Unit, SearchTextBytes, SearchLineBytes, true),
                                  UnitRepeated(Case.Unit, SearchTextBytes, SearchLineBytes, false)};
    TCustomMemoSource longSource(nullptr), shortSource(nullptr);
    TCustomMemoSource* sources[2] = {&longSource, &shortSource};
    Integer found[2] = {0, 0};
    std::vector<TTimedRun> runs;
    for (const int side : {0, 1}) {
        PrepareSource(*sources[side], texts[side], Case);
        runs.push_back({[] {}, [&, side] { found[side] = FindEveryMatch(*sources[side], Case); }});
    }
    const std::vector<double> ms = AlternatingMedians(runs, SearchRounds);
    if (found[0] != found[1] || found[0] == 0) {
        State.SkipWithError("the two sides found different counts");
        return;
    }
    const std::string prefix = Case.Prefix;
    State.counters[prefix + "matches"] = double(found[0]);
    State.counters[prefix + "long_ms"] = ms[0];
    State.counters[prefix + "short_ms"] = ms[1];
    ReportRatio(State, "BM_SearchStepsOverOneLongLine", prefix + "long_to_short", ms[0] / ms[1]);
}

void BM_SearchStepsOverOneLongLine(benchmark::State& State)
{
    const TSearchCase cases[] = {
        {"words_", "ab ", "ab", true, false, false, false},
        {"tabs_words_", "ab\t", "ab", true, false, false, false},
        {"tabs_backward_", "ab\t", "ab", false, true, false, false},
        {"tabs_mask_", "ab\t", "a[b]", false, false, true, false},
        {"selection_", "ab ", "ab", false, false, false, true},
    };
    for (auto _ : State)
        for (const TSearchCase& c : cases)
            ReportSearchCase(State, c);
}
BENCHMARK(BM_SearchStepsOverOneLongLine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
