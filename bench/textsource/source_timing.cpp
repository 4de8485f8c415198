#include "source_timing.h"

#include "platform/classes/memory_stream.h"

#include "bench/support/steady_heap.h"

#include <cstdio>

namespace {

constexpr int ReferenceLoads = 5;

} // namespace

std::vector<double> AlternatingMedians(const std::vector<TTimedRun>& Runs, int Rounds)
{
    std::vector<std::vector<double>> ms(Runs.size());
    for (int round = 0; round < Rounds; ++round)
        for (std::size_t r = 0; r < Runs.size(); ++r) {
            if (Runs[r].Prepare)
                Runs[r].Prepare();
            const auto start = TClock::now();
            Runs[r].Timed();
            ms[r].push_back(MsSince(start));
        }
    std::vector<double> medians;
    for (auto& m : ms)
        medians.push_back(Median(std::move(m)));
    return medians;
}

std::vector<double> AlternatingTaskMedians(const std::vector<std::function<void()>>& Tasks, int Rounds)
{
    std::vector<TTimedRun> runs;
    for (const auto& task : Tasks)
        runs.push_back({nullptr, task});
    return AlternatingMedians(runs, Rounds);
}

void LoadSource(TCustomMemoSource& Source, const std::string& Text)
{
    TMemoryStream stream;
    stream.WriteBuffer(Text.data(), Integer(Text.size()));
    stream.SetPosition(0);
    Source.LoadFromStream(&stream);
}

double ReferenceLoadMs(const std::string& Text)
{
    std::vector<double> loads;
    for (int i = 0; i <= ReferenceLoads; ++i) {
        TCustomMemoSource source(nullptr);
        const auto start = TClock::now();
        LoadSource(source, Text);
        if (i > 0) // the first maps the memory
            loads.push_back(MsSince(start));
    }
    return Median(std::move(loads));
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

namespace {

// The medians of DeleteAndUndoAgainstLoad's figures, in the order printed.
std::vector<double> DeleteAndUndoFigures(const std::string& Text,
                                         const std::function<void(TCustomMemoSource&)>& Prepare)
{
    constexpr int Runs = 6;
    std::vector<double> load, remove, undo, first, placed, typing;
    for (int run = 0; run < Runs; ++run) {
        TCustomMemoSource source(nullptr);
        auto start = TClock::now();
        LoadSource(source, Text);
        const double loaded = MsSince(start);
        Prepare(source);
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
        std::vector<double> keys;
        for (int i = 0; i < 50; ++i)
            keys.push_back(KeystrokeMs(source));
        if (run == 0)
            continue;
        load.push_back(loaded);
        remove.push_back(removed);
        undo.push_back(undone);
        first.push_back(firstKey);
        placed.push_back(placedKey);
        typing.push_back(Median(keys));
    }
    return {Median(load), Median(remove), Median(undo), Median(first), Median(placed), Median(typing)};
}

} // namespace

void DeleteAndUndoAgainstLoad(benchmark::State& State, const std::string& Label, const std::string& Text,
                              const std::function<void(TCustomMemoSource&)>& Prepare)
{
    for (auto _ : State) {
        const std::vector<double> figures = InSteadyHeap([&] { return DeleteAndUndoFigures(Text, Prepare); });
        if (figures.size() != 6) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        const double l = figures[0], d = figures[1], u = figures[2], f = figures[3], k = figures[4], t = figures[5];
        State.counters["load_ms"] = l;
        State.counters["delete_per_load"] = d / l;
        State.counters["undo_per_load"] = u / l;
        State.counters["first_key_per_key"] = f / k;
        std::printf("%s: load %.1f ms, select all + delete %.1f ms (%.3fx, bar 0.3), undo %.1f ms (%.3fx, bar 0.5), "
                    "first keystroke after it %.4f ms = %.2fx one at another placed cursor (bar 10); "
                    "typing on %.4f ms a key\n",
                    Label.c_str(), l, d, d / l, u, u / l, f, f / k, t);
    }
}
