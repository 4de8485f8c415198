// Reading and writing a full recent list (99 expressions of 4 KB with line
// breaks and "|", and "(All)") against a plain stream write of the same
// bytes, with a plain read and safe write of them beside (no ratio: the
// safe write's flush takes most of both and varies from one write to the
// next by more than the list's own work); and a file claiming a count of
// 2147483647 against one claiming 100.
#include "bench_support.h"

#include "bench/support/limits.h"

#include "host/recent_expressions.h"
#include "host/server_module.h"
#include "platform/classes/mem_ini_file.h"
#include "platform/classes/registry_ini_file.h"
#include "platform/system/files.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <optional>

namespace {

class TBenchModule : public TServerModule {
public:
    using TServerModule::TServerModule;

protected:
    TServerDocument* NewDocument(const std::string&, const std::string&) override { return nullptr; }
};

std::string Expression(int K)
{
    std::string text;
    while (text.size() < 4096)
        text += "sig_" + std::to_string(K) + " = '1' | clk'event\r\n";
    return text;
}

std::string ReadAll(const std::string& Name)
{
    std::ifstream in(Name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void BM_RecentListReadAndWrite(benchmark::State& State)
{
    const TInterfacePtr<IServerModule> module(NewObject<TBenchModule>(nullptr, "Bench"));
    TRecentExpressionList& library = *GetRecentExpressions();
    for (int k = 1; k < TRecentExpressionList::Capacity; ++k)
        library.Add(Expression(k), "description " + std::to_string(k));
    library.Save();
    const std::string file = library.RecentFileName();
    const std::string bytes = ReadAll(file);

    for (auto _ : State) {
        // Every file this system writes goes through the atomic replace, so
        // the plain read and write is the system's own; a stream write
        // without it is shown beside. The three run in turn, after an
        // untimed round, so that a slower moment of the disk or the machine
        // falls on each alike.
        const auto plainReadAndWrite = [&] {
            std::string read;
            ReadFileBytes(file, read);
            WriteFileAtomically(file + ".copy", read);
        };
        const auto streamReadAndWrite = [&] {
            const std::string read = ReadAll(file);
            std::ofstream(file + ".copy", std::ios::binary).write(read.data(), static_cast<std::streamsize>(read.size()));
        };
        std::optional<TRecentExpressionList> list;
        const auto loadAndSave = [&] {
            list.emplace();
            list->Save();
        };
        std::vector<double> plainTimes, streamTimes, times;
        for (int i = 0; i < 10; ++i) {
            const auto timed = [&](auto&& Work, std::vector<double>& Into) {
                const auto start = TClock::now();
                Work();
                if (i > 0)
                    Into.push_back(MsSince(start));
            };
            timed(plainReadAndWrite, plainTimes);
            timed(streamReadAndWrite, streamTimes);
            timed(loadAndSave, times);
            list.reset(); // saves once more, outside the timing
        }
        const double plain = Median(plainTimes), streamed = Median(streamTimes), listed = Median(times);
        // Where the saving goes: the registry copy and the file's own INI.
        const double registryCopy = MedianMs(5, [&] {
            TRegistryIniFile registry("Software\\Vorstal\\Pelorwin");
            library.SaveTo(registry);
        });
        const double fileIni = MedianMs(5, [&] {
            TMemIniFile ini(file);
            library.SaveTo(ini);
            ini.UpdateFile();
        });
        const auto countFile = [&](const std::string& Count) {
            std::string text = bytes;
            const std::string key = "RecentExpressionCount=100";
            text.replace(text.find(key), key.size(), "RecentExpressionCount=" + Count);
            std::ofstream(file, std::ios::binary) << text;
            std::vector<double> loads;
            for (int i = 0; i < 10; ++i) {
                list.reset(); // its saving is left out of the timing
                const auto start = TClock::now();
                list.emplace();
                if (i > 0)
                    loads.push_back(MsSince(start));
            }
            return Median(loads);
        };
        const double loadHundred = countFile("100");
        const double loadHuge = countFile("2147483647");
        list.reset();
        std::ofstream(file, std::ios::binary) << bytes;

        State.counters["plain_ms"] = plain;
        State.counters["list_ms"] = listed;
        State.counters["file_bytes"] = double(bytes.size());
        State.counters["stream_write_ms"] = streamed;
        State.counters["registry_copy_ms"] = registryCopy;
        State.counters["recent_file_ms"] = fileIni;
        State.counters["load_claiming_100_ms"] = loadHundred;
        ReportRatio(State, "BM_RecentListReadAndWrite", "huge_per_hundred", loadHuge / loadHundred);
        ReportRatio(State, "BM_RecentListReadAndWrite", "list_per_stream", listed / streamed);
    }
}
BENCHMARK(BM_RecentListReadAndWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
