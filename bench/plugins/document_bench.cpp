// A text document as the host drives it, in Brisand.so loaded by the
// stand-in host: commands called by name through ITextEditorCommands against
// the same operations called directly on a text source (its view bound, so
// both pay the view's work), and a 1,000,001-line netlist opened and saved
// through the host's file streams against loading and saving the same bytes
// in memory; and one settings change over open documents.
#include "bench/support/limits.h"
#include "bench/support/steady_heap.h"
#include "bench/support/timing.h"
#include "bench/textsource/netlist_corpus.h"

#include "hostapp/client_exports.h"
#include "hostapp/host_window.h"
#include "hostapp/standin_client.h"
#include "host/document_notification.h"
#include "host/text_editor_commands.h"
#include "platform/classes/memory_stream.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/startup_list.h"
#include "server/language_file_cache.h"
#include "server/library_startup.h"
#include "server/text_document.h"
#include "server/text_module.h"
#include "server/text_source.h"
#include "server/text_window.h"
#include "textsource/memo_source.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 5;

class TBenchDocument : public TTextDocument {
    DECLARE_CLASS(TBenchDocument, TTextDocument)
public:
    using TTextDocument::TTextDocument;
    std::string GetEditorViewKind() const override { return "BenchEditor"; }
    std::string GetPanelViewKind() const override { return "BenchSearchPanel"; }
};

class TBenchModule : public TAbstractTextModule {
    DECLARE_CLASS(TBenchModule, TAbstractTextModule)
public:
    explicit TBenchModule(IClient* Client, const char* Name = "Bench") : TAbstractTextModule(Client, Name) {}

protected:
    TServerDocument* NewDocument(const std::string& Kind, const std::string& FileName) override
    {
        return NewObject<TBenchDocument>(this, Kind, FileName);
    }
};

// The library's start-up and a module on the stand-in host's client, as a
// loaded plug-in has them.
struct TBenchHost {
    TBenchHost()
    {
        SetProgramFolder(HOSTAPP_PROGRAM_FOLDER);
        Startup = StartTextServerLibrary();
        SetExportedClient(Client.Get());
        Module = TInterfacePtr<IServerModule>(NewObject<TBenchModule>(Client.Get()));
    }
    ~TBenchHost()
    {
        Views.clear();
        Holders.clear();
        Host->UnloadPlugins();
        Module.Reset();
        SetExportedClient(nullptr);
        StopTextServerLibrary(Startup);
    }
    TInterfacePtr<TBenchDocument> Open(const std::string& Path) { return Open(Module.Get(), Path); }
    static TInterfacePtr<TBenchDocument> Open(IServerModule* Into, const std::string& Path)
    {
        auto document = TInterfacePtr<IServerDocument>::Adopt(Into->CreateDocument("NSX", Path.c_str()));
        document->DoFileLoad();
        return TInterfacePtr<TBenchDocument>(static_cast<TBenchDocument*>(document.Get()));
    }
    // A document of this process with its views in host windows, as the
    // host embeds the views of the documents it opens.
    TInterfacePtr<TBenchDocument> OpenEmbedded(const std::string& Path)
    {
        TInterfacePtr<TBenchDocument> document = Open(Path);
        for (Integer i = 0; i < document->GetViewCount(); ++i) {
            auto view = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(i));
            Holders.emplace_back(NewObject<TStandInHolder>(Client->GetMainWindowHandle()));
            Views.push_back(view);
            view->SetHolder(Holders.back().Get());
            view->AttachToHolder();
            view->SetBounds(0, 0, 800, 600);
            view->Show();
        }
        return document;
    }
    // Brisand.so, from where the build put it, serving kind "NSX" on the
    // same client, as the main job loads it.
    void LoadBrisand()
    {
        Host->SetKindModule("NSX", "Brisand");
        Host->LoadPlugin(BRISAND_LIBRARY);
    }
    // A Brisand document, opened by the host across the library boundary.
    TInterfacePtr<IServerDocument> OpenInPlugin(const std::string& Path)
    {
        return TInterfacePtr<IServerDocument>::Adopt(Host->OpenDocument("NSX", Path.c_str()));
    }

    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TStandInClient* Host = static_cast<TStandInClient*>(Client.Get());
    TInterfacePtr<IServerModule> Module;
    TStartupList* Startup = nullptr;
    // The holders outlive the views, which let go of them as they go.
    std::vector<TInterfacePtr<IExternalFormHolder>> Holders;
    std::vector<TInterfacePtr<IServerDocumentView>> Views;
};

