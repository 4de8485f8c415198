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

namespace {

constexpr int Runs = 9;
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

// One save of Keys keys into a file that holds them.
void Save(const std::string& Path, int Keys)
{
    TMemIniFile ini(Path);
    ini.EraseSection(Section);
    for (int i = 0; i < Keys; ++i)
        ini.WriteString(Section, Extension(i), Language(i));
    ini.UpdateFile();
}

void BM_SaveManyKeys(benchmark::State& State)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp && *tmp ? tmp : "/tmp";
    const std::string half = folder + "/mem_ini_file_bench_8k.ini", full = folder + "/mem_ini_file_bench_16k.ini";
    WriteFile(half, 8000);
    WriteFile(full, 16000);
    for (auto _ : State) {
        // In turn, so that a slower moment of the disk or the machine falls
        // on both sizes alike; the reading of each file is timed with it.
        const TMedians m = AlternatingMedians(Runs, [&] { Save(full, 16000); }, [&] { Save(half, 8000); });
        State.counters["save_16k_ms"] = m.Measured;
        State.counters["save_8k_ms"] = m.Reference;
        ReportRatio(State, "BM_SaveManyKeys", "ratio_16k_to_8k", m.Ratio());
    }
    std::filesystem::remove(half);
    std::filesystem::remove(full);
}
BENCHMARK(BM_SaveManyKeys)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
