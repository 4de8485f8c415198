// The editor control writing the VHDL corpus, coloured by its scheme, as RTF
// against saving its text into memory: the writer should cost at most 8
// times the save, and hold at most 3 times the RTF's size in memory at its
// peak.
#include "rtf_documents.h"
#include "vhdl_corpus.h"

#include "bench/foundation/alloc_counter.h"
#include "bench/support/steady_heap.h"
#include "bench/support/limits.h"
#include "bench/textsource/source_timing.h"

#include "platform/classes/memory_stream.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RtfWriteVersusSave(benchmark::State& State)
{
    const TUnitScope unit;
    TColouredCorpus corpus(1);
    const auto save = [&] {
        TMemoryStream saved;
        return Seconds([&] { corpus.Source().SaveToStream(&saved); });
    };
    double rtfBytes = 0;
    double peak = 0;
    const auto write = [&] {
        TMemoryStream rtf;
        ResetPeakBytes();
        const size_t before = BytesInUse();
        const double seconds = Seconds([&] { corpus.WriteRtf(&rtf); });
        rtfBytes = double(rtf.GetSize());
        peak = double(PeakBytes() - before) / rtfBytes;
        return seconds;
    };

    // Both sides where freed memory is reused, not handed back and faulted in
    // anew (InSteadyHeap). Otherwise the figure depended on what ran before
    // in the process: the same writer measured 4 times as costly as the save
    // after the other benchmarks as when run alone, where fresh pages cost
    // both sides far more than their work. One untimed round of each, then
    // they alternate.
    constexpr int Rounds = 7;
    for (auto _ : State) {
        const std::vector<double> figures = InSteadyHeap([&] {
            // The peak is the write's, read right after it.
            std::vector<double> m = MediansInTurn(Rounds, save, write, [&] { return peak; });
            m.push_back(rtfBytes);
            return m;
        });
        if (figures.size() != 4) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        State.SetIterationTime(Rounds * (figures[0] + figures[1]));
        State.counters["lines"] = corpus.Lines;
        State.counters["rtf_mb"] = figures[3] / 1e6;
        State.counters["save_ms"] = 1000 * figures[0];
        State.counters["write_ms"] = 1000 * figures[1];
        ReportRatio(State, "BM_RtfWriteVersusSave", "write_to_save", figures[1] / figures[0]);
        ReportRatio(State, "BM_RtfWriteVersusSave", "peak_to_rtf", figures[2]);
    }
}

} // namespace

BENCHMARK(BM_RtfWriteVersusSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