std::string BenchPath(const char* Name)
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + Name;
}

// The host resolves each name once to its place in the interface; every call
// then goes through the table, here across the library boundary into a
// Brisand document. The direct calls go to the text source of a document of
// the same library code built into this process, its views embedded alike.
void BM_CommandsByNameAcrossTheLibrary(benchmark::State& State)
{
    TBenchHost host;
    host.LoadBrisand();
    const std::string path = BenchPath("dispatch.nsx");
    const std::string direct = BenchPath("dispatch-direct.nsx");
    WriteFileAtomically(path, MakeNetlist(1000));
    WriteFileAtomically(direct, MakeNetlist(1000));
    const TInterfacePtr<IServerDocument> plugged = host.OpenInPlugin(path);
    TInterfacePtr<ITextEditorCommands> commands;
    if (!plugged || !Supports(plugged.Get(), commands)) {
        State.SkipWithError("Brisand opened no document with the command interface");
        return;
    }
    const auto document = host.OpenEmbedded(direct);
    TTextSource& source = *document->GetWindow()->GetTextSource();
    const TTextEditorCommand down = FindTextEditorCommand("CursorDown")->Command;
    const TTextEditorCommand up = FindTextEditorCommand("CursorUp")->Command;
    const TTextEditorStateQuery undo = FindTextEditorStateQuery("GetUndoState")->Query;
    char parameters[HostParameterBufferSize] = "";
    constexpr int Calls = 1000000 / 3;
    for (auto _ : State) {
        const TMedians medians = AlternatingMedians(
            Runs,
            [&] {
                LongBool enabled = 0;
                for (int i = 0; i < Calls; ++i) {
                    (commands.Get()->*down)(parameters);
                    (commands.Get()->*up)(parameters);
                    (commands.Get()->*undo)(parameters, &enabled, nullptr, nullptr, nullptr, nullptr);
                }
                benchmark::DoNotOptimize(enabled);
            },
            [&] {
                bool enabled = false;
                for (int i = 0; i < Calls; ++i) {
                    source.CursorDown();
                    source.CursorUp();
                    enabled = source.CanUndo();
                }
                benchmark::DoNotOptimize(enabled);
            });
        State.counters["interface_ms"] = medians.Measured;
        State.counters["direct_ms"] = medians.Reference;
        ReportRatio(State, "BM_CommandsByNameAcrossTheLibrary", "interface_per_direct", medians.Ratio());
    }
    host.Host->CloseDocument(plugged.Get());
    std::remove(path.c_str());
    std::remove(direct.c_str());
}
BENCHMARK(BM_CommandsByNameAcrossTheLibrary)->Iterations(1)->Unit(benchmark::kMillisecond);

// The netlist opened as a Brisand document by the host (its file stream,
// the plug-in's load and views) against a text source loading the same
// bytes from memory; saved by the document through the host's stream
// against saving that text source into memory plus one safe-save write.
void BM_NetlistOpenAndSaveAcrossTheLibrary(benchmark::State& State)
{
    TBenchHost host;
    host.LoadBrisand();
    const std::string path = BenchPath("netlist.nsx");
    const std::string copy = BenchPath("netlist.copy");
    const std::string bytes = MakeNetlist(1000001);
    WriteFileAtomically(path, bytes);
    TMemoryStream input;
    input.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    TInterfacePtr<IServerDocument> document;
    const auto close = [&] {
        if (document)
            host.Host->CloseDocument(document.Get());
        document.Reset();
    };
    for (auto _ : State) {
        // A user's first open: the document's first load, in a process whose
        // allocator maps fresh memory as a started program's does.
        const std::vector<double> first = InChildProcess(
            [&] {
                const auto start = TClock::now();
                document = host.OpenInPlugin(path);
                return std::vector<double>{MsSince(start)};
            },
            false);
        if (first.size() != 1) {
            State.SkipWithError("the measuring process failed");
            break;
        }
        const TMedians open = MediansAfterReset(
            Runs, close, [&] { document = host.OpenInPlugin(path); },
            [&] {
                TMemoSource source(nullptr);
                input.SetPosition(0);
                source.LoadFromStream(&input);
            });
        document = host.OpenInPlugin(path);
        TMemoSource source(nullptr);
        input.SetPosition(0);
        source.LoadFromStream(&input);
        LongBool saved = LongTrue;
        const TMedians save = AlternatingMedians(
            Runs, [&] { saved &= document->DoFileSave(nullptr); },
            [&] {
                TMemoryStream stream;
                source.SaveToStream(&stream);
                WriteFileAtomically(copy, std::string_view(static_cast<const char*>(stream.GetMemory()),
                                                           static_cast<std::size_t>(stream.GetSize())));
            });
        std::string written, direct;
        if (!saved || !ReadFileBytes(path, written) || !ReadFileBytes(copy, direct) || written != direct) {
            State.SkipWithError("the document saved other bytes than its text source");
            break;
        }
        State.counters["first_open_ms"] = first[0];
        State.counters["open_ms"] = open.Measured;
        State.counters["memory_load_ms"] = open.Reference;
        State.counters["save_ms"] = save.Measured;
        State.counters["memory_save_and_write_ms"] = save.Reference;
        ReportRatio(State, "BM_NetlistOpenAndSaveAcrossTheLibrary", "open_per_memory_load", open.Ratio());
        ReportRatio(State, "BM_NetlistOpenAndSaveAcrossTheLibrary", "save_per_memory_save_and_write", save.Ratio());
    }
    close();
    std::remove(path.c_str());
    std::remove(copy.c_str());
}
BENCHMARK(BM_NetlistOpenAndSaveAcrossTheLibrary)->Iterations(1)->Unit(benchmark::kMillisecond);

