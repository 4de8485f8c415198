// Reading RTF: twice the data should cost at most 2.3 times as much for
// every shape of document, and reading the VHDL corpus's RTF into runs at
// most 4 times a plain loop that splits the same bytes at "\", "{", "}" and
// the bytes below 32.
#include "rtf_documents.h"
#include "vhdl_corpus.h"

#include "bench/textsource/source_timing.h"
#include "editor/rtf_importer.h"
#include "editor/rtf_parser.h"
#include "platform/classes/string_stream.h"

#include <benchmark/benchmark.h>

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

void BM_RtfReadIsLinear(benchmark::State& State)
{
    const int shape = int(State.range(0));
    const std::string once = Document(shape, 1);
    const std::string twice = Document(shape, 2);
    Read(once);
    Read(twice);
    std::vector<double> ones;
    std::vector<double> twos;
    for (auto _ : State) {
        ones.push_back(Seconds([&] { benchmark::DoNotOptimize(Read(once)); }));
        twos.push_back(Seconds([&] { benchmark::DoNotOptimize(Read(twice)); }));
        State.SetIterationTime(ones.back() + twos.back());
    }
    State.SetLabel(ShapeNames[shape]);
    State.counters["mb"] = double(once.size()) / 1e6;
    State.counters["once_ms"] = 1000 * Median(ones);
    State.counters["twice_to_once"] = Median(twos) / Median(ones);
}

void BM_RtfReadVersusSplit(benchmark::State& State)
{
    const std::string data = CorpusRtf(1);
    Read(data);
    std::vector<double> splits;
    std::vector<double> reads;
    TCounts counts;
    for (auto _ : State) {
        splits.push_back(Seconds([&] { benchmark::DoNotOptimize(Split(data)); }));
        reads.push_back(Seconds([&] { counts = Read(data); }));
        State.SetIterationTime(splits.back() + reads.back());
    }
    State.counters["mb"] = double(data.size()) / 1e6;
    State.counters["runs"] = double(counts.Runs);
    State.counters["split_ms"] = 1000 * Median(splits);
    State.counters["read_ms"] = 1000 * Median(reads);
    State.counters["read_to_split"] = Median(reads) / Median(splits);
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

BENCHMARK(BM_RtfReadIsLinear)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_RtfReadVersusSplit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
