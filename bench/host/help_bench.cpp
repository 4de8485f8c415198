// Loading a 50,000-line help map against reading and splitting the same
// file; lookups afterwards never read it again.
#include "bench_support.h"

#include "bench/support/limits.h"
#include "bench/support/line_split.h"

#include "host/help_map.h"

#include <benchmark/benchmark.h>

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
        // The file read and cut into lines by the plain splitter, not by the
        // string list the map loads through: a reference sharing that would
        // slow with it and hide its slowdown.
        const double split = MedianMs(9, [] {
            const std::vector<std::string> lines = SplitIntoLines(ReadWholeFile(MapFile()));
            std::vector<std::pair<std::string, std::string>> pairs;
            pairs.reserve(lines.size());
            for (const std::string& line : lines) {
                const std::size_t equals = line.find('=');
                if (equals != std::string::npos)
                    pairs.emplace_back(line.substr(0, equals), line.substr(equals + 1));
            }
            benchmark::DoNotOptimize(pairs.data());
        });
        const double load = MedianMs(9, [] {
            THelpMap map;
            map.LoadFromFile(MapFile());
            benchmark::DoNotOptimize(map.GetCount());
        });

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

        State.counters["split_ms"] = split;
        State.counters["load_ms"] = load;
        State.counters["lookups_ms"] = lookups;
        State.counters["lookups_found"] = found;
        ReportRatio(State, "BM_HelpMapLoad", "load_per_split", load / split);
    }
}
BENCHMARK(BM_HelpMapLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
