#include "platform/classes/string_list.h"

#include "bench/support/limits.h"
#include "bench/support/timing.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Found-instance lists reach 10^5 entries; appending must stay linear.
void AppendStrings(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TStringList list;
        for (int i = 0; i < count; ++i)
            list.Add("line of found text");
        benchmark::DoNotOptimize(list.GetCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(AppendStrings)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

void SortedInserts(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::mt19937 random(1);
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("key" + std::to_string(random()));
    for (auto _ : state) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(dupAccept);
        for (const std::string& key : keys)
            list.Add(key);
        benchmark::DoNotOptimize(list.GetCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SortedInserts)->RangeMultiplier(10)->Range(1000, 100000);

std::vector<std::string> RandomKeys(int Count)
{
    std::mt19937 random(1);
    std::vector<std::string> keys;
    for (int i = 0; i < Count; ++i)
        keys.push_back("key" + std::to_string(random()));
    return keys;
}

// Keys[First..First+Count) inserted into a sorted list.
double SortedInsertMs(const std::vector<std::string>& Keys, std::size_t First, std::size_t Count)
{
    const auto start = TClock::now();
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(dupAccept);
    for (std::size_t i = First; i < First + Count; ++i)
        list.Add(Keys[i]);
    benchmark::DoNotOptimize(list.GetCount());
    return MsSince(start);
}

// The keys' ten slices of a tenth each, each inserted into a list of its
// own: the same keys and work per key as one list of all, ten times over,
// and long enough to time steadily beside it.
double TenSmallListsMs(const std::vector<std::string>& Keys)
{
    double total = 0;
    for (std::size_t slice = 0; slice < 10; ++slice)
        total += SortedInsertMs(Keys, slice * Keys.size() / 10, Keys.size() / 10);
    return total;
}

double AppendAndSortMs(const std::vector<std::string>& Keys)
{
    const auto start = TClock::now();
    TStringList list;
    list.SetDuplicates(dupAccept);
    for (const std::string& key : Keys)
        list.Add(key);
    list.Sort();
    benchmark::DoNotOptimize(list.GetCount());
    return MsSince(start);
}

// 100,000 sorted inserts against 10,000 (linear growth would be 10 times,
// quadratic 100; each insert's binary search and its move within a block of
// a few hundred items make it a little more than linear) and against
// appending the same keys and sorting once; medians of alternating runs.
// The 10,000 are the mean of ten lists of 10,000.
void SortedInsertRatios(benchmark::State& state)
{
    const std::vector<std::string> keys = RandomKeys(100000);
    for (auto _ : state) {
        std::vector<double> small, large, sorted;
        for (int run = 0; run < 5; ++run) {
            small.push_back(TenSmallListsMs(keys) / 10);
            large.push_back(SortedInsertMs(keys, 0, keys.size()));
            sorted.push_back(AppendAndSortMs(keys));
        }
        const double s = Median(small), l = Median(large), a = Median(sorted);
        state.counters["10k_ms"] = s;
        state.counters["100k_ms"] = l;
        state.counters["append_sort_100k_ms"] = a;
        ReportRatio(state, "SortedInsertRatios", "large_per_small", l / s);
        ReportRatio(state, "SortedInsertRatios", "large_per_append_sort", l / a);
    }
}
BENCHMARK(SortedInsertRatios)->Iterations(1)->Unit(benchmark::kMillisecond);

void TextOfManyLines(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "some line of text\r\n";
    for (auto _ : state) {
        TStringList list;
        list.SetText(text);
        benchmark::DoNotOptimize(list.GetText().size());
    }
}
BENCHMARK(TextOfManyLines);

} // namespace
