#include "platform/classes/string_list.h"

#include <benchmark/benchmark.h>

#include <random>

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
