// Colouring a large VHDL file through the syntax parser and the text
// source's lazy parsing, against a plain read-and-split of the same bytes.
// The colouring should cost at most five times the split.
#include "vhdl_corpus.h"

#include "editor/syntax_parser.h"
#include "platform/classes/string_stream.h"
#include "textsource/text_source.h"

#include <benchmark/benchmark.h>

namespace {

void Split(const std::string& Text)
{
    TCustomMemoSource source(nullptr);
    TStringStream stream(Text);
    source.LoadFromStream(&stream);
    benchmark::DoNotOptimize(source.GetLineCount());
}

void Colour(const std::string& Text, TSyntaxParser& Parser)
{
    TCustomMemoSource source(nullptr);
    source.SetSyntaxParser(&Parser);
    TStringStream stream(Text);
    source.LoadFromStream(&stream);
    std::string colors;
    for (Integer i = 0; i < source.GetLineCount(); ++i)
        source.GetLineAttributes(i, colors);
    benchmark::DoNotOptimize(colors);
    source.SetSyntaxParser(nullptr);
}

void BM_ColourVersusSplit(benchmark::State& State)
{
    Integer lines = 0;
    const std::string& text = VhdlCorpus(lines);
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    double split = 0;
    double colour = 0;
    for (auto _ : State) {
        const double s = Seconds([&] { Split(text); });
        const double c = Seconds([&] { Colour(text, parser); });
        split += s;
        colour += c;
        State.SetIterationTime(s + c);
    }
    const double runs = double(State.iterations());
    State.counters["lines"] = lines;
    State.counters["split_ms"] = 1000 * split / runs;
    State.counters["colour_ms"] = 1000 * colour / runs;
    State.counters["colour_lines_per_s"] = lines / (colour / runs);
    State.counters["colour_to_split"] = colour / split;
}

} // namespace

BENCHMARK(BM_ColourVersusSplit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
