// Colouring every line of a large VHDL file through the syntax parser and the
// text source's lazy parsing, against a plain read-and-split of the same
// bytes: with warm memory, and each in a program of its own, just started.
// The colouring should cost at most seven times the split warm, three times
// started; counted from main's entry, a file twice as long takes about
// twice as long. Beside it, the memory the coloured document holds.
#include "vhdl_corpus.h"

#include "bench/support/line_split.h"
#include "bench/support/limits.h"
#include "bench/support/started_program.h"
#include "bench/support/steady_heap.h"
#include "bench/support/timing.h"
#include "bench/textsource/netlist_corpus.h"
#include "bench/textsource/source_memory.h"
#include "bench/textsource/source_timing.h"
#include "editor/syntax_parser.h"
#include "platform/classes/string_stream.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// The bytes read out of a stream as a loader gets them, cut into owned lines.
std::vector<std::string> ReadAndSplit(const std::string& Text)
{
    TStringStream stream(Text);
    std::string bytes(std::size_t(stream.GetSize()), '\0');
    stream.ReadBuffer(bytes.data(), Integer(bytes.size()));
    return SplitIntoLines(bytes);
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

// Bytes in a file of a name no other run shares, removed with it.
class TTempFile {
public:
    explicit TTempFile(const std::string& Bytes)
    {
        const char* tmp = std::getenv("TMPDIR");
        Name = std::string(tmp && *tmp ? tmp : "/tmp") + "/colour_bench_XXXXXX";
        const int descriptor = ::mkstemp(Name.data());
        if (descriptor < 0)
            throw std::runtime_error("cannot create " + Name);
        const bool written = ::write(descriptor, Bytes.data(), Bytes.size()) == ssize_t(Bytes.size());
        ::close(descriptor);
        if (!written) {
            std::remove(Name.c_str());
            throw std::runtime_error("cannot write " + Name);
        }
    }
    ~TTempFile() { std::remove(Name.c_str()); }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    const std::string& GetName() const { return Name; }

private:
    std::string Name;
};

// Each side run by a program of its own, started as a user starts one
// (bench/editor/started): the split reads the file and cuts it into lines; the
// colouring loads the VHDL scheme into a parser, loads the file into a text
// source with it and colours every line, and does the same with the file's
// first half. From main's entry the colouring is held to its half: against
// the split, that figure would follow the processor, since one whose cache
// holds the whole file reads and splits it far faster than it colours it,
// and no start of a program is left to even them out.
// Beside them, without a limit, the colouring with the source shown by an editor control in a proportional font,
// which measures every line it colours, as the plug-in's window shows a file.
// Each is timed from its start to its exit, and from its main's entry to the
// end of its work as it reports it, with the minor page faults of its whole
// life and of that work; the medians of five rounds alternating between the
// sides, after one untimed round of each that reads the program and the file
// into memory.
struct TStartedSide {
    std::vector<double> Ms, MainMs, UserMs, SystemMs, ProcessorMs, Faults, WorkFaults;
};

bool RunSide(const std::vector<std::string>& Arguments, TStartedSide& Side)
{
    const TStartedRun run = RunStartedProgram(Arguments);
    std::istringstream output(run.Output);
    double mainMs = 0, workFaults = 0;
    if (!run.Succeeded || !(output >> mainMs >> workFaults))
        return false;
    Side.Ms.push_back(run.Ms);
    Side.MainMs.push_back(mainMs);
    Side.UserMs.push_back(run.UserMs);
    Side.SystemMs.push_back(run.SystemMs);
    Side.ProcessorMs.push_back(run.UserMs + run.SystemMs);
    Side.Faults.push_back(double(run.MinorFaults));
    Side.WorkFaults.push_back(workFaults);
    return true;
}

// Beside the times ReportSplitAndColour reports.
void ReportSide(benchmark::State& State, const std::string& Name, const TStartedSide& Side)
{
    State.counters[Name + "_main_ms"] = Median(Side.MainMs);
    State.counters[Name + "_user_ms"] = Median(Side.UserMs);
    State.counters[Name + "_system_ms"] = Median(Side.SystemMs);
    State.counters[Name + "_faults"] = Median(Side.Faults);
    State.counters[Name + "_work_faults"] = Median(Side.WorkFaults);
}

void BM_ColourVersusSplitStarted(benchmark::State& State)
{
    Integer lines = 0;
    const std::string& text = VhdlCorpus(lines);
    const TTempFile file(text), firstHalf(FirstLines(text, std::size_t(lines / 2)));
    const std::string program = COLOUR_OR_SPLIT_PROGRAM;
    const std::vector<std::string> split{program, "split", file.GetName()};
    const std::string scheme = (DataFolder() / "System" / "Languages" / "VHDL.syn").string();
    const std::vector<std::string> colour{program, "colour", file.GetName(), scheme};
    const std::vector<std::string> colourHalf{program, "colour", firstHalf.GetName(), scheme};
    const std::vector<std::string> view{program, "view", file.GetName(), scheme};
    constexpr int Rounds = 5;
    for (auto _ : State) {
        TStartedSide splits, colours, halves, views, untimed;
        bool ran = RunSide(split, untimed) && RunSide(colour, untimed) && RunSide(colourHalf, untimed) &&
                   RunSide(view, untimed);
        for (int round = 0; ran && round < Rounds; ++round)
            ran = RunSide(split, splits) && RunSide(colour, colours) && RunSide(colourHalf, halves) &&
                  RunSide(view, views);
        if (!ran) {
            State.SkipWithError("a started program failed");
            return;
        }
        ReportSplitAndColour(State, "BM_ColourVersusSplitStarted", lines, {Median(splits.Ms), Median(colours.Ms)});
        ReportSide(State, "split", splits);
        ReportSide(State, "colour", colours);
        State.counters["view_colour_ms"] = Median(views.Ms);
        ReportSide(State, "view_colour", views);
        ReportSide(State, "half_colour", halves);
        State.counters["main_colour_to_split"] = Median(colours.MainMs) / Median(splits.MainMs);
        ReportRatio(State, "BM_ColourVersusSplitStarted", "main_colour_full_to_half",
                    Median(colours.MainMs) / Median(halves.MainMs));
        // What a busy machine does not stretch: the processor time each took.
        ReportRatio(State, "BM_ColourVersusSplitStarted", "processor_colour_to_split",
                    Median(colours.ProcessorMs) / Median(splits.ProcessorMs));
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
