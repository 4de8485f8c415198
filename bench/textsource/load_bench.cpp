// Loading a million-line netlist: the text source against a plain read and
// split of the same bytes, and the memory the loaded document holds, plain
// and with every line coloured.
#include "netlist_corpus.h"
#include "source_memory.h"

#include "bench/support/limits.h"
#include "bench/support/line_split.h"
#include "bench/support/steady_heap.h"
#include "bench/support/timing.h"

#include "foundation/simple_parser.h"
#include "platform/classes/file_stream.h"
#include "textsource/text_source.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t CorpusLines = 1000001;

// The netlist, written once under a name no other run shares, and removed
// when the benchmarks end.
class TCorpusFile {
public:
    TCorpusFile()
    {
        const char* tmp = std::getenv("TMPDIR");
        Path = std::string(tmp && *tmp ? tmp : "/tmp") + "/netlist_bench_XXXXXX";
        const int descriptor = ::mkstemp(Path.data());
        if (descriptor < 0)
            throw std::runtime_error("cannot create " + Path);
        ::close(descriptor);
        std::ofstream(Path, std::ios::binary) << MakeNetlist(CorpusLines);
    }
    ~TCorpusFile() { std::remove(Path.c_str()); }
    TCorpusFile(const TCorpusFile&) = delete;
    TCorpusFile& operator=(const TCorpusFile&) = delete;

    std::string Path;
};

const std::string& CorpusPath()
{
    static const TCorpusFile file;
    return file.Path;
}

std::vector<std::string> ReadAndSplit(const std::string& Path)
{
    return SplitIntoLines(ReadWholeFile(Path));
}

void BM_PlainReadAndSplit(benchmark::State& State)
{
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadAndSplit(CorpusPath()));
}
BENCHMARK(BM_PlainReadAndSplit)->Unit(benchmark::kMillisecond);

void LoadTheCorpus()
{
    TCustomMemoSource source(nullptr);
    TFileStream stream(CorpusPath(), fmOpenRead);
    source.LoadFromStream(&stream);
    benchmark::DoNotOptimize(source.GetLineCount());
}

// The loop's loads reuse the memory the ones before them freed; beside
// them, first_load_ms is a user's first open: one load in a process of its
// own whose allocator maps fresh memory, as a started program's does.
void BM_SourceLoadFromStream(benchmark::State& State)
{
    const std::vector<double> first = InChildProcess(
        [] {
            const auto start = TClock::now();
            LoadTheCorpus();
            return std::vector<double>{MsSince(start)};
        },
        false);
    if (first.size() != 1) {
        State.SkipWithError("the measuring process failed");
        return;
    }
    for (auto _ : State)
        LoadTheCorpus();
    State.counters["first_load_ms"] = first[0];
}
BENCHMARK(BM_SourceLoadFromStream)->Unit(benchmark::kMillisecond);

// Bytes the loaded document holds beyond the file's size, per line.
void BM_SourceMemoryPerLine(benchmark::State& State)
{
    const std::string& path = CorpusPath();
    const double fileSize = double(TFileStream(path, fmOpenRead).GetSize());
    for (auto _ : State) {
        const std::size_t before = HeapBytesInUse();
        auto source = std::make_unique<TCustomMemoSource>(nullptr);
        {
            TFileStream stream(path, fmOpenRead);
            source->LoadFromStream(&stream);
        }
        const double held = double(HeapBytesInUse() - before);
        State.counters["file_bytes"] = fileSize;
        State.counters["held_bytes"] = held;
        State.counters["lines"] = source->GetLineCount();
        ReportRatio(State, "BM_SourceMemoryPerLine", "bytes_per_line", (held - fileSize) / double(source->GetLineCount()));
    }
}
BENCHMARK(BM_SourceMemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

// Gives every character a style of its own kind, as a scheme would.
class TShadingParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    Integer ParseLine(std::string_view Text, Integer StartState, std::string& ColorS) override
    {
        for (std::size_t i = 0; i < Text.size(); ++i)
            ColorS[i] = char(Text[i] >= 'a' ? 1 : 2);
        return StartState;
    }
};

// Bytes the document holds beyond the file's size once every line has been
// coloured, per line and, beyond the colour byte each character needs, per
// line again.
void BM_SourceMemoryPerColouredLine(benchmark::State& State)
{
    const std::string& path = CorpusPath();
    const double fileSize = double(TFileStream(path, fmOpenRead).GetSize());
    TShadingParser parser(nullptr);
    for (auto _ : State) {
        const TColouredMemory memory = ColouredMemory(parser, fileSize, [&](TCustomMemoSource& Source) {
            TFileStream stream(path, fmOpenRead);
            Source.LoadFromStream(&stream);
        });
        State.counters["bytes_per_line"] = memory.PerLine;
        State.counters["lines"] = memory.Lines;
        ReportRatio(State, "BM_SourceMemoryPerColouredLine", "beyond_colours_per_line", memory.BeyondColoursPerLine);
    }
}
BENCHMARK(BM_SourceMemoryPerColouredLine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
