// Writing the VHDL corpus, coloured by its scheme, as RTF against saving its
// text into memory: the writer should cost at most 8 times the save, and
// hold at most 3 times the RTF's size in memory at its peak.
#include "alloc_bytes.h"
#include "rtf_documents.h"
#include "vhdl_corpus.h"

#include "editor/syntax_parser.h"
#include "platform/classes/font.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/string_stream.h"
#include "textsource/text_source.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RtfWriteVersusSave(benchmark::State& State)
{
    Integer lines = 0;
    const std::string& text = VhdlCorpus(lines);
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    TCustomMemoSource source(nullptr);
    source.SetSyntaxParser(&parser);
    TStringStream input(text);
    source.LoadFromStream(&input);
    std::string colors;
    for (Integer i = 0; i < source.GetLineCount(); ++i)
        source.GetLineAttributes(i, colors);
    TFont controlFont;
    controlFont.SetName("Courier New");
    controlFont.SetSize(10);

    std::vector<double> saves;
    std::vector<double> writes;
    std::vector<double> peaks;
    double rtfBytes = 0;
    for (auto _ : State) {
        TMemoryStream saved;
        saves.push_back(Seconds([&] { source.SaveToStream(&saved); }));
        TMemoryStream rtf;
        ResetPeakBytes();
        const size_t before = BytesInUse();
        writes.push_back(Seconds([&] { WriteColouredRtf(source, parser, controlFont, &rtf); }));
        rtfBytes = double(rtf.GetSize());
        peaks.push_back(double(PeakBytes() - before) / rtfBytes);
        State.SetIterationTime(saves.back() + writes.back());
    }
    source.SetSyntaxParser(nullptr);
    // The first round maps fresh memory for both; the medians leave it out.
    State.counters["lines"] = lines;
    State.counters["rtf_mb"] = rtfBytes / 1e6;
    State.counters["save_ms"] = 1000 * Median(saves);
    State.counters["write_ms"] = 1000 * Median(writes);
    State.counters["write_to_save"] = Median(writes) / Median(saves);
    State.counters["peak_to_rtf"] = Median(peaks);
}

} // namespace

BENCHMARK(BM_RtfWriteVersusSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
