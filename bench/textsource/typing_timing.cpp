#include "typing_timing.h"

#include "bench/support/limits.h"

#include <algorithm>

namespace {

// The colours a paint of a window of rows ending at the cursor line reads.
constexpr Integer WindowRows = 40;

void ReadWindowColours(TCustomMemoSource& Source)
{
    static std::string colors;
    const Integer last = Source.GetCursor().Line;
    for (Integer line = std::max(0, last - WindowRows + 1); line <= last; ++line) {
        Source.GetDisplayAttributes(line, colors);
        benchmark::DoNotOptimize(colors.data());
    }
}

} // namespace

void TypeKeys(TCustomMemoSource& Source, int Count, Integer Width, bool Paint)
{
    for (int i = 0; i < Count; ++i) {
        TMemoUpdate update(Source, 5);
        Source.InsertText("x");
        Source.MoveCursor(0, 1);
        update.Close();
        if (Paint)
            ReadWindowColours(Source);
        if (Source.GetCursor().Column.Value > Width) {
            Source.BreakLine();
            Source.CursorDown();
            Source.LineStart();
        }
    }
}

std::vector<double> WarmedMedians(const std::vector<TTimedRun>& Runs, int Rounds)
{
    AlternatingMedians(Runs, 1);
    return AlternatingMedians(Runs, Rounds);
}

void OpenLine(TCustomMemoSource& Source, Integer Length)
{
    Source.DocumentEnd();
    Source.BreakLine();
    Source.CursorDown();
    Source.LineStart();
    if (Length > 0)
        Source.InsertText(std::string(std::size_t(Length), 'y'));
    Source.SetCursorPos({TDisplayColumn(Length), Source.GetLineCount() - 1});
}

// In alternating runs on the parsed text: beside the bars, the 1,000 keys at
// the end of each line again with the colours of a window of rows read after
// each key, as painting does (the long line is then parsed once per key).
void TypeIntoOneLine(benchmark::State& State, const char* Benchmark, const std::string& Text,
                     TSimpleParser& Parser)
{
    constexpr int Runs = 5;
    for (auto _ : State) {
        TCustomMemoSource source(nullptr);
        source.SetSyntaxParser(&Parser);
        LoadSource(source, Text);
        source.ParseRange(0, MaxInt, true);
        // A line of Length characters opened untimed, then Keys typed at its end.
        const auto typed = [&](Integer Length, int Keys, Integer Width, bool Paint) {
            return TTimedRun{[&source, Length] { OpenLine(source, Length); },
                             [&source, Keys, Width, Paint] { TypeKeys(source, Keys, Width, Paint); }};
        };
        // Each pair alternates by itself: a run right after 10,000 keys
        // pays for what those left in the caches, whatever line it types
        // into, and would charge one side of the next pair alone.
        const std::vector<double> lines =
            WarmedMedians({typed(0, 10000, 70, false), typed(0, 10000, MaxInt, false)}, Runs);
        // A tenth of a millisecond each: more rounds, so that the median
        // stands above a busy machine's noise.
        const std::vector<double> ends =
            WarmedMedians({typed(100000, 1000, MaxInt, false), typed(70, 1000, MaxInt, false)}, 3 * Runs);
        const std::vector<double> painted =
            WarmedMedians({typed(100000, 1000, MaxInt, true), typed(70, 1000, MaxInt, true)}, Runs);
        const double short70 = lines[0], one = lines[1], atLong = ends[0], atShort = ends[1], paintLong = painted[0],
                     paintShort = painted[1];
        const double oneRatio = one / short70;
        const double longRatio = atLong / atShort;
        const double paintRatio = paintLong / paintShort;
        State.counters["one_line_ms"] = one;
        State.counters["lines_of_70_ms"] = short70;
        State.counters["at_100k_ms"] = atLong;
        State.counters["at_70_ms"] = atShort;
        State.counters["painted_at_100k_ms"] = paintLong;
        State.counters["painted_at_70_ms"] = paintShort;
        State.counters["painted_rows"] = double(WindowRows);
        ReportRatio(State, Benchmark, "one_line_per_lines_of_70", oneRatio);
        ReportRatio(State, Benchmark, "at_100k_per_at_70", longRatio);
        ReportRatio(State, Benchmark, "painted_at_100k_per_at_70", paintRatio);
    }
}

