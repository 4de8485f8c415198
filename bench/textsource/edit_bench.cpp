// Editing a million-line netlist: Select All + Delete and its Undo against
// loading the same file in the same run, one update writing 500,000 undo
// records under a limit, typing at the end of a parsed document, typing
// into one long line against typing as many characters into short ones,
// Backspace and Delete at the end of a long line against a short one, and
// keys at the end of a 10 MB line, each against the others.
#include "counting_parser.h"
#include "netlist_corpus.h"
#include "source_timing.h"
#include "typing_timing.h"

#include "bench/support/limits.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string& Netlist()
{
    static const std::string text = MakeNetlist(1000001);
    return text;
}

void BM_SelectAllDeleteAndUndo(benchmark::State& State)
{
    DeleteAndUndoAgainstLoad(State, "BM_SelectAllDeleteAndUndo", Netlist(), [](TCustomMemoSource&) {});
}
BENCHMARK(BM_SelectAllDeleteAndUndo)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PasteLinesAndUndo(benchmark::State& State)
{
    std::string block;
    for (int i = 0; i < 100000; ++i)
        block += "R" + std::to_string(i) + " n1 n2 10k\r\n";
    for (auto _ : State) {
        TCustomMemoSource source(nullptr);
        LoadSource(source, Netlist());
        source.SetCursorPos({TDisplayColumn(0), 500000});
        const auto start = TClock::now();
        source.InsertTextBlock(block);
        const double paste = MsSince(start);
        const auto undoStart = TClock::now();
        source.Undo();
        State.counters["paste_ms"] = paste;
        State.counters["undo_ms"] = MsSince(undoStart);
    }
}
BENCHMARK(BM_PasteLinesAndUndo)->Iterations(1)->Unit(benchmark::kMillisecond);

// One update writing Records cursor-move records under a small undo limit:
// trimming must not walk back over the update for every record.
void BM_LongUpdateUnderUndoLimit(benchmark::State& State)
{
    const int records = int(State.range(0));
    for (auto _ : State) {
        TCustomMemoSource source(nullptr);
        LoadSource(source, "one line\r\n");
        source.SetUndoLimit(10);
        TMemoUpdate update(source, 2);
        for (int i = 0; i < records; ++i)
            source.MoveCursor(0, i % 2 ? -1 : 1);
        update.Close();
        benchmark::DoNotOptimize(source.GetUndoList().Count());
    }
    State.SetComplexityN(records);
}
BENCHMARK(BM_LongUpdateUnderUndoLimit)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond)->Complexity();

void TypeAtEnd(benchmark::State& State, const std::string& Text)
{
    TCustomMemoSource source(nullptr);
    TCountingParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadSource(source, Text);
    source.ParseRange(0, MaxInt, true);
    source.DocumentEnd();
    source.BreakLine();
    source.CursorDown();
    for (auto _ : State)
        TypeKeys(source, 10000, 70);
    State.counters["lines_parsed"] = double(parser.Lines);
}

void BM_SourceTypingAtTheEndOfTheNetlist(benchmark::State& State)
{
    TypeAtEnd(State, Netlist());
}
BENCHMARK(BM_SourceTypingAtTheEndOfTheNetlist)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SourceTypingAtTheEndOfAHundredLines(benchmark::State& State)
{
    TypeAtEnd(State, MakeNetlist(100));
}
BENCHMARK(BM_SourceTypingAtTheEndOfAHundredLines)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_TypingIntoOneLongLine(benchmark::State& State)
{
    TCountingParser parser(nullptr);
    TypeIntoOneLine(State, "BM_TypingIntoOneLongLine", Netlist(), parser);
}
BENCHMARK(BM_TypingIntoOneLongLine)->Iterations(1)->Unit(benchmark::kMillisecond);

// Count Backspaces, or with Forward Deletes, at the cursor.
void EraseKeys(TCustomMemoSource& Source, int Count, bool Forward)
{
    for (int i = 0; i < Count; ++i) {
        if (Forward)
            Source.DeleteChar();
        else
            Source.Backspace();
    }
}

