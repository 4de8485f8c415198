// Editing a million-line netlist: Select All + Delete and its Undo against
// loading the same file in the same run, one update writing 500,000 undo
// records under a limit, typing at the end of a parsed document, typing
// into one long line against typing as many characters into short ones, and
// Backspace and Delete at the end of a long line against a short one.
#include "counting_parser.h"
#include "netlist_corpus.h"
#include "source_timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Milliseconds for Count keystrokes at the cursor, a new line begun whenever
// the cursor passes Width; with Paint, each key is followed by the colour
// reads of painting the window.
double TypeMs(TCustomMemoSource& Source, int Count, Integer Width, bool Paint = false)
{
    const auto start = TClock::now();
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
    return MsSince(start);
}

// A new last line of Length characters, the cursor at its end.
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

// On a parsed netlist (short, for the line of 100,000) or the full one: in
// alternating runs, 10,000 characters typed into one line that grows to
// 10,000 against the same typed as lines of 70; 1,000 characters at the end
// of a line of 100,000 against 1,000 at the end of one of 70; and the same
// with the colours of a window of rows read after each key, as painting
// does (the long line is then parsed once per key).
void TypeIntoOneLine(benchmark::State& State, const std::string& Label, const std::string& Text)
{
    constexpr int Runs = 5;
    for (auto _ : State) {
        TCustomMemoSource source(nullptr);
        TCountingParser parser(nullptr);
        source.SetSyntaxParser(&parser);
        LoadSource(source, Text);
        source.ParseRange(0, MaxInt, true);
        std::vector<double> short70, one, atLong, atShort, paintLong, paintShort;
        for (int run = 0; run <= Runs; ++run) {
            OpenLine(source, 0);
            const double a = TypeMs(source, 10000, 70);
            OpenLine(source, 0);
            const double b = TypeMs(source, 10000, MaxInt);
            OpenLine(source, 100000);
            const double c = TypeMs(source, 1000, MaxInt);
            OpenLine(source, 70);
            const double d = TypeMs(source, 1000, MaxInt);
            OpenLine(source, 100000);
            const double e = TypeMs(source, 1000, MaxInt, true);
            OpenLine(source, 70);
            const double f = TypeMs(source, 1000, MaxInt, true);
            if (run == 0) // maps the memory
                continue;
            short70.push_back(a);
            one.push_back(b);
            atLong.push_back(c);
            atShort.push_back(d);
            paintLong.push_back(e);
            paintShort.push_back(f);
        }
        const double oneRatio = Median(one) / Median(short70);
        const double longRatio = Median(atLong) / Median(atShort);
        const double paintRatio = Median(paintLong) / Median(paintShort);
        State.counters["one_line_per_lines_of_70"] = oneRatio;
        State.counters["at_100k_per_at_70"] = longRatio;
        State.counters["painted_at_100k_per_at_70"] = paintRatio;
        std::printf("%s: 10,000 keys into one line %.2f ms, as lines of 70 %.2f ms (%.2fx, bar 2); 1,000 keys at "
                    "the end of 100,000 characters %.2f ms, of 70 %.2f ms (%.2fx, bar 2)\n",
                    Label.c_str(), Median(one), Median(short70), oneRatio, Median(atLong), Median(atShort),
                    longRatio);
        std::printf("%s: 1,000 keys, each with the colours of %d rows read, at the end of 100,000 characters "
                    "%.2f ms, of 70 %.2f ms (%.2fx)\n",
                    Label.c_str(), int(WindowRows), Median(paintLong), Median(paintShort), paintRatio);
    }
}

void BM_TypingIntoOneLongLine(benchmark::State& State)
{
    TypeIntoOneLine(State, "netlist", Netlist());
}
BENCHMARK(BM_TypingIntoOneLongLine)->Iterations(1)->Unit(benchmark::kMillisecond);

// Milliseconds for Count Backspaces, or with Forward Deletes, at the cursor.
double EraseMs(TCustomMemoSource& Source, int Count, bool Forward)
{
    const auto start = TClock::now();
    for (int i = 0; i < Count; ++i) {
        if (Forward)
            Source.DeleteChar();
        else
            Source.Backspace();
    }
    return MsSince(start);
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
        const auto erase = [&](Integer Length, bool Forward) {
            OpenLine(source, Length + Keys);
            if (Forward)
                source.SetCursorPos({TDisplayColumn(Length), source.GetLineCount() - 1});
            const double ms = EraseMs(source, Keys, Forward);
            if (source.GetLineText(source.GetLineCount() - 1).size() != std::size_t(Length))
                State.SkipWithError("the keys did not erase what they should");
            return ms;
        };
        std::vector<double> backLong, backShort, deleteLong, deleteShort;
        for (int run = 0; run <= Runs; ++run) {
            const double a = erase(Long, false);
            const double b = erase(Short, false);
            const double c = erase(Long, true);
            const double d = erase(Short, true);
            if (run == 0) // maps the memory
                continue;
            backLong.push_back(a);
            backShort.push_back(b);
            deleteLong.push_back(c);
            deleteShort.push_back(d);
        }
        const double backRatio = Median(backLong) / Median(backShort);
        const double deleteRatio = Median(deleteLong) / Median(deleteShort);
        State.counters["backspace_at_100k_per_at_70"] = backRatio;
        State.counters["delete_at_100k_per_at_70"] = deleteRatio;
        std::printf("netlist: 1,000 Backspaces ending at 100,000 characters %.2f ms, at 70 %.2f ms (%.2fx, bar 2); "
                    "1,000 Deletes there %.2f ms, %.2f ms (%.2fx, bar 2)\n",
                    Median(backLong), Median(backShort), backRatio, Median(deleteLong), Median(deleteShort),
                    deleteRatio);
    }
}
BENCHMARK(BM_ErasingAtTheEndOfOneLongLine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
