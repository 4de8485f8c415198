// Loading a 50,000-line help map against reading, splitting and sorting the
// same file; lookups afterwards never read it again.
#include "bench_support.h"

#include "bench/support/limits.h"
#include "bench/support/line_split.h"
#include "bench/support/plain_fold.h"

#include "host/help_map.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>
#include <vector>

namespace {

std::string MapFile()
{
    return BenchFolder() + "/program/Bench.id";
}

void WriteMap()
{
    std::ofstream out(MapFile(), std::ios::binary);
    for (int i = 0; i < 50000; ++i) {
        out << "Dlg_Form" << i % 700 << "_Control" << i;
        if (i % 10 == 0)
            out << "=1,Server" << i % 7 << ":Process" << i << "\r\n";
        else
            out << "=" << 1000 + i << "\r\n";
    }
}

void BM_HelpMapLoad(benchmark::State& State)
{
    WriteMap();
    for (auto _ : State) {
        // What loading cannot do with less: the file read, cut into lines,
        // split at "=" and sorted by key ignoring case, by the plain splitter
        // and a comparison of the bench's own, not by the string list and
        // the comparison the map loads through: a reference sharing those
        // would slow with them and hide their slowdown.
        auto split = [] {
            const std::vector<std::string> lines = SplitIntoLines(ReadWholeFile(MapFile()));
            std::vector<std::pair<std::string, std::string>> pairs;
            pairs.reserve(lines.size());
            for (const std::string& line : lines) {
                const std::size_t equals = line.find('=');
                if (equals != std::string::npos)
                    pairs.emplace_back(line.substr(0, equals), line.substr(equals + 1));
            }
            std::stable_sort(pairs.begin(), pairs.end(), [](const auto& A, const auto& B) {
                return PlainCompareIgnoringCase(A.first, B.first) < 0;
            });
            benchmark::DoNotOptimize(pairs.data());
        };
        auto load = [] {
            THelpMap map;
            map.LoadFromFile(MapFile());
            benchmark::DoNotOptimize(map.GetCount());
        };
        // In turns, so that both see the same state of a busy machine.
        const TMedians loading = AlternatingMedians(9, load, split);

        // Lookups in a loaded map: the file is gone, so a re-read would fail.
        THelpMap map;
        std::string helpFile = BenchFolder() + "/program/Bench.hlp";
        LookupHelpContext("Dlg_Form1_Control1", "", helpFile, map);
        const std::string moved = MapFile() + ".away";
        std::rename(MapFile().c_str(), moved.c_str());
        Integer found = 0;
        const auto start = TClock::now();
        for (int i = 1; i < 50000; i += 10)
            found += LookupHelpContext("Control" + std::to_string(i), "Form" + std::to_string(i % 700), helpFile, map) != 0;
        const double lookups = MsSince(start);
        std::rename(moved.c_str(), MapFile().c_str());

        State.counters["split_ms"] = loading.Reference;
        State.counters["load_ms"] = loading.Measured;
        State.counters["lookups_ms"] = lookups;
        State.counters["lookups_found"] = found;
        ReportRatio(State, "BM_HelpMapLoad", "load_per_split", loading.Ratio());
    }
}
BENCHMARK(BM_HelpMapLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
