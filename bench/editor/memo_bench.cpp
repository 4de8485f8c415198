// The editor control on the 1,000,001-line netlist: style changes coalesce
// into one reparse each (at most 1.2 times a ReparseAll), and
// WM_GETTEXTLENGTH and EM_LINEINDEX allocate nothing that grows with the
// text and cost at most 0.1 times building Lines.Text.
#include "bench/foundation/alloc_counter.h"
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

#include <memory>

namespace {

// Colours every character with style 0 and keeps the state.
class TPlainParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    Integer ParseLine(std::string_view Text, Integer State, std::string& ColorS) override { return State; }
};

struct TNetlistMemo {
    TNetlistMemo()
    {
        InitEditorUnit();
        Memo.reset(NewObject<TDCMemo>(nullptr));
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
    template <class F>
    double MedianMs(F&& Run)
    {
        std::vector<double> ms;
        for (int i = 0; i < 5; ++i) {
            const auto start = TClock::now();
            Run();
            ms.push_back(MsSince(start));
            ParseAll();
        }
        return Median(std::move(ms));
    }

    TPlainParser Parser{nullptr};
    std::unique_ptr<TDCMemo> Memo;
};

void BM_StyleChangesCoalesce(benchmark::State& State)
{
    TNetlistMemo n;
    TTextStyles* styles = n.Memo->GetTextStyles();
    GetMemoEnvOptions()->SetUseMonoFont(false);
    double reparse = 0, add = 0, font = 0, apply = 0;
    int size = 10;
    for (auto _ : State) {
        reparse = n.MedianMs([&] { n.Memo->GetTextSource()->ReparseAll(); });
        add = n.MedianMs([&] { styles->AddStyle("Comment", clGray, clWindow, TFontStyles{fsItalic}, mcNone, false, true); });
        font = n.MedianMs([&] { styles->GetItem(3)->GetFont()->SetSize(++size % 4 + 9); });
        apply = n.MedianMs([&] { n.Memo->ApplyGlobalOptions(); });
        State.SetIterationTime((reparse + add + font + apply) / 1000);
    }
    State.counters["reparse_ms"] = reparse;
    State.counters["addstyle_to_reparse"] = add / reparse;
    State.counters["font_to_reparse"] = font / reparse;
    State.counters["apply_to_reparse"] = apply / reparse;
}

void BM_TextLengthAndLineIndex(benchmark::State& State)
{
    TNetlistMemo n;
    const Integer last = n.Memo->GetTextSource()->GetLineCount() - 1;
    double text = 0, length = 0, index = 0;
    std::size_t allocations = 0;
    for (auto _ : State) {
        text = n.MedianMs([&] { benchmark::DoNotOptimize(n.Memo->GetLines()->GetText().size()); });
        const std::size_t before = AllocationCount();
        length = n.MedianMs([&] {
            TMessage m;
            m.Msg = WM_GETTEXTLENGTH;
            n.Memo->Dispatch(m);
            benchmark::DoNotOptimize(m.Result);
        });
        index = n.MedianMs([&] {
            TMessage m;
            m.Msg = EM_LINEINDEX;
            m.WParam = static_cast<NativeUInt>(last);
            n.Memo->Dispatch(m);
            benchmark::DoNotOptimize(m.Result);
        });
        allocations = AllocationCount() - before;
        State.SetIterationTime((text + length + index) / 1000);
    }
    State.counters["text_ms"] = text;
    State.counters["length_to_text"] = length / text;
    State.counters["lineindex_to_text"] = index / text;
    State.counters["allocations"] = double(allocations);
}

} // namespace

BENCHMARK(BM_StyleChangesCoalesce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TextLengthAndLineIndex)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
