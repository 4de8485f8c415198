// Opening a VHDL file that is one 10 MB line through the editor window, as
// a document does (the window bound to the file when made, then the file
// read): the time of the open, and how often the line was parsed on the way
// (each parse is followed by measuring the line).
#include "bench/support/limits.h"
#include "bench/support/timing.h"

#include "editor/editor_startup.h"
#include "host/library_globals.h"
#include "host/vfs_api.h"
#include "hostapp/standin_client.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "server/text_panel.h"
#include "server/text_source.h"
#include "server/text_window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::string TenMegabyteLine()
{
    std::string line;
    while (line.size() < 10u << 20)
        line += "signal count_a : std_logic_vector(7 downto 0) := x\"00\"; ";
    return line;
}

// Counts the parses of line 0.
struct TParseCounter {
    void AfterParse(TObject*, Integer Line, std::string_view, std::string&) { Parses += Line == 0; }
    int Parses = 0;
};

void BM_OpenATenMegabyteLine(benchmark::State& State)
{
    InitEditorUnit();
    TStandInClient* standIn = NewObject<TStandInClient>();
    TInterfacePtr<IClient> client{standIn};
    SetClient(client.Get());
    BindVFSExports();
    SetProgramFolder(PROJECT_DATA_FOLDER);
    const char* tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/long_line_open_bench.vhd";
    WriteFileAtomically(path, TenMegabyteLine());
    std::unique_ptr<TTextPanel> panel(NewObject<TTextPanel>(nullptr));
    TParseCounter counter;
    double openMs = 0;
    for (auto _ : State) {
        std::unique_ptr<TTextWindow> window(NewObject<TTextWindow>(nullptr, panel.get()));
        window->SetDocumentFile(path);
        counter.Parses = 0;
        window->GetTextSource()->OnAfterParse = TAfterParseEvent::Bind<&TParseCounter::AfterParse>(&counter);
        const auto start = TClock::now();
        window->LoadFromFile(path);
        openMs = MsSince(start);
        State.SetIterationTime(openMs / 1000);
    }
    State.counters["open_ms"] = openMs;
    ReportRatio(State, "BM_OpenATenMegabyteLine", "parses", counter.Parses);
    panel.reset();
    DeleteFile(path);
    SetProgramFolder("");
    UnbindVFSExports();
    SetClient(nullptr);
    DoneEditorUnit();
}
BENCHMARK(BM_OpenATenMegabyteLine)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
