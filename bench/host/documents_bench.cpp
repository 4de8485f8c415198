// Creating, embedding and closing 10,000 documents of the test plug-in
// through the stand-in host: the last thousand cost no more than the first,
// and the allocator holds no more at the end than at the start.
#include "bench_support.h"

#include "bench/support/limits.h"

#include "hostapp/client_exports.h"
#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"

#include "platform/system/message_queue.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>
#include <vector>

namespace {

void BM_OpenAndCloseDocuments(benchmark::State& State)
{
    for (auto _ : State) {
        const TInterfacePtr<IClient> client(NewObject<TStandInClient>());
        auto* host = static_cast<TStandInClient*>(client.Get());
        SetExportedClient(client.Get());
        host->LoadPlugin(TEST_SERVER_LIBRARY);
        int views = 0;
        const auto openAndClose = [&](int I) {
            const std::string name = "/w/doc" + std::to_string(I) + ".vhd";
            auto document = TInterfacePtr<IServerDocument>::Adopt(client->OpenDocument("Test", name.c_str()));
            views += document ? document->GetViewCount() : 0;
            host->CloseDocument(document.Get());
            // The host's loop runs between documents.
            MSG msg;
            while (PeekMessage(msg, 0, 0, 0, PM_REMOVE))
                DispatchMessage(msg);
        };
        for (int i = 0; i < 100; ++i) // the allocator's and the window table's first growth
            openAndClose(i);
        ClearHostCalls();
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;

        // Timed a hundred documents at a time: the first and the last
        // thousand are each the median of their ten groups, so that a
        // moment of another process's work does not pass for growth.
        std::vector<double> groups;
        for (int block = 0; block < 10; ++block) {
            for (int group = 0; group < 10; ++group) {
                const auto start = TClock::now();
                for (int i = 0; i < 100; ++i)
                    openAndClose(block * 1000 + group * 100 + i);
                groups.push_back(MsSince(start));
            }
            ClearHostCalls(); // the stand-in host's own log of calls
        }
        malloc_trim(0);
        const std::size_t after = mallinfo2().uordblks;
        const double growth = (static_cast<double>(after) - static_cast<double>(before)) / 1024.0;
        const double first = Median({groups.begin(), groups.begin() + 10}) * 10;
        const double last = Median({groups.end() - 10, groups.end()}) * 10;
        State.counters["first_1000_ms"] = first;
        State.counters["last_1000_ms"] = last;
        State.counters["views_embedded"] = views;
        ReportRatio(State, "BM_OpenAndCloseDocuments", "last_per_first", last / first);
        ReportRatio(State, "BM_OpenAndCloseDocuments", "heap_growth_kb", growth);
        host->UnloadPlugins();
        SetExportedClient(nullptr);
    }
}
BENCHMARK(BM_OpenAndCloseDocuments)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
