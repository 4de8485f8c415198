// A text document as the host drives it: commands called by name through
// ITextEditorCommands against the same operations called directly on the
// document's text source (its view bound, so both pay the view's work), and
// a 1,000,001-line netlist opened and saved through the host's file streams
// against loading and saving the same bytes in memory.
#include "bench/support/timing.h"
#include "bench/textsource/netlist_corpus.h"

#include "hostapp/client_exports.h"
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

    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TInterfacePtr<IServerModule> Module;
    TStartupList* Startup = nullptr;
};

std::string BenchPath(const char* Name)
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + Name;
}

void BM_CommandsByNameThroughTheInterface(benchmark::State& State)
{
    TBenchHost host;
    const std::string path = BenchPath("dispatch.nsx");
    WriteFileAtomically(path, MakeNetlist(1000));
    const auto document = host.Open(path);
    TTextSource& source = *document->GetWindow()->GetTextSource();
    ITextEditorCommands* commands = document.Get();
    // The host resolves each name once.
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
                    (commands->*down)(parameters);
                    (commands->*up)(parameters);
                    (commands->*undo)(parameters, &enabled, nullptr, nullptr, nullptr, nullptr);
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
        State.counters["interface_per_direct"] = medians.Ratio();
        std::printf("1,000,000 commands by name: %.1f ms through the interface, %.1f ms directly (%.2fx, at most 2)\n",
                    medians.Measured, medians.Reference, medians.Ratio());
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_CommandsByNameThroughTheInterface)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NetlistOpenAndSaveThroughTheHost(benchmark::State& State)
{
    TBenchHost host;
    const std::string path = BenchPath("netlist.nsx");
    const std::string copy = BenchPath("netlist.copy");
    const std::string bytes = MakeNetlist(1000001);
    WriteFileAtomically(path, bytes);
    for (auto _ : State) {
        const TMedians open = AlternatingMedians(
            Runs, [&] { benchmark::DoNotOptimize(host.Open(path)); },
            [&] {
                TMemoSource source(nullptr);
                TMemoryStream stream;
                stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
                stream.SetPosition(0);
                source.LoadFromStream(&stream);
            });
        const auto document = host.Open(path);
        TTextSource& source = *document->GetWindow()->GetTextSource();
        const TMedians save = AlternatingMedians(
            Runs, [&] { benchmark::DoNotOptimize(document->DoFileSave(nullptr)); },
            [&] {
                TMemoryStream stream;
                source.SaveToStream(&stream);
                WriteFileAtomically(copy, std::string_view(static_cast<const char*>(stream.GetMemory()),
                                                           static_cast<std::size_t>(stream.GetSize())));
            });
        State.counters["open_per_memory_load"] = open.Ratio();
        State.counters["save_per_memory_save_and_write"] = save.Ratio();
        std::printf("1,000,001-line netlist: open %.0f ms, memory load %.0f ms (%.2fx, at most 1.5); "
                    "save %.0f ms, memory save and safe write %.0f ms (%.2fx, at most 1.5)\n",
                    open.Measured, open.Reference, open.Ratio(), save.Measured, save.Reference, save.Ratio());
    }
    std::remove(path.c_str());
    std::remove(copy.c_str());
}
BENCHMARK(BM_NetlistOpenAndSaveThroughTheHost)->Iterations(1)->Unit(benchmark::kMillisecond);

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
        const TMedians medians = AlternatingMedians(
            Runs,
            [&] {
                host.Module->ReceiveNotification(notice.Get());
                other->ReceiveNotification(notice.Get());
            },
            [&] { documents.back()->ApplyPreferences(); });
        // One untimed round and the timed runs of each.
        const double perDocument = double(applied() - appliedBefore - (Runs + 1)) / (2 * PerModule * (Runs + 1));
        const Integer reads = LanguageFileCache().GetReadCount() - readsBefore;
        State.counters["change_per_one_apply"] = medians.Ratio();
        State.counters["applies_per_document_per_change"] = perDocument;
        State.counters["language_files_read"] = double(reads);
        std::printf("settings change over %d documents: %.2f ms, one document's ApplyPreferences %.3f ms "
                    "(%.2fx, at most 25); %.2f applies per document per change, %d language files read\n",
                    2 * PerModule, medians.Measured, medians.Reference, medians.Ratio(), perDocument, int(reads));
    }
    for (int i = 0; i < 2 * PerModule; ++i)
        std::remove(BenchPath(("settings" + std::to_string(i) + ".vhd").c_str()).c_str());
}
BENCHMARK(BM_SettingsChangeOverTenDocumentsInEachModule)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
