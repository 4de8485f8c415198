// Typing 10,000 characters through the keyboard into a shown proportional
// view, each key with its way through the key maps, the insertion, the
// change notice and the paint of the changed row, at the end of a parsed
// document: the mean cost per character on the 1,000,001-line netlist with a
// counting parser, and on the VHDL corpus with the shipped scheme, each at
// most 1.5 times the same on the document's first 100 lines. The two views
// take turns, 50 characters at a time, on one form; between turns the typed
// line is emptied again untimed, so the view never scrolls.
#include "bench/editor/shown_memo.h"
#include "bench/editor/vhdl_corpus.h"
#include "bench/support/limits.h"
#include "bench/textsource/counting_parser.h"
#include "bench/textsource/netlist_corpus.h"

#include "editor/syntax_parser.h"
#include "platform/classes/key_input.h"
#include "textsource/source_strings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kCharacters = 10000;
constexpr int kPerTurn = 50;

// A second view beside the shown one, on the same form.
TDCMemo* ViewBeside(TShownMemo& Shown)
{
    Shown.Form->SetBounds(0, 0, 2100, 1100);
    TDCMemo* memo = NewObject<TDCMemo>(Shown.Form.get());
    memo->SetParent(Shown.Form.get());
    memo->SetBorderStyle(bsNone);
    memo->SetBounds(1050, 0, 1000, 1000);
    memo->SetUseMonoFont(false);
    return memo;
}

// Focuses Memo with its last line empty, the cursor on it and the view
// showing it ten rows below the top.
void ReadyToType(TDCMemo* Memo)
{
    TCustomMemoSource* source = Memo->GetTextSource();
    const Integer last = source->GetLineCount() - 1;
    Memo->SetFocus();
    source->GetLines()->Put(last, "");
    source->SetCursorPos(TTextPos{TDisplayColumn(0), last});
    Memo->SetTopLine(last - 10);
    Memo->Update();
    TShownMemo::Pump();
}

// Text and its first 100 lines, each in a view of its own with its own
// parser, typed into in turns; the mean microseconds per character of each.
template <typename TParser>
void TypeInTurns(benchmark::State& State, const char* Benchmark, const std::string& Text, double PeerUs,
                 void (*Prepare)(TParser&))
{
    TShownMemo shown(true);
    TDCMemo* small = ViewBeside(shown);
    TParser bigParser(nullptr), smallParser(nullptr);
    TDCMemo* const views[2] = {shown.Memo, small};
    TParser* const parsers[2] = {&bigParser, &smallParser};
    const std::string texts[2] = {Text, FirstLines(Text, 100)};
    for (int i = 0; i < 2; ++i) {
        Prepare(*parsers[i]);
        TCustomMemoSource* source = views[i]->GetTextSource();
        source->SetSyntaxParser(parsers[i]);
        LoadSource(*source, texts[i] + "\r\n");
        source->ParseRange(0, MaxInt, true);
    }
    std::string turn;
    for (int i = 0; i < kPerTurn; ++i)
        turn += char('a' + i % 26);
    double us[2] = {0, 0};
    for (auto _ : State) {
        double ms[2] = {0, 0};
        for (int done = 0; done < kCharacters; done += kPerTurn)
            for (int i = 0; i < 2; ++i) {
                ReadyToType(views[i]);
                const TClock::time_point start = TClock::now();
                TypeKeys(turn);
                ms[i] += MsSince(start);
            }
        for (int i = 0; i < 2; ++i)
            us[i] = ms[i] * 1000 / kCharacters;
        State.SetIterationTime((ms[0] + ms[1]) / 1000);
    }
    State.counters["us_per_char"] = us[0];
    State.counters["us_per_char_100_lines"] = us[1];
    State.counters["peer_us_per_char"] = PeerUs;
    ReportRatio(State, Benchmark, "big_to_100_lines", us[0] / us[1]);
}

void NoScheme(TCountingParser&) {}

void BM_TypingAtTheEndOfTheNetlist(benchmark::State& State)
{
    TypeInTurns<TCountingParser>(State, "BM_TypingAtTheEndOfTheNetlist", MakeNetlist(1000001), 24, NoScheme);
}

void BM_TypingAtTheEndOfTheVhdlCorpus(benchmark::State& State)
{
    Integer lines = 0;
    TypeInTurns<TSyntaxParser>(State, "BM_TypingAtTheEndOfTheVhdlCorpus", VhdlCorpus(lines), 3.5, [](TSyntaxParser& Parser) { LoadVhdlScheme(Parser); });
}

} // namespace

BENCHMARK(BM_TypingAtTheEndOfTheNetlist)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TypingAtTheEndOfTheVhdlCorpus)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
