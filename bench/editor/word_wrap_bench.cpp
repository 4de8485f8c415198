// The wrap list's conversions cost O(log lines) and allocate nothing, and
// breaking a line is linear in its length.
#include "bench/foundation/alloc_counter.h"
#include "bench/support/limits.h"
#include "bench/textsource/source_timing.h"
#include "editor/word_wrap_list.h"
#include "editor/wrap_breaks.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace {

void BM_WrapConversionsNearAndFar(benchmark::State& State)
{
    TWordWrapList list;
    const std::vector<TWrapEntry> breaks{{30, 0, 0, 0, 0}, {60, 0, 0, 0, 0}};
    for (Integer l = 0; l < 1'000'001; ++l)
        list.SetLineRows(l, breaks);
    const auto convert = [&](Integer Line) {
        return [&list, Line] {
            for (int i = 0; i < 100'000; ++i) {
                const TWrapDisplayPos d = list.TextToDisplay(45, Line);
                benchmark::DoNotOptimize(list.RowToLine(d.Row + 1));
            }
        };
    };
    double nearMs = 0, farMs = 0;
    std::size_t allocations = 0;
    for (auto _ : State) {
        // The two tasks alternate over 9 rounds and each gets its median in milliseconds.
        const std::vector<double> ms = AlternatingTaskMedians({convert(10), convert(900'000)}, 9);
        nearMs = ms[0], farMs = ms[1];
        // One untimed far pass between two counts; any difference is an allocation made by the
        // conversions.
        const std::size_t before = AllocationCount();
        convert(900'000)();
        allocations = AllocationCount() - before;
        // The manual time is the two medians in seconds.
        State.SetIterationTime((nearMs + farMs) / 1000);
    }
    State.counters["near_ms"] = nearMs;
    ReportRatio(State, "BM_WrapConversionsNearAndFar", "far_to_near", farMs / nearMs);
    ReportRatio(State, "BM_WrapConversionsNearAndFar", "allocations", double(allocations));
}

void BM_WrapBreaksLinear(benchmark::State& State)
{
    // Pieces are added until the line reaches 1 MiB. Every ninth piece is a comma-free word longer
    // than the 29 passed below, and the rest end at a comma, the only delimiter.
    std::string line;
    for (std::size_t i = 0; line.size() < (1u << 20); ++i)
        line += (i % 9 == 0) ? "averyveryverylongidentifier_without_breaks " : "net_a, ";
    // Half the bytes, so a linear cost gives full_to_half near 2.
    const std::string_view full = line, half = full.substr(0, full.size() / 2);
    TDelimiterSet delims;
    delims.Assign(",");
    // One output vector serves every call of both tasks.
    std::vector<Integer> out;
    double fullMs = 0, halfMs = 0;
    for (auto _ : State) {
        const std::vector<double> ms = AlternatingTaskMedians({[&] { ComputeWrapBreaks(full, 29, delims, out); },
                                                    [&] { ComputeWrapBreaks(half, 29, delims, out); }},
                                       9);
        fullMs = ms[0], halfMs = ms[1];
        State.SetIterationTime(fullMs / 1000);
    }
    State.counters["full_ms"] = fullMs;
    ReportRatio(State, "BM_WrapBreaksLinear", "full_to_half", fullMs / halfMs);
}

}  // namespace

BENCHMARK(BM_WrapConversionsNearAndFar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WrapBreaksLinear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
