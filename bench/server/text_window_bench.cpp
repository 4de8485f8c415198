// The editor window on the 1,000,001-line netlist, each figure a ratio of
// medians measured in one run against a plain piece of work:
// - opening it through the stand-in host's file stream against loading a
//   text source from memory (at most 1.5), saving it against writing it to
//   memory plus one safe-save write (at most 1.5);
// - what the window, view and panel hold per line beyond the text source
//   alone (at most 16 bytes);
// - "UnLink" with 10,000 breakpoints (at most 0.25 of a load), 1,000
//   "HiLightLine" steps down the file (at most 0.1 of a load), and
//   "GetAllBreakPoints" with 10,000 breakpoints against a plain scan of the
//   line states (at most 2);
// - filling the found list for a token on every tenth line against the
//   panel search loop alone (at most 2), and typing 10,000 characters at the
//   end against typing them into a 100-line document (at most 2).
#include "bench/support/limits.h"
#include "bench/support/steady_heap.h"
#include "bench/support/timing.h"
#include "bench/textsource/netlist_corpus.h"
#include "bench/textsource/source_timing.h"

#include "editor/editor_startup.h"
#include "editor/gutter_images.h"
#include "host/library_globals.h"
#include "host/text_editor_commands.h"
#include "host/vfs_api.h"
#include "hostapp/standin_client.h"
#include "platform/classes/dx_edit.h"
#include "platform/classes/list_box.h"
#include "platform/classes/memory_stream.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "server/parameter_commands.h"
#include "server/text_panel.h"
#include "server/text_source.h"
#include "server/text_view.h"
#include "server/text_window.h"
#include "textsource/source_strings.h"
#include "textsource/string_item.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int NetlistLines = 1000001;
constexpr int Runs = 5;

std::string TempPath(const std::string& Name)
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + Name;
}

std::size_t BytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The host, the editor library and one window with its panel.
struct TWindowBench {
    TStandInClient* StandIn = NewObject<TStandInClient>();
    TInterfacePtr<IClient> Client{StandIn};
    std::unique_ptr<TTextPanel> Panel;
    std::unique_ptr<TTextWindow> Window;
    std::string Netlist = MakeNetlist(NetlistLines);
    std::string Path = TempPath("window_bench_netlist.cir");

    TWindowBench()
    {
        InitEditorUnit();
        SetClient(Client.Get());
        BindVFSExports();
        SetProgramFolder(PROJECT_DATA_FOLDER);
        WriteFileAtomically(Path, Netlist);
        Panel.reset(NewObject<TTextPanel>(nullptr));
        Window.reset(NewObject<TTextWindow>(nullptr, Panel.get()));
    }
    ~TWindowBench()
    {
        Window.reset();
        Panel.reset();
        SetProgramFolder("");
        UnbindVFSExports();
        SetClient(nullptr);
        DoneEditorUnit();
        DeleteFile(Path);
    }
    TTextSource* Source() const { return Window->GetTextSource(); }
    // The request's answer stays in the buffer.
    void Execute(const std::string& Request)
    {
        Buffer.assign(std::size_t(HostParameterBufferSize), '\0');
        std::memcpy(Buffer.data(), Request.data(), Request.size());
        Window->GetParameterCommands().ExecuteCommand(Buffer.data());
    }
    std::vector<char> Buffer;
};

void LoadFromMemory(const std::string& Text)
{
    auto source = std::unique_ptr<TTextSource>(NewObject<TTextSource>(nullptr));
    LoadSource(*source, Text);
    benchmark::DoNotOptimize(source->GetLineCount());
}

