// Saving an INI file as "Languages.ini" is saved: its sections erased, then
// every key written again, then the file replaced once. With 8,000 and with
// 16,000 keys: the time grows with the file, so twice the keys take about
// twice as long (a save that scanned the file for each key would take about
// four times as long). The ratio is reported.
#include "platform/classes/mem_ini_file.h"

#include "bench/support/limits.h"
#include "bench/support/timing.h"
#include "platform/system/files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr const char* Section = "FileAssociations";

std::string Extension(int I)
{
    return "ext" + std::to_string(I);
}

std::string Language(int I)
{
    return "Language" + std::to_string(I % 100);
}

// The file as the last save left it.
void WriteFile(const std::string& Path, int Keys)
{
    std::string text = "[Schemes]\r\nVHDL=System/Languages/VHDL.syn\r\n\r\n[" + std::string(Section) + "]\r\n";
    for (int i = 0; i < Keys; ++i)
        text += Extension(i) + "=" + Language(i) + "\r\n";
    WriteFileAtomically(Path, text);
}

double MedianSave(const std::string& Path, int Keys)
{
    WriteFile(Path, Keys);
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        TMemIniFile ini(Path);
        const auto start = TClock::now();
        ini.EraseSection(Section);
        for (int i = 0; i < Keys; ++i)
            ini.WriteString(Section, Extension(i), Language(i));
        ini.UpdateFile();
        times.push_back(MsSince(start));
    }
    return Median(times);
}

void BM_SaveManyKeys(benchmark::State& State)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/mem_ini_file_bench.ini";
    for (auto _ : State) {
        const double half = MedianSave(path, 8000);
        const double full = MedianSave(path, 16000);
        State.counters["save_16k_ms"] = full;
        State.counters["save_8k_ms"] = half;
        ReportRatio(State, "BM_SaveManyKeys", "ratio_16k_to_8k", full / half);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveManyKeys)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
