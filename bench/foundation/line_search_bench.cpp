// The line search against memmem over the same bytes: a search for a text
// that is absent (with a prefix that is everywhere) reads every line once,
// so its time is the scan's whole cost. Counters: "x_memmem" is the search
// time over one memmem across the joined text, "allocs_per_line" the heap
// allocations per line searched. A search with regard to case and one
// without are two benchmarks, whose limits differ.
#include "alloc_counter.h"
#include "bench/support/limits.h"
#include "netlist_lines.h"

#include "foundation/line_search.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t LineCount = 400000;
constexpr std::string_view Absent = "net_99999";

class TVectorLines final : public TSearchLines {
public:
    explicit TVectorLines(const std::vector<std::string>& Lines) : Lines(Lines) {}
    Integer GetCount() const override { return static_cast<Integer>(Lines.size()); }
    std::string_view GetLine(Integer Index) const override { return Lines[Index]; }

private:
    const std::vector<std::string>& Lines;
};

struct TCorpus {
    std::vector<std::string> Lines = MakeNetlistLines(LineCount);
    std::string Joined;
    TCorpus()
    {
        for (const std::string& line : Lines)
            Joined += line + "\n";
    }
};

const TCorpus& Corpus()
{
    static const TCorpus corpus;
    return corpus;
}

template <class F>
double BestSeconds(F Body, int Rounds)
{
    double best = 1e9;
    for (int i = 0; i < Rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Body();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

bool MemmemJoined()
{
    const std::string& text = Corpus().Joined;
    const void* hit = memmem(text.data(), text.size(), Absent.data(), Absent.size());
    benchmark::DoNotOptimize(hit);
    return hit != nullptr;
}

void Memmem(benchmark::State& state)
{
    Corpus();
    for (auto _ : state)
        benchmark::DoNotOptimize(MemmemJoined());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Corpus().Joined.size()));
}
BENCHMARK(Memmem)->Unit(benchmark::kMillisecond);

// The options' bits: 1 case-sensitive, 2 whole words, 4 backward. Name is
// the benchmark's, whose rows hold the limits.
void TimeAbsentSearch(benchmark::State& state, std::string_view Name)
{
    const TLineSearchOptions options = TLineSearchOptions::FromBits(static_cast<UInt64>(state.range(0)));
    const TVectorLines lines(Corpus().Lines);
    const bool backward = options.Contains(lsoBackward);
    const auto search = [&] {
        TSearchPos pos = backward ? TSearchPos{MaxInt, lines.GetCount() - 1} : TSearchPos{1, 0};
        Integer len = 0;
        const bool found = SearchInStrings(Absent, lines, options, TSysCharSet(" "), pos, len);
        benchmark::DoNotOptimize(found);
    };
    search();
    const double baseline = BestSeconds(MemmemJoined, 5);
    double best = 1e9;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        best = std::min(best, BestSeconds(search, 1));
        allocations += AllocationCount() - before;
    }
    ReportRatio(state, Name, "x_memmem", best / baseline);
    ReportRatio(state, Name, "allocs_per_line",
                static_cast<double>(allocations) / static_cast<double>(state.iterations() * LineCount));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Corpus().Joined.size()));
}

// With regard to case: forward, backward, whole words.
void SearchAbsent(benchmark::State& state)
{
    TimeAbsentSearch(state, "SearchAbsent");
}
BENCHMARK(SearchAbsent)->ArgName("options")->Arg(1)->Arg(5)->Arg(3)->Unit(benchmark::kMillisecond);

// Without regard to case, which compares folded bytes: forward, backward,
// whole words.
void SearchAbsentIgnoringCase(benchmark::State& state)
{
    TimeAbsentSearch(state, "SearchAbsentIgnoringCase");
}
BENCHMARK(SearchAbsentIgnoringCase)->ArgName("options")->Arg(0)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
