// Editing a million-line netlist: Select All + Delete and its Undo against
// loading the same file in the same run, one update writing 500,000 undo
// records under a limit, and typing at the end of a parsed document.
#include "netlist_corpus.h"
#include "source_timing.h"

#include "foundation/simple_parser.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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
    DeleteAndUndoAgainstLoad(State, "netlist", Netlist(), [](TCustomMemoSource&) {});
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

// Counts the lines it colours; every character gets style 1.
class TCountingParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    Integer ParseLine(std::string_view Text, Integer StartState, std::string& ColorS) override
    {
        ++Lines;
        ColorS.assign(Text.size(), char(1));
        return StartState;
    }
    long Lines = 0;
};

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
    for (auto _ : State) {
        for (int i = 0; i < 10000; ++i) {
            TMemoUpdate update(source, 5);
            source.InsertText("x");
            source.MoveCursor(0, 1);
            update.Close();
            if (source.GetCursor().Column.Value > 70) {
                source.BreakLine();
                source.CursorDown();
                source.LineStart();
            }
        }
    }
    State.counters["lines_parsed"] = double(parser.Lines);
}

void BM_TypingAtTheEndOfTheNetlist(benchmark::State& State)
{
    TypeAtEnd(State, Netlist());
}
BENCHMARK(BM_TypingAtTheEndOfTheNetlist)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_TypingAtTheEndOfAHundredLines(benchmark::State& State)
{
    TypeAtEnd(State, MakeNetlist(100));
}
BENCHMARK(BM_TypingAtTheEndOfAHundredLines)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
