// The program's display path (proportional, coloured by the VHDL scheme) on
// the VHDL corpus and on one line of 1 MB: wrapping and going to the end
// cost a small multiple of colouring the same text, and a long line paints
// at its end in a small multiple of measuring it once.
#include "bench/editor/viewed_text.h"
#include "bench/editor/vhdl_corpus.h"
#include "bench/support/limits.h"

#include "editor/syntax_parser.h"
#include "editor/vector_paths.h"
#include "foundation/font_manager.h"
#include "platform/classes/strings.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A fresh view of Text coloured by Parser, laid out as the program lays
// it out; the text is loaded and nothing is parsed or measured yet.
std::unique_ptr<TViewedText> ProgramView(const std::string& Text, TSyntaxParser& Parser, bool Proportional)
{
    auto v = std::make_unique<TViewedText>(std::string{});
    v->Memo->SetUseMonoFont(!Proportional);
    v->Memo->SetSyntaxParser(&Parser);
    v->Picture.SetSize(v->Memo->GetClientWidth(), v->Memo->GetClientHeight());
    LoadSource(*v->Memo->GetTextSource(), Text);
    return v;
}

// Colouring alone: a freshly loaded source takes the parser and reads the
// colours of every line.
TTimedRun ColourAlone(const std::string& Text, TSyntaxParser& Parser, std::unique_ptr<TCustomMemoSource>& Source)
{
    return TTimedRun{[&Text, &Source] {
                         Source = std::make_unique<TCustomMemoSource>(nullptr);
                         LoadSource(*Source, Text);
                     },
                     [&Source, &Parser] {
                         Source->SetSyntaxParser(&Parser);
                         std::string colors;
                         for (Integer i = 0; i < Source->GetLineCount(); ++i)
                             Source->GetLineAttributes(i, colors);
                         benchmark::DoNotOptimize(colors);
                     }};
}

void GoToEnd(TViewedText& V)
{
    V.Memo->GetTextSource()->SetCursorPos(TTextPos{TDisplayColumn(0), V.LastLine()});
}

// One step on a fresh program view of the corpus (proportional and
// coloured; Prepare readies it untimed) against colouring the corpus alone.
// The counters are Name_ms and Name_to_colouring, the ratio's limit that of
// Benchmark.
void StepAgainstColouring(benchmark::State& State, const char* Benchmark, const std::string& Name,
                          const std::function<void(TViewedText&)>& Prepare,
                          const std::function<void(TViewedText&)>& Step)
{
    TEditorUnit unit;
    Integer lines = 0;
    const std::string& text = VhdlCorpus(lines);
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    std::unique_ptr<TViewedText> view;
    std::unique_ptr<TCustomMemoSource> source;
    const TTimedRun step{[&] {
                             view.reset();
                             view = ProgramView(text, parser, true);
                             Prepare(*view);
                         },
                         [&] { Step(*view); }};
    double stepMs = 0, colourMs = 0;
    for (auto _ : State) {
        const std::vector<double> ms = AlternatingMedians({step, ColourAlone(text, parser, source)}, 5);
        stepMs = ms[0], colourMs = ms[1];
        State.SetIterationTime((stepMs + colourMs) / 1000);
    }
    view.reset();
    source.reset();
    State.counters["lines"] = double(lines);
    State.counters[Name + "_ms"] = stepMs;
    State.counters["colour_ms"] = colourMs;
    ReportRatio(State, Benchmark, Name + "_to_colouring", stepMs / colourMs);
}

// In a window 30 columns wide: turning wrap on and going to the end.
void BM_ProportionalVhdlWrapAgainstColouring(benchmark::State& State)
{
    StepAgainstColouring(
        State, "BM_ProportionalVhdlWrapAgainstColouring", "wrap",
        [](TViewedText& V) { V.Memo->SetBounds(0, 0, 31 * V.Memo->GetCharWidth(), 400); },
        [](TViewedText& V) {
            V.Memo->SetWordWrap(true);
            GoToEnd(V);
        });
}

// The freshly loaded corpus: going to the end and painting.
void BM_GoToEndAndPaintAgainstColouring(benchmark::State& State)
{
    StepAgainstColouring(State, "BM_GoToEndAndPaintAgainstColouring", "end_and_paint", [](TViewedText&) {},
                         [](TViewedText& V) {
                             GoToEnd(V);
                             V.Paint();
                         });
}

std::string MegabyteLine()
{
    std::string line;
    while (line.size() < (1u << 20))
        line += "signal count_a : std_logic_vector(7 downto 0) := x\"00\"; -- next ";
    return line;
}

