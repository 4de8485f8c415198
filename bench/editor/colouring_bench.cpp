// Colouring every line of a large VHDL file through the syntax parser and the
// text source's lazy parsing, against a plain read-and-split of the same
// bytes: with warm memory, and each as the first work of a started process.
// The colouring should cost at most four times the split warm, three times
// started. Beside it, the memory the coloured document holds.
#include "vhdl_corpus.h"

#include "bench/support/steady_heap.h"
#include "bench/support/limits.h"
#include "bench/support/timing.h"
#include "bench/textsource/source_memory.h"
#include "bench/textsource/source_timing.h"
#include "editor/syntax_parser.h"
#include "platform/classes/string_stream.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The bytes read out of a stream as a loader gets them, cut into owned lines.
std::vector<std::string> ReadAndSplit(const std::string& Text)
{
    TStringStream stream(Text);
    std::string bytes(std::size_t(stream.GetSize()), '\0');
    stream.ReadBuffer(bytes.data(), Integer(bytes.size()));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.emplace_back(bytes, start, end - start);
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

void ColourEveryLine(TCustomMemoSource& Source)
{
    std::string colors;
    for (Integer i = 0; i < Source.GetLineCount(); ++i)
        Source.GetLineAttributes(i, colors);
    benchmark::DoNotOptimize(colors);
}

// Split, colouring, and loading with colouring in alternating rounds, the
// first not counted: the median milliseconds of each.
std::vector<double> ColourAndSplitMedians(const std::string& Text, TSyntaxParser& Parser)
{
    std::unique_ptr<TCustomMemoSource> source;
    const auto load = [&] {
        if (source)
            source->SetSyntaxParser(nullptr);
        source = std::make_unique<TCustomMemoSource>(nullptr);
        source->SetSyntaxParser(&Parser);
        LoadSource(*source, Text);
    };
    const std::vector<TTimedRun> runs{{nullptr, [&] { benchmark::DoNotOptimize(ReadAndSplit(Text)); }},
                                      {load, [&] { ColourEveryLine(*source); }},
                                      {nullptr, [&] { load(); ColourEveryLine(*source); }}};
    constexpr int Rounds = 7;
    AlternatingMedians(runs, 1);
    std::vector<double> ms = AlternatingMedians(runs, Rounds);
    source->SetSyntaxParser(nullptr);
    return ms;
}

// The bar's colouring does not time the load: the source is loaded with the
// parser attached, as an editor keeps it, and then every line's colours are
// asked for. Loading and colouring together are printed beside it. The
// allocator is held steady, so that the split and the colouring alike reuse
// warm memory.
// The times of the split (Ms[0]) and the colouring (Ms[1]) and their ratio.
void ReportSplitAndColour(benchmark::State& State, std::string_view Name, Integer Lines, const std::vector<double>& Ms)
{
    State.SetIterationTime((Ms[0] + Ms[1]) / 1000);
    State.counters["lines"] = double(Lines);
    State.counters["split_ms"] = Ms[0];
    State.counters["colour_ms"] = Ms[1];
    ReportRatio(State, Name, "colour_to_split", Ms[1] / Ms[0]);
}

void BM_ColourVersusSplit(benchmark::State& State)
{
    Integer lines = 0;
    const std::string& text = VhdlCorpus(lines);
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    for (auto _ : State) {
        const std::vector<double> ms = InSteadyHeap([&] { return ColourAndSplitMedians(text, parser); });
        if (ms.size() != 3) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        ReportSplitAndColour(State, "BM_ColourVersusSplit", lines, ms);
        State.counters["colour_lines_per_s"] = double(lines) / (ms[1] / 1000);
        State.counters["load_and_colour_ms"] = ms[2];
        // Beside it: loading and colouring together.
        ReportRatio(State, "BM_ColourVersusSplit", "load_and_colour_to_split", ms[2] / ms[0]);
    }
}

// The split, and the colouring of a source loaded untimed, each timed in a
// process of its own that starts with the allocator a started program has:
// what a user opening the file pays, fresh pages and all. The medians of
// five rounds.
std::vector<double> StartedProcessMedians(const std::string& Text, TSyntaxParser& Parser)
{
    constexpr int Rounds = 5;
    std::vector<double> split, colour;
    for (int round = 0; round < Rounds; ++round) {
        const std::vector<double> s = InChildProcess(
            [&] {
                const auto start = TClock::now();
                benchmark::DoNotOptimize(ReadAndSplit(Text));
                return std::vector<double>{MsSince(start)};
            },
            false);
        const std::vector<double> c = InChildProcess(
            [&] {
                auto source = std::make_unique<TCustomMemoSource>(nullptr);
                source->SetSyntaxParser(&Parser);
                LoadSource(*source, Text);
                const auto start = TClock::now();
                ColourEveryLine(*source);
                const double ms = MsSince(start);
                source->SetSyntaxParser(nullptr);
                return std::vector<double>{ms};
            },
            false);
        if (s.size() != 1 || c.size() != 1)
            return {};
        split.push_back(s[0]);
        colour.push_back(c[0]);
    }
    return {Median(split), Median(colour)};
}

void BM_ColourVersusSplitStarted(benchmark::State& State)
{
    Integer lines = 0;
    const std::string& text = VhdlCorpus(lines);
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    for (auto _ : State) {
        const std::vector<double> ms = StartedProcessMedians(text, parser);
        if (ms.size() != 2) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        ReportSplitAndColour(State, "BM_ColourVersusSplitStarted", lines, ms);
    }
}

// The memory bar of coloured lines: beyond the text and one colour byte a
// character, at most 24 bytes a line once every line has been coloured.
void BM_ColouredVhdlMemoryPerLine(benchmark::State& State)
{
    Integer lines = 0;
    const std::string& text = VhdlCorpus(lines);
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    for (auto _ : State) {
        const TColouredMemory memory =
            ColouredMemory(parser, double(text.size()), [&](TCustomMemoSource& Source) { LoadSource(Source, text); });
        State.counters["bytes_per_line"] = memory.PerLine;
        State.counters["lines"] = memory.Lines;
        ReportRatio(State, "BM_ColouredVhdlMemoryPerLine", "beyond_colours_per_line", memory.BeyondColoursPerLine);
    }
}

} // namespace

BENCHMARK(BM_ColourVersusSplit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ColourVersusSplitStarted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ColouredVhdlMemoryPerLine)->Unit(benchmark::kMillisecond)->Iterations(1);
