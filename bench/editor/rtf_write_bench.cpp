// The editor control writing the VHDL corpus, coloured by its scheme, as RTF
// against saving its text into memory: the writer should cost at most 8
// times the save, and hold at most 3 times the RTF's size in memory at its
// peak.
#include "rtf_documents.h"
#include "vhdl_corpus.h"

#include "bench/foundation/alloc_counter.h"
#include "bench/textsource/source_timing.h"

#include "platform/classes/memory_stream.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RtfWriteVersusSave(benchmark::State& State)
{
    const TUnitScope unit;
    TColouredCorpus corpus(1);

    std::vector<double> saves;
    std::vector<double> writes;
    std::vector<double> peaks;
    double rtfBytes = 0;
    for (auto _ : State) {
        TMemoryStream saved;
        saves.push_back(Seconds([&] { corpus.Source().SaveToStream(&saved); }));
        TMemoryStream rtf;
        ResetPeakBytes();
        const size_t before = BytesInUse();
        writes.push_back(Seconds([&] { corpus.WriteRtf(&rtf); }));
        rtfBytes = double(rtf.GetSize());
        peaks.push_back(double(PeakBytes() - before) / rtfBytes);
        State.SetIterationTime(saves.back() + writes.back());
    }
    // The first round maps fresh memory for both; the medians leave it out.
    // Whether later rounds reuse what earlier ones freed is the allocator's
    // choice: run alone, the rounds here map fresh memory round after round,
    // which costs both sides far more than their work.
    State.counters["lines"] = corpus.Lines;
    State.counters["rtf_mb"] = rtfBytes / 1e6;
    State.counters["save_ms"] = 1000 * Median(saves);
    State.counters["write_ms"] = 1000 * Median(writes);
    State.counters["write_to_save"] = Median(writes) / Median(saves);
    State.counters["peak_to_rtf"] = Median(peaks);
    State.SetLabel("bar write_to_save <= 8, peak_to_rtf <= 3");
}

} // namespace

BENCHMARK(BM_RtfWriteVersusSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