// One 1 MB line in a 1,000-pixel window: with wrap, wrapping it (its
// colours included) against colouring it alone, in both modes. Wrapping
// in proportional mode sums the widths of the whole line, a pass over it
// that colouring never makes, and the two sides move apart with the
// memory a process is given; so that mode is also held against colouring
// the line and measuring it once, the two passes its wrap is made of.
void BM_MegabyteLineWrapAgainstColouring(benchmark::State& State)
{
    TEditorUnit unit;
    const std::string line = MegabyteLine();
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    std::unique_ptr<TViewedText> view;
    std::unique_ptr<TCustomMemoSource> source;
    const std::unique_ptr<TViewedText> fontView = ProgramView(line.substr(0, 200), parser, true);
    const HFONT font = fontView->Memo->GetFont()->GetHandle();
    const TTimedRun measure{[] {}, [&] { benchmark::DoNotOptimize(FontTextWidth(font, line)); }};
    double ratio[2] = {0, 0};
    double colourMs = 0, measureMs = 0, proportionalWrapMs = 0;
    for (auto _ : State) {
        double total = 0;
        for (const bool proportional : {false, true}) {
            const TTimedRun wrap{[&] {
                                     view.reset();
                                     view = ProgramView(line, parser, proportional);
                                 },
                                 [&] { view->Memo->SetWordWrap(true); }};
            // Both take a fraction of a millisecond: many rounds, on the
            // thread's time, so that neither a wait for a processor nor a
            // few slow rounds decide the ratio (with nine it read 2.1 to 3.0
            // from run to run on a quiet machine).
            const std::vector<double> ms =
                AlternatingMedians({wrap, ColourAlone(line, parser, source), measure}, 41, TTimeBase::Thread);
            ratio[proportional ? 1 : 0] = ms[0] / ms[1];
            colourMs = ms[1];
            if (proportional)
                proportionalWrapMs = ms[0], measureMs = ms[2];
            total += ms[0] + ms[1] + ms[2];
        }
        State.SetIterationTime(total / 1000);
    }
    view.reset();
    source.reset();
    // EDITOR_PORTABLE_PATHS=1 measures the paths a processor without the
    // vector instructions takes.
    State.SetLabel(VectorPathsOn() ? "vector paths" : "portable paths");
    State.counters["colour_ms"] = colourMs;
    State.counters["measure_ms"] = measureMs;
    ReportRatio(State, "BM_MegabyteLineWrapAgainstColouring", "mono_wrap_to_colouring", ratio[0]);
    State.counters["proportional_wrap_to_colouring"] = ratio[1];
    ReportRatio(State, "BM_MegabyteLineWrapAgainstColouring", "proportional_wrap_to_colour_and_measure",
                proportionalWrapMs / (colourMs + measureMs));
}

// The same line without wrap, proportional, the view scrolled to its end:
// a paint against measuring the whole line once.
void BM_MegabyteLinePaintAtItsEnd(benchmark::State& State)
{
    TEditorUnit unit;
    const std::string line = MegabyteLine();
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    const std::unique_ptr<TViewedText> view = ProgramView(line, parser, true);
    view->Memo->GetTextSource()->SetCursorPos(TTextPos{TDisplayColumn(Integer(line.size())), 0});
    view->Paint();  // parses and measures once
    // What any paint of the window costs, whatever its text.
    const std::unique_ptr<TViewedText> shortLine = ProgramView(line.substr(0, 200), parser, true);
    shortLine->Paint();
    const HFONT font = view->Memo->GetFont()->GetHandle();
    double paintMs = 0, measureMs = 0, shortMs = 0;
    Integer leftColumn = 0;
    for (auto _ : State) {
        const std::vector<double> ms =
            AlternatingTaskMedians({[&] { view->Paint(); }, [&] { benchmark::DoNotOptimize(FontTextWidth(font, line)); },
                                    [&] { shortLine->Paint(); }},
                                   9, TTimeBase::Thread);
        paintMs = ms[0], measureMs = ms[1], shortMs = ms[2];
        leftColumn = view->Memo->GetLeftColumn();
        State.SetIterationTime((paintMs + measureMs + shortMs) / 1000);
    }
    State.counters["short_line_paint_ms"] = shortMs;
    State.counters["left_column"] = double(leftColumn);
    State.counters["paint_ms"] = paintMs;
    State.counters["measure_ms"] = measureMs;
    ReportRatio(State, "BM_MegabyteLinePaintAtItsEnd", "paint_to_measure", paintMs / measureMs);
}

} // namespace

BENCHMARK(BM_ProportionalVhdlWrapAgainstColouring)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoToEndAndPaintAgainstColouring)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MegabyteLineWrapAgainstColouring)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MegabyteLinePaintAtItsEnd)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
