// Select all + delete and its undo on the coloured VHDL corpus, the parser
// attached as an editor keeps it, against loading the same text in the same
// run; and the first keystroke after the undo against one at another placed
// cursor. Medians of alternating runs, the first run not counted. And the
// one-line typing bars on the same corpus and scheme.
#include "vhdl_corpus.h"

#include "bench/textsource/source_timing.h"
#include "bench/textsource/typing_timing.h"
#include "editor/syntax_parser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ColouredDeleteAndUndo(benchmark::State& State)
{
    Integer lines = 0;
    const std::string& text = VhdlCorpus(lines);
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    State.counters["lines"] = lines;
    DeleteAndUndoAgainstLoad(State, "BM_ColouredDeleteAndUndo", text, [&](TCustomMemoSource& Source) {
        Source.SetSyntaxParser(&parser);
        std::string colors;
        for (Integer i = 0; i < Source.GetLineCount(); ++i)
            Source.GetLineAttributes(i, colors);
    });
}
BENCHMARK(BM_ColouredDeleteAndUndo)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_VhdlTypingIntoOneLongLine(benchmark::State& State)
{
    Integer lines = 0;
    const std::string& text = VhdlCorpus(lines);
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    TypeIntoOneLine(State, "BM_VhdlTypingIntoOneLongLine", text, parser);
}
BENCHMARK(BM_VhdlTypingIntoOneLongLine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
