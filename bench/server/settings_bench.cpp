// Reading and writing the settings file when it also holds 20,000 keys of
// other programs: against reading and splitting the same file, and against
// writing its bytes through the safe save.
#include "bench/support/limits.h"
#include "bench/support/line_split.h"
#include "bench/support/timing.h"

#include "platform/system/files.h"
#include "server/editor_preferences.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// With fifteen runs, each median is the eighth of the fifteen sorted times.
constexpr int Runs = 15;

std::string BenchPath(const char* Name)
{
    // An empty TMPDIR counts as unset and falls back to /tmp.
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + Name;
}

// The defaults as saved, between two sections of foreign keys.
std::string PaddedSettings(const std::string& Path)
{
    std::string before = "[Earlier Tool]\r\n", after = "[Later Tool]\r\n";
    // Each section gets 10,000 lines, 20,000 foreign keys in all.
    for (int i = 0; i < 10000; ++i) {
        before += "Setting" + std::to_string(i) + "=some value of " + std::to_string(i * 7) + "\r\n";
        after += "Option" + std::to_string(i) + "=True\r\n";
    }
    WriteFileAtomically(Path, before);
    // The settings are saved into the file already holding the earlier section; the later section
    // is then appended after what was saved, and the returned bytes are the whole file.
    SetTextSettingsFileName(Path);
    SaveTextPreferences();
    std::string bytes;
    ReadFileBytes(Path, bytes);
    bytes += after;
    WriteFileAtomically(Path, bytes);
    return bytes;
}

std::vector<std::string> ReadAndSplit(const std::string& Path)
{
    return SplitIntoLines(ReadWholeFile(Path));
}

void BM_SettingsFileWithForeignKeys(benchmark::State& State)
{
    const std::string path = BenchPath("TextEditTamsket.INI");
    // The reference save writes to this copy, so it never changes the file that
    // LoadTextPreferences reads.
    const std::string copy = BenchPath("TextEditTamsket.copy");
    const std::string bytes = PaddedSettings(path);
    SetTextSettingsFileName(path);
    for (auto _ : State) {
        // The load and the reference read both go through the whole file, so both pay for the same
        // 20,000 foreign keys.
        const TMedians load = AlternatingMedians(
            Runs, [] { LoadTextPreferences(); }, [&] { benchmark::DoNotOptimize(ReadAndSplit(path)); });
        const TMedians save = AlternatingMedians(
            Runs, [] { SaveTextPreferences(); }, [&] { WriteFileAtomically(copy, bytes); });
        State.counters["file_bytes"] = double(bytes.size());
        State.counters["load_ms"] = load.Measured;
        State.counters["read_split_ms"] = load.Reference;
        State.counters["save_ms"] = save.Measured;
        State.counters["safe_write_ms"] = save.Reference;
        ReportRatio(State, "BM_SettingsFileWithForeignKeys", "load_per_read_split", load.Ratio());
        ReportRatio(State, "BM_SettingsFileWithForeignKeys", "save_per_safe_write", save.Ratio());
    }
    // Clears the settings file name so that later loads and saves are no longer pointed at the
    // temporary file.
    SetTextSettingsFileName("");
}
BENCHMARK(BM_SettingsFileWithForeignKeys)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
