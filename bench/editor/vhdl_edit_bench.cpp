// Select all + delete and its undo on the coloured VHDL corpus, the parser
// attached as an editor keeps it, against loading the same text in the same
// run; and the first keystroke after the undo against one at another placed
// cursor. Medians of alternating runs, the first run not counted.
#include "vhdl_corpus.h"

#include "editor/syntax_parser.h"
#include "platform/classes/string_stream.h"
#include "textsource/text_source.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

double MsSince(TClock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

double MedianOf(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

double KeystrokeMs(TCustomMemoSource& Source)
{
    const auto start = TClock::now();
    TMemoUpdate update(Source, 5);
    Source.InsertText("x");
    Source.MoveCursor(0, 1);
    update.Close();
    return MsSince(start);
}

void BM_ColouredDeleteAndUndo(benchmark::State& State)
{
    Integer lines = 0;
    const std::string& text = VhdlCorpus(lines);
    TSyntaxParser parser(nullptr);
    LoadVhdlScheme(parser);
    for (auto _ : State) {
        std::vector<double> load, remove, undo, first, placed;
        for (int run = 0; run < 6; ++run) {
            TCustomMemoSource source(nullptr);
            TStringStream stream(text);
            auto start = TClock::now();
            source.LoadFromStream(&stream);
            const double loaded = MsSince(start);
            source.SetSyntaxParser(&parser);
            std::string colors;
            for (Integer i = 0; i < source.GetLineCount(); ++i)
                source.GetLineAttributes(i, colors);
            start = TClock::now();
            source.SelectAll();
            source.DeleteSelection();
            const double removed = MsSince(start);
            start = TClock::now();
            source.Undo();
            const double undone = MsSince(start);
            source.SetCursorPos({TDisplayColumn(3), source.GetLineCount() / 2});
            const double firstKey = KeystrokeMs(source);
            source.SetCursorPos({TDisplayColumn(3), source.GetLineCount() / 3});
            const double placedKey = KeystrokeMs(source);
            source.SetSyntaxParser(nullptr);
            if (run == 0)
                continue;
            load.push_back(loaded);
            remove.push_back(removed);
            undo.push_back(undone);
            first.push_back(firstKey);
            placed.push_back(placedKey);
        }
        const double l = MedianOf(load), d = MedianOf(remove), u = MedianOf(undo), f = MedianOf(first),
                     k = MedianOf(placed);
        State.counters["lines"] = lines;
        State.counters["delete_per_load"] = d / l;
        State.counters["undo_per_load"] = u / l;
        State.counters["first_key_per_key"] = f / k;
        std::printf("VHDL, %d lines coloured: load %.1f ms, select all + delete %.1f ms (%.3fx, bar 0.3), undo %.1f ms "
                    "(%.3fx, bar 0.5), first keystroke after it %.4f ms = %.2fx one at another placed cursor (bar 10)\n",
                    lines, l, d, d / l, u, u / l, f, f / k);
    }
}
BENCHMARK(BM_ColouredDeleteAndUndo)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