// In alternating runs on the parsed netlist: 1,000 Backspaces that end a
// line of 101,000 characters at 100,000 against the same ending a line of
// 1,070 at 70, and 1,000 Deletes of the last characters from the same
// columns.
void BM_ErasingAtTheEndOfOneLongLine(benchmark::State& State)
{
    constexpr int Runs = 5, Keys = 1000;
    constexpr Integer Long = 100000, Short = 70;
    for (auto _ : State) {
        TCustomMemoSource source(nullptr);
        TCountingParser parser(nullptr);
        source.SetSyntaxParser(&parser);
        LoadSource(source, Netlist());
        source.ParseRange(0, MaxInt, true);
        // Each erase is checked untimed, before the next line is opened and at the end.
        Integer left = -1; // the length the last erase should have left
        const auto check = [&] {
            if (left >= 0 && source.GetLineText(source.GetLineCount() - 1).size() != std::size_t(left))
                State.SkipWithError("the keys did not erase what they should");
        };
        const auto erase = [&](Integer Length, bool Forward) {
            return TTimedRun{[&, Length, Forward] {
                                 check();
                                 OpenLine(source, Length + Keys);
                                 if (Forward)
                                     source.SetCursorPos({TDisplayColumn(Length), source.GetLineCount() - 1});
                                 left = Length;
                             },
                             [&source, Forward, Count = Keys] { EraseKeys(source, Count, Forward); }};
        };
        const std::vector<double> ms =
            WarmedMedians({erase(Long, false), erase(Short, false), erase(Long, true), erase(Short, true)}, Runs);
        check();
        const double backLong = ms[0], backShort = ms[1], deleteLong = ms[2], deleteShort = ms[3];
        const double backRatio = backLong / backShort;
        const double deleteRatio = deleteLong / deleteShort;
        State.counters["backspace_at_100k_ms"] = backLong;
        State.counters["backspace_at_70_ms"] = backShort;
        State.counters["delete_at_100k_ms"] = deleteLong;
        State.counters["delete_at_70_ms"] = deleteShort;
        ReportRatio(State, "BM_ErasingAtTheEndOfOneLongLine", "backspace_at_100k_per_at_70", backRatio);
        ReportRatio(State, "BM_ErasingAtTheEndOfOneLongLine", "delete_at_100k_per_at_70", deleteRatio);
    }
}
BENCHMARK(BM_ErasingAtTheEndOfOneLongLine)->Iterations(1)->Unit(benchmark::kMillisecond);

// 40 keys at the end of a line of 10 MB, each timed: their mean against
// their median. A key that moved the line to a new place would copy its 10
// MB, a hundred times a key's own work, and lift the mean far above the
// median however few such keys there are. The loaded text has no room
// after the line, so the first key moves it once to where it grows; that
// key and the few after it, which meet cold caches and the undo list's
// first records, go untimed.
void BM_KeysAtTheEndOfATenMegabyteLine(benchmark::State& State)
{
    constexpr int Keys = 40, WarmKeys = 8;
    std::string line;
    line.reserve(10 * 1024 * 1024 + 64);
    for (int i = 0; line.size() < 10 * 1024 * 1024; ++i)
        line += "net_" + std::to_string(i % 1000) + " = vss_tap; ";
    for (auto _ : State) {
        TCustomMemoSource source(nullptr);
        LoadSource(source, line);
        source.SetCursorPos({TDisplayColumn(Integer(line.size())), 0});
        for (int i = 0; i < WarmKeys; ++i)
            KeystrokeMs(source);
        std::vector<double> keys;
        for (int i = 0; i < Keys; ++i)
            keys.push_back(KeystrokeMs(source));
        if (source.GetLineText(0).size() != line.size() + Keys + WarmKeys)
            State.SkipWithError("the keys did not type what they should");
        double sum = 0;
        for (const double key : keys)
            sum += key;
        const double mean = sum / Keys, median = Median(keys);
        State.counters["mean_key_ms"] = mean;
        State.counters["median_key_ms"] = median;
        State.counters["slowest_key_ms"] = *std::max_element(keys.begin(), keys.end());
        ReportRatio(State, "BM_KeysAtTheEndOfATenMegabyteLine", "mean_per_median", mean / median);
    }
}
BENCHMARK(BM_KeysAtTheEndOfATenMegabyteLine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
