// The editor control on the 1,000,001-line netlist: style changes coalesce
// into one reparse each (at most 1.2 times a ReparseAll), and
// WM_GETTEXTLENGTH and EM_LINEINDEX allocate nothing that grows with the
// text and cost at most a fifth of building Lines.Text: one pass over the
// line records, which memory bounds at about an eighth.
#include "bench/foundation/alloc_counter.h"
#include "bench/support/limits.h"
#include "bench/support/steady_heap.h"
#include "bench/textsource/netlist_corpus.h"
#include "bench/textsource/source_timing.h"

#include "editor/dc_memo.h"
#include "editor/editor_startup.h"
#include "editor/memo_env_options.h"
#include "foundation/simple_parser.h"
#include "platform/classes/strings.h"
#include "platform/system/messages.h"
#include "textsource/source_strings.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Colours every character with style 0 and keeps the state.
class TPlainParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    Integer ParseLine(std::string_view Text, Integer State, std::string& ColorS) override { return State; }
};

// Counts the full reparses its source announces.
class TCountingMemo : public TDCMemo {
public:
    using TDCMemo::TDCMemo;
    void SourceChanged(TObject* Sender, Integer FirstLine, Integer LastLine) override
    {
        if (GetTextSource()->GetUpdateState().Contains(msReparseAll))
            ++Reparses;
        TDCMemo::SourceChanged(Sender, FirstLine, LastLine);
    }
    int Reparses = 0;
};

struct TNetlistMemo {
    TNetlistMemo()
    {
        InitEditorUnit();
        Memo.reset(NewObject<TCountingMemo>(nullptr));
        Memo->SetUseMonoFont(false);
        Memo->SetSyntaxParser(&Parser);
        LoadSource(*Memo->GetTextSource(), MakeNetlist(1000001));
        ParseAll();
    }
    ~TNetlistMemo()
    {
        Memo->SetSyntaxParser(nullptr);
        Memo.reset();
        FreeGlobalOptions();
        DoneEditorUnit();
    }
    void ParseAll()
    {
        std::string colors;
        TCustomMemoSource* source = Memo->GetTextSource();
        source->GetLineAttributes(source->GetLineCount() - 1, colors);
    }
    // Each run is timed once per round, the rounds alternating between the
    // runs, and every line parsed again before each; the medians of the
    // thread's time.
    std::vector<double> AlternatingMedians(const std::vector<std::function<void()>>& Runs, int Rounds = 5)
    {
        std::vector<TTimedRun> timed;
        for (const auto& run : Runs)
            timed.push_back({[this] { ParseAll(); }, run});
        return ::AlternatingMedians(timed, Rounds, TTimeBase::Thread);
    }

    TPlainParser Parser{nullptr};
    std::unique_ptr<TCountingMemo> Memo;
};

void BM_StyleChangesCoalesce(benchmark::State& State)
{
    TNetlistMemo n;
    TTextStyles* styles = n.Memo->GetTextStyles();
    GetMemoEnvOptions()->SetUseMonoFont(false);
    TTextStyles* global = GetMemoEnvOptions()->GetTextStyles();
    double reparse = 0, add = 0, font = 0, apply = 0;
    int round = 0, addReparses = 0;
    for (auto _ : State) {
        // Every run changes something, so each one has a reparse to make.
        const std::vector<double> ms = n.AlternatingMedians({
            [&] { n.Memo->GetTextSource()->ReparseAll(); },
            [&] {
                const TColor colour = ++round % 2 ? clPurple : clGray;
                styles->AddStyle("Comment", colour, clWindow, TFontStyles{fsItalic}, mcNone, false, true);
            },
            [&] { styles->GetItem(3)->GetFont()->SetSize(round % 2 ? 20 : 22); },
            [&] {
                global->GetItem(4)->GetFont()->SetSize(round % 2 ? 20 : 22);
                n.Memo->ApplyGlobalOptions();
            },
        });
        reparse = ms[0], add = ms[1], font = ms[2], apply = ms[3];
        const int before = n.Memo->Reparses;
        styles->AddStyle("Comment", clRed, clWindow, TFontStyles{fsItalic}, mcNone, false, true);
        addReparses = n.Memo->Reparses - before;
        State.SetIterationTime((add + font + apply) / 1000);
    }
    State.counters["reparse_ms"] = reparse;
    ReportRatio(State, "BM_StyleChangesCoalesce", "addstyle_to_reparse", add / reparse);
    ReportRatio(State, "BM_StyleChangesCoalesce", "font_to_reparse", font / reparse);
    ReportRatio(State, "BM_StyleChangesCoalesce", "apply_to_reparse", apply / reparse);
    ReportRatio(State, "BM_StyleChangesCoalesce", "addstyle_reparses", addReparses);
}

void BM_TextLengthAndLineIndex(benchmark::State& State)
{
    TNetlistMemo n;
    const Integer last = n.Memo->GetTextSource()->GetLineCount() - 1;
    const auto textLength = [&] {
        TMessage m;
        m.Msg = WM_GETTEXTLENGTH;
        n.Memo->Dispatch(m);
        benchmark::DoNotOptimize(m.Result);
    };
    const auto lineIndex = [&] {
        TMessage m;
        m.Msg = EM_LINEINDEX;
        m.WParam = static_cast<NativeUInt>(last);
        n.Memo->Dispatch(m);
        benchmark::DoNotOptimize(m.Result);
    };
    const auto text = [&] { benchmark::DoNotOptimize(n.Memo->GetLines()->GetText().size()); };
    // The text's tens of megabytes cost ten times more where their pages are
    // mapped fresh than where freed ones are reused, and which a build gets
    // depends on what ran before it in the process: the builds reuse their
    // memory (InSteadyHeap), after an untimed one has mapped it.
    for (auto _ : State) {
        const std::vector<double> figures = InSteadyHeap([&] {
            text();
            std::vector<double> ms = n.AlternatingMedians({text, textLength, lineIndex});
            const std::size_t before = AllocationCount();
            textLength();
            lineIndex();
            ms.push_back(double(AllocationCount() - before));
            return ms;
        });
        if (figures.size() != 4) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        State.SetIterationTime((figures[0] + figures[1] + figures[2]) / 1000);
        State.counters["text_ms"] = figures[0];
        ReportRatio(State, "BM_TextLengthAndLineIndex", "length_to_text", figures[1] / figures[0]);
        ReportRatio(State, "BM_TextLengthAndLineIndex", "lineindex_to_text", figures[2] / figures[0]);
        State.counters["allocations"] = figures[3];
    }
}

} // namespace

BENCHMARK(BM_StyleChangesCoalesce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TextLengthAndLineIndex)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
