// Refreshing a language folder of 2,000 scheme and 2,000 template files with
// 10,000 associations: against listing the folder and reading and splitting
// "Languages.ini"; and 10,000 refreshes of an unchanged folder against
// 10,000 stats of the file.
#include "bench/support/limits.h"
#include "bench/support/timing.h"

#include "platform/system/files.h"
#include "platform/system/find_files.h"
#include "platform/system/folders.h"
#include "server/language_manager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int Languages = 2000;
constexpr int Associations = 10000;
// With nine runs, each median is the fifth of the nine sorted times.
constexpr int Runs = 9;
// Each of the 2,000 languages gets a scheme and a template file; the 10,000 associations map
// extension i to language i mod 2,000, so every language has five, e.g. ext1, ext2001 and ext4001
// all go to Language1.
constexpr int UnchangedRefreshes = 10000;

void Configure(TLanguageManager& M)
{
    // Both directories name the one subfolder that MakeFolder fills under the program folder it
    // sets.
    M.IniFileName = "Languages.ini";
    M.SyntaxDirectory = M.TemplateDirectory = "System/Languages/";
    M.SyntaxFileExtension = "syn";
    M.TemplateFileExtension = "tpl";
}

// The program folder, made under the temporary folder.
std::string MakeFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string program = std::string(tmp && *tmp ? tmp : "/tmp") + "/language_bench/";
    const std::string folder = program + "System/Languages/";
    // Removing the whole tree first keeps files left by an earlier run from adding to the listing.
    std::filesystem::remove_all(program);
    std::filesystem::create_directories(folder);
    for (int i = 0; i < Languages; ++i) {
        const std::string name = folder + "Language" + std::to_string(i);
        WriteFileAtomically(name + ".syn", "scheme");
        WriteFileAtomically(name + ".tpl", "templates");
    }
    // The file has CR LF line ends: a header line and 10,000 association lines, 10,001 lines in
    // all, which ListAndSplit counts.
    std::string ini = "[FileAssociations]\r\n";
    for (int i = 0; i < Associations; ++i)
        ini += "ext" + std::to_string(i) + "=Language" + std::to_string(i % Languages) + "\r\n";
    WriteFileAtomically(folder + "Languages.ini", ini);
    SetProgramFolder(program);
    return folder;
}

std::size_t ListAndSplit(const std::string& Folder)
{
    // Sums the found names' lengths and the number of ini lines, so the result depends on all the
    // work; the split steps past each CR LF, and a last line without one ends at the text's end,
    // after which start passes the size and the loop stops.
    std::size_t count = 0;
    for (const char* mask : {"*.syn", "*.tpl"}) {
        TSearchRec found;
        for (int rc = FindFirst(Folder + mask, faArchive, found); rc == 0; rc = FindNext(found))
            count += found.Name.size();
        FindClose(found);
    }
    std::string text;
    ReadFileBytes(Folder + "Languages.ini", text);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; start < text.size(); start = end + 2) {
        end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.emplace_back(text, start, end - start);
    }
    return count + lines.size();
}

void BM_RefreshALargeFolder(benchmark::State& State)
{
    const std::string folder = MakeFolder();
    const std::string ini = folder + "Languages.ini";
    for (auto _ : State) {
        Integer found = 0;
        const TMedians refresh = AlternatingMedians(
            Runs,
            [&] {
                // A fresh manager in each run makes every timed refresh a full one, not a check of
                // an unchanged folder.
                TLanguageManager manager;
                Configure(manager);
                manager.Refresh();
                found = manager.GetAssociationCount();
            },
            [&] { benchmark::DoNotOptimize(ListAndSplit(folder)); });

        // Refreshed once here, so each timed refresh below finds the folder unchanged.
        TLanguageManager manager;
        Configure(manager);
        manager.Refresh();
        const TMedians unchanged = AlternatingMedians(
            Runs,
            [&] {
                for (int i = 0; i < UnchangedRefreshes; ++i)
                    manager.Refresh();
            },
            [&] {
                for (int i = 0; i < UnchangedRefreshes; ++i)
                    benchmark::DoNotOptimize(FileAge(ini));
            });
        State.counters["associations"] = found;
        State.counters["refresh_ms"] = refresh.Measured;
        State.counters["list_read_ms"] = refresh.Reference;
        State.counters["unchanged_refreshes_ms"] = unchanged.Measured;
        State.counters["stats_ms"] = unchanged.Reference;
        ReportRatio(State, "BM_RefreshALargeFolder", "refresh_per_list_read", refresh.Ratio());
        ReportRatio(State, "BM_RefreshALargeFolder", "unchanged_per_stat", unchanged.Ratio());
    }
    // Clears the program folder that MakeFolder set.
    SetProgramFolder("");
}
BENCHMARK(BM_RefreshALargeFolder)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