void BM_OpenAndSaveTheNetlist(benchmark::State& State)
{
    TWindowBench b;
    const std::string saved = TempPath("window_bench_saved.cir");
    const std::string written = TempPath("window_bench_written.cir");
    for (auto _ : State) {
        // A user's first open: the window's first load, in a process whose
        // allocator maps fresh memory as a started program's does.
        const std::vector<double> first = InChildProcess(
            [&] {
                const auto start = TClock::now();
                b.Window->LoadFromFile(b.Path);
                return std::vector<double>{MsSince(start)};
            },
            false);
        if (first.size() != 1) {
            State.SkipWithError("the measuring process failed");
            break;
        }
        const TMedians open = AlternatingMedians(
            Runs, [&] { b.Window->LoadFromFile(b.Path); }, [&] { LoadFromMemory(b.Netlist); });
        const TMedians save = AlternatingMedians(
            Runs, [&] { b.Window->SaveToFile("", saved); },
            [&] {
                TMemoryStream bytes;
                b.Source()->SaveToStream(&bytes);
                WriteFileAtomically(written, std::string_view(static_cast<const char*>(bytes.GetMemory()),
                                                              std::size_t(bytes.GetSize())));
            });
        State.counters["first_open_ms"] = first[0];
        State.counters["open_ms"] = open.Measured;
        State.counters["memory_load_ms"] = open.Reference;
        State.counters["save_ms"] = save.Measured;
        State.counters["memory_save_and_write_ms"] = save.Reference;
        ReportRatio(State, "BM_OpenAndSaveTheNetlist", "open_per_memory_load", open.Ratio());
        ReportRatio(State, "BM_OpenAndSaveTheNetlist", "save_per_memory_save_and_write", save.Ratio());
    }
    DeleteFile(saved);
    DeleteFile(written);
}
BENCHMARK(BM_OpenAndSaveTheNetlist)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowMemoryPerLine(benchmark::State& State)
{
    TWindowBench b;
    for (auto _ : State) {
        b.Window.reset();
        std::size_t before = BytesInUse();
        {
            auto source = std::unique_ptr<TTextSource>(NewObject<TTextSource>(nullptr));
            {
                TMemoryStream bytes;
                bytes.Write(b.Netlist.data(), Integer(b.Netlist.size()));
                bytes.SetPosition(0);
                source->LoadFromStream(&bytes);
            }
            const std::size_t alone = BytesInUse() - before;
            source.reset();
            before = BytesInUse();
            b.Window.reset(NewObject<TTextWindow>(nullptr, b.Panel.get()));
            b.Window->LoadFromFile(b.Path);
            const std::size_t window = BytesInUse() - before;
            const double perLine = (double(window) - double(alone)) / NetlistLines;
            State.counters["source_alone_mb"] = double(alone) / 1e6;
            State.counters["window_mb"] = double(window) / 1e6;
            ReportRatio(State, "BM_WindowMemoryPerLine", "extra_bytes_per_line", perLine);
        }
    }
}
BENCHMARK(BM_WindowMemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

// The debugger's figures in milliseconds: a load of the netlist into a new
// source, "UnLink" with 10,000 breakpoints and the execution point set, 1,000
// "HiLightLine" steps down the file, each the median of alternating rounds
// after one untimed round; then "GetAllBreakPoints" and the plain scan of the
// line states it is held against.
std::vector<double> DebuggerMarksFigures()
{
    TWindowBench b;
    b.Window->LoadFromFile(b.Path);
    TTextView* view = b.Window->GetView();
    const auto addBreakPoints = [&] {
        for (Integer line = 0; line < 10000 * 100; line += 100)
            view->AddBreakPoint(line);
    };
    std::unique_ptr<TCustomMemoSource> loaded;
    const std::vector<TTimedRun> runs = {
        {[&] { loaded = std::make_unique<TCustomMemoSource>(nullptr); }, [&] { LoadSource(*loaded, b.Netlist); }},
        {[&] {
             addBreakPoints();
             view->SetExecutionPoint(500000);
         },
         [&] { b.Execute("Command=LinkWithDebugger|Action=UnLink"); }},
        {nullptr,
         [&] {
             for (int step = 1; step <= 1000; ++step)
                 b.Execute("Command=HiLightLine|Action=HiLight|LineNumber=" + std::to_string(step * 1000));
         }},
    };
    AlternatingMedians(runs, 1);
    std::vector<double> figures = AlternatingMedians(runs, Runs);
    loaded.reset();

    addBreakPoints();
    // The plain scan reads the line records where they lie, as the answer's
    // own search does, rather than asking for each line's state, and lists
    // the lines it finds as the answer does. A scan that only counted was a
    // loop of another kind: how fast a loop that stores now and then runs
    // moved by half with where the linker placed it, so the figure moved
    // with unrelated changes; now both sides are such loops.
    const Integer image = view->GetGutterImgs()->IndexOfName(TTextView::BreakPointMark);
    const TMedians list = AlternatingMedians(
        Runs, [&] { b.Execute("Command=BreakPoint|Action=GetAllBreakPoints"); },
        [&] {
            std::vector<Integer> lines;
            Integer line = 0;
            b.Source()->GetInternalStrings()->GetStore().VisitRange(0, MaxInt, [&](const TStringItem& Item) {
                if ((Item.LineStates & (1u << image)) != 0)
                    lines.push_back(line);
                ++line;
                return true;
            });
            benchmark::DoNotOptimize(lines.data());
        });
    figures.push_back(list.Measured);
    figures.push_back(list.Reference);
    return figures;
}

// The loads and the marks alike are timed with the allocator held steady,
// so that neither side pays for freshly mapped pages the other reuses.
void BM_DebuggerMarksOnTheNetlist(benchmark::State& State)
{
    for (auto _ : State) {
        const std::vector<double> figures = InSteadyHeap(DebuggerMarksFigures);
        if (figures.size() != 5) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        const double load = figures[0], unlink = figures[1], steps = figures[2];
        const TMedians list{figures[3], figures[4]};
        State.counters["load_ms"] = load;
        State.counters["unlink_ms"] = unlink;
        State.counters["hilight_steps_ms"] = steps;
        State.counters["list_ms"] = list.Measured;
        State.counters["scan_ms"] = list.Reference;
        ReportRatio(State, "BM_DebuggerMarksOnTheNetlist", "unlink_per_load", unlink / load);
        ReportRatio(State, "BM_DebuggerMarksOnTheNetlist", "hilight_steps_per_load", steps / load);
        ReportRatio(State, "BM_DebuggerMarksOnTheNetlist", "list_per_scan", list.Ratio());
    }
}
BENCHMARK(BM_DebuggerMarksOnTheNetlist)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FoundListAndTyping(benchmark::State& State)
{
    TWindowBench b;
    b.Window->LoadFromFile(b.Path);
    for (Integer line = 0; line < b.Source()->GetLineCount(); line += 10)
        b.Source()->SetLine(line, b.Source()->GetLine(line) + " tok10");
    b.Panel->GetSearchEdit()->SetText("tok10");
    for (auto _ : State) {
        std::size_t entries = 0;
        const TMedians fill = AlternatingMedians(
            Runs,
            [&] {
                b.Window->RefreshFoundInstanceList();
                entries = std::size_t(b.Panel->GetFoundInstanceList()->GetCount());
            },
            [&] {
                Integer count = 0;
                for (Integer line = b.Window->PanelFindFirst("tok10", false, false, false); line != -1;
                     line = b.Window->PanelFindNext())
                    ++count;
                benchmark::DoNotOptimize(count);
            });

        // Typing at the end of the netlist against a 100-line document.
        TTextWindow* big = b.Window.get();
        std::unique_ptr<TTextWindow> small(NewObject<TTextWindow>(nullptr, b.Panel.get()));
        for (int i = 0; i < 100; ++i)
            small->GetTextSource()->GetLines()->Add(b.Source()->GetLine(i));
        const auto typeAtEnd = [](TTextWindow* W) {
            W->GetTextSource()->DocumentEnd();
            for (int i = 0; i < 10000; ++i)
                W->GetView()->ProcessChar(char('a' + i % 26));
        };
        const TMedians typing = AlternatingMedians(
            Runs, [&] { typeAtEnd(big); }, [&] { typeAtEnd(small.get()); });
        State.counters["found_entries"] = double(entries);
        State.counters["fill_ms"] = fill.Measured;
        State.counters["search_loop_ms"] = fill.Reference;
        State.counters["typing_ms"] = typing.Measured;
        State.counters["small_document_typing_ms"] = typing.Reference;
        ReportRatio(State, "BM_FoundListAndTyping", "fill_per_search_loop", fill.Ratio());
        ReportRatio(State, "BM_FoundListAndTyping", "typing_per_small_document", typing.Ratio());
    }
}
BENCHMARK(BM_FoundListAndTyping)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
