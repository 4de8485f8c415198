// Reading RTF: twice the data should cost at most 2.3 times as much for
// every shape of document (BM_RtfReadIsLinear, counter twice_to_once), and
// reading the VHDL corpus's RTF into runs at most 4 times a plain loop that
// splits the same bytes at "\", "{", "}" and the bytes below 32
// (BM_RtfReadVersusSplit, counter read_to_split).
#include "rtf_documents.h"
#include "vhdl_corpus.h"

#include "bench/support/steady_heap.h"
#include "bench/support/limits.h"
#include "bench/textsource/source_timing.h"
#include "editor/rtf_importer.h"
#include "editor/rtf_parser.h"
#include "platform/classes/string_stream.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

struct TCounts {
    size_t Runs = 0;
    size_t Bytes = 0;
};

void Count(TCounts* Counts, TObject*, std::string_view Text, TFont*, TColor)
{
    ++Counts->Runs;
    Counts->Bytes += Text.size();
}

TCounts Read(const std::string& Data)
{
    TCounts counts;
    TDCRtfImporter importer;
    importer.OnParseText = TParseTextEvent::BindFunction<&Count>(&counts);
    importer.Import(Data);
    return counts;
}

// The pieces a tokenizer would cut the bytes into, and nothing else.
size_t Split(const std::string& Data)
{
    size_t pieces = 0;
    bool inText = false;
    for (char c : Data) {
        const bool stop = static_cast<unsigned char>(c) < 32 || c == '\\' || c == '{' || c == '}';
        pieces += stop || !inText;
        inText = !stop;
    }
    return pieces;
}

std::string CorpusRtf(int Copies)
{
    const TUnitScope unit;
    TColouredCorpus corpus(Copies);
    TStringStream rtf("");
    corpus.WriteRtf(&rtf);
    return rtf.GetDataString();
}

std::string Document(int Shape, int Scale)
{
    switch (Shape) {
    case 0:
        return CorpusRtf(Scale);
    case 1:
        return RunsDocument(100000 * Scale);
    case 2:
        return NestedDocument(100000 * Scale);
    case 3:
        return BinaryDocument(10 * 1024 * 1024 * Scale);
    default:
        return ColourTableDocument(1000000 * Scale);
    }
}

const char* const ShapeNames[] = {"corpus", "100k runs", "100k nested groups", "10 MB bin", "1M colours"};

// Each iteration reads the document once and twice its size in turn, after
// an untimed read of each that maps the memory the timed ones reuse; the
// bar is the median of the iterations' own ratios, so that a machine whose
// load changes between iterations slows both sides of each ratio alike.
void BM_RtfReadIsLinear(benchmark::State& State)
{
    const int shape = int(State.range(0));
    const std::string once = Document(shape, 1);
    const std::string twice = Document(shape, 2);
    // A small document is read several times in each timing, so that no
    // timing is short enough for the clock or one interruption to decide it.
    const double first = Seconds([&] { benchmark::DoNotOptimize(Read(once)); });
    Read(twice);
    const int repeats = std::clamp(int(0.01 / std::max(first, 1e-7)), 1, 10000);
    auto readTimes = [&](const std::string& Data) {
        for (int i = 0; i < repeats; ++i)
            benchmark::DoNotOptimize(Read(Data));
    };
    std::vector<double> ones;
    std::vector<double> ratios;
    for (auto _ : State) {
        const double one = Seconds([&] { readTimes(once); }) / repeats;
        const double two = Seconds([&] { readTimes(twice); }) / repeats;
        ones.push_back(one);
        ratios.push_back(two / one);
        State.SetIterationTime(two);
    }
    State.SetLabel(ShapeNames[shape]);
    State.counters["mb"] = double(once.size()) / 1e6;
    State.counters["once_ms"] = 1000 * Median(ones);
    ReportRatio(State, "BM_RtfReadIsLinear", "twice_to_once", Median(ratios));
    State.counters["repeats"] = repeats;
}

void BM_RtfReadVersusSplit(benchmark::State& State)
{
    const std::string data = CorpusRtf(1);
    // The reader's memory reused from round to round whatever ran before
    // (InSteadyHeap); the split needs none. One untimed read first.
    constexpr int Rounds = 11;
    for (auto _ : State) {
        const std::vector<double> figures = InSteadyHeap([&] {
            Read(data);
            std::vector<double> splits, reads, ratios;
            TCounts counts;
            for (int round = 0; round < Rounds; ++round) {
                splits.push_back(Seconds([&] { benchmark::DoNotOptimize(Split(data)); }));
                reads.push_back(Seconds([&] { counts = Read(data); }));
                ratios.push_back(reads.back() / splits.back());
            }
            // The median of each round's own ratio: a load that changes
            // between rounds slows both sides of each ratio alike.
            return std::vector<double>{Median(splits), Median(reads), Median(ratios), double(counts.Runs)};
        });
        if (figures.size() != 4) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        State.SetIterationTime(Rounds * (figures[0] + figures[1]));
        State.counters["runs"] = figures[3];
        State.counters["split_ms"] = 1000 * figures[0];
        State.counters["read_ms"] = 1000 * figures[1];
        ReportRatio(State, "BM_RtfReadVersusSplit", "read_to_split", figures[2]);
    }
    State.counters["mb"] = double(data.size()) / 1e6;
    // The tokenizer alone, to tell its share from the reader's.
    std::vector<double> tokens;
    for (int i = 0; i < 5; ++i)
        tokens.push_back(Seconds([&] {
            TDCRtfParser parser(nullptr);
            parser.SetSource(data);
            size_t n = 0;
            while (parser.NextToken() != 0)
                ++n;
            benchmark::DoNotOptimize(n);
        }));
    State.counters["tokenize_ms"] = 1000 * Median(tokens);
}

} // namespace

BENCHMARK(BM_RtfReadIsLinear)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_RtfReadVersusSplit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
