// The editor control on the 1,000,001-line netlist: style changes coalesce
// into one reparse each (at most 1.2 times a ReparseAll), and
// WM_GETTEXTLENGTH and EM_LINEINDEX allocate nothing that grows with the
// text and cost at most 0.1 times building Lines.Text.
#include "bench/foundation/alloc_counter.h"
#include "bench/support/limits.h"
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
    // runs, and every line parsed again before each; the medians.
    std::vector<double> AlternatingMedians(const std::vector<std::function<void()>>& Runs, int Rounds = 5)
    {
        std::vector<TTimedRun> timed;
        for (const auto& run : Runs)
            timed.push_back({[this] { ParseAll(); }, run});
        return ::AlternatingMedians(timed, Rounds);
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
    double text = 0, length = 0, index = 0;
    std::size_t allocations = 0;
    for (auto _ : State) {
        const std::vector<double> ms = n.AlternatingMedians({
            [&] { benchmark::DoNotOptimize(n.Memo->GetLines()->GetText().size()); },
            textLength,
            lineIndex,
        });
        text = ms[0], length = ms[1], index = ms[2];
        const std::size_t before = AllocationCount();
        textLength();
        lineIndex();
        allocations = AllocationCount() - before;
        State.SetIterationTime((text + length + index) / 1000);
    }
    State.counters["text_ms"] = text;
    ReportRatio(State, "BM_TextLengthAndLineIndex", "length_to_text", length / text);
    ReportRatio(State, "BM_TextLengthAndLineIndex", "lineindex_to_text", index / text);
    State.counters["allocations"] = double(allocations);
}

} // namespace

BENCHMARK(BM_StyleChangesCoalesce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TextLengthAndLineIndex)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