// One settings change with ten documents open in each of two modules (as
// the two plug-ins have them, here in one library): each document applies
// the settings once and no unchanged language file is read again, against
// one document's ApplyPreferences.
void BM_SettingsChangeOverTenDocumentsInEachModule(benchmark::State& State)
{
    constexpr int PerModule = 10;
    TBenchHost host;
    const TInterfacePtr<IServerModule> other(NewObject<TBenchModule>(host.Client.Get(), "BenchOther"));
    std::vector<TInterfacePtr<TBenchDocument>> documents;
    for (int i = 0; i < 2 * PerModule; ++i) {
        const std::string path = BenchPath(("settings" + std::to_string(i) + ".vhd").c_str());
        WriteFileAtomically(path, "entity counter is\nend entity;\n");
        documents.push_back(TBenchHost::Open(i < PerModule ? host.Module.Get() : other.Get(), path));
    }
    // Delivered as the host delivers it: the sender's module, then the other.
    const TInterfacePtr<IDocumentNotification> notice(
        NewObject<TDocumentNotification>(ncEditorSettingsChanged, documents.front().Get()));
    auto applied = [&] {
        Integer total = 0;
        for (const auto& document : documents)
            total += document->GetWindow()->GetPreferencesApplied();
        return total;
    };
    for (auto _ : State) {
        const Integer appliedBefore = applied();
        const Integer readsBefore = LanguageFileCache().GetReadCount();
        // The change takes some milliseconds of this thread's work, an apply
        // a tenth of one: on the wall clock the change alone would count the
        // waits for a processor of a busy machine, so both count the
        // thread's own time.
        const auto threadMs = [](auto Work) {
            return [Work] {
                const double start = NowMs(TTimeBase::Thread);
                Work();
                return NowMs(TTimeBase::Thread) - start;
            };
        };
        const std::vector<double> ms = MediansInTurn(Runs, threadMs([&] {
                                                          host.Module->ReceiveNotification(notice.Get());
                                                          other->ReceiveNotification(notice.Get());
                                                      }),
                                                      threadMs([&] { documents.back()->ApplyPreferences(); }));
        const TMedians medians{ms[0], ms[1]};
        // One untimed round and the timed runs of each.
        const double perDocument = double(applied() - appliedBefore - (Runs + 1)) / (2 * PerModule * (Runs + 1));
        const Integer reads = LanguageFileCache().GetReadCount() - readsBefore;
        State.counters["documents"] = 2 * PerModule;
        State.counters["change_ms"] = medians.Measured;
        State.counters["one_apply_ms"] = medians.Reference;
        ReportRatio(State, "BM_SettingsChangeOverTenDocumentsInEachModule", "change_per_one_apply", medians.Ratio());
        ReportRatio(State, "BM_SettingsChangeOverTenDocumentsInEachModule", "applies_per_document_per_change",
                    perDocument);
        ReportRatio(State, "BM_SettingsChangeOverTenDocumentsInEachModule", "language_files_read", double(reads));
    }
    for (int i = 0; i < 2 * PerModule; ++i)
        std::remove(BenchPath(("settings" + std::to_string(i) + ".vhd").c_str()).c_str());
}
BENCHMARK(BM_SettingsChangeOverTenDocumentsInEachModule)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
