/*
 * Helpers that time a text source against loading the same text. AlternatingMedians interleaves
 * timed runs and keeps one median for each. LoadSource feeds text through a memory stream, and
 * ReferenceLoadMs takes a warmed median of loads. DeleteAndUndoAgainstLoad runs delete, undo and
 * Enter rounds twice: once inside InSteadyHeap and once with each round in its own child process.
 * It reports both sets of medians as counters and ratios.
 */
#include "source_timing.h"

#include "platform/classes/memory_stream.h"

#include "bench/support/limits.h"
#include "bench/support/steady_heap.h"

namespace {

// The number of counted loads. The loop makes one more, and the first is discarded.
constexpr int ReferenceLoads = 5;

} // namespace

std::vector<double> AlternatingMedians(const std::vector<TTimedRun>& Runs, int Rounds, TTimeBase Base)
{
    std::vector<std::vector<double>> ms(Runs.size());
    // Rounds are the outer loop, so the runs alternate. With two runs A and B and three rounds,
    // the order is A B A B A B, and each median is taken over three samples.
    for (int round = 0; round < Rounds; ++round)
        for (std::size_t r = 0; r < Runs.size(); ++r) {
            // Prepare runs outside the timed span. A null Prepare is skipped, and
            // AlternatingTaskMedians relies on that.
            if (Runs[r].Prepare)
                Runs[r].Prepare();
            const double start = NowMs(Base);
            Runs[r].Timed();
            ms[r].push_back(NowMs(Base) - start);
        }
    std::vector<double> medians;
    for (auto& m : ms)
        medians.push_back(Median(std::move(m)));
    return medians;
}

std::vector<double> AlternatingTaskMedians(const std::vector<std::function<void()>>& Tasks, int Rounds,
                                           TTimeBase Base)
{
    std::vector<TTimedRun> runs;
    // Each task becomes a run with no preparation.
    for (const auto& task : Tasks)
        runs.push_back({nullptr, task});
    return AlternatingMedians(runs, Rounds, Base);
}

void LoadSource(TCustomMemoSource& Source, const std::string& Text)
{
    TMemoryStream stream;
    stream.WriteBuffer(Text.data(), Integer(Text.size()));
    // The stream is rewound after writing so that LoadFromStream reads from the first byte.
    stream.SetPosition(0);
    Source.LoadFromStream(&stream);
}

double ReferenceLoadMs(const std::string& Text, TTimeBase Base)
{
    std::vector<double> loads;
    // i runs from 0 to ReferenceLoads, so there are six loads; loop 0 is dropped, and the median
    // is of five.
    for (int i = 0; i <= ReferenceLoads; ++i) {
        TCustomMemoSource source(nullptr);
        const double start = NowMs(Base);
        LoadSource(source, Text);
        if (i > 0) // the first maps the memory
            loads.push_back(NowMs(Base) - start);
    }
    return Median(std::move(loads));
}

double KeystrokeMs(TCustomMemoSource& Source)
{
    const auto start = TClock::now();
    // The update is opened before the edit and closed inside the timed span, so whatever closing
    // it does is counted in the keystroke.
    TMemoUpdate update(Source, 5);
    Source.InsertText("x");
    Source.MoveCursor(0, 1);
    update.Close();
    return MsSince(start);
}

double EnterMs(TCustomMemoSource& Source)
{
    const auto start = TClock::now();
    TMemoUpdate update(Source, 5);
    Source.BreakLine();
    update.Close();
    return MsSince(start);
}

namespace {

// What one delete-and-undo round measures, in milliseconds.
struct TDeleteRound {
    double Load, Remove, Undo, FirstKey, PlacedKey, Typing;
};

// Loads Text, prepares it, selects all, deletes, undoes and presses Enter
// in the middle of the document, then at another placed cursor, then types
// 50 characters.
TDeleteRound DeleteRound(const std::string& Text, const std::function<void(TCustomMemoSource&)>& Prepare)
{
    // Zero-initialised, so every field has a value even before its step sets it.
    TDeleteRound round{};
    TCustomMemoSource source(nullptr);
    auto start = TClock::now();
    LoadSource(source, Text);
    round.Load = MsSince(start);
    // Prepare runs after the timed load and before the timed delete, so its cost falls in neither.
    Prepare(source);
    start = TClock::now();
    source.SelectAll();
    source.DeleteSelection();
    round.Remove = MsSince(start);
    start = TClock::now();
    source.Undo();
    round.Undo = MsSince(start);
    source.SetCursorPos({TDisplayColumn(3), source.GetLineCount() / 2});
    round.FirstKey = EnterMs(source);
    source.SetCursorPos({TDisplayColumn(3), source.GetLineCount() / 3});
    round.PlacedKey = EnterMs(source);
    std::vector<double> keys;
    for (int i = 0; i < 50; ++i)
        keys.push_back(KeystrokeMs(source));
    // The median of the 50 keystrokes typed where the second Enter left the cursor.
    round.Typing = Median(keys);
    return round;
}

// The first Enter in the middle of a freshly loaded and prepared document.
double FreshDocumentKeyMs(const std::string& Text, const std::function<void(TCustomMemoSource&)>& Prepare)
{
    TCustomMemoSource source(nullptr);
    LoadSource(source, Text);
    Prepare(source);
    source.SetCursorPos({TDisplayColumn(3), source.GetLineCount() / 2});
    return EnterMs(source);
}

// The medians of DeleteAndUndoAgainstLoad's figures, in the order printed:
// a round in a freshly loaded document and a delete-and-undo round in
// turn, in one process.
std::vector<double> DeleteAndUndoFigures(const std::string& Text,
                                         const std::function<void(TCustomMemoSource&)>& Prepare)
{
    // Six runs with run 0 dropped give medians of five. Each fresh-document key is taken just
    // before its round, so the two kinds alternate.
    constexpr int Runs = 6;
    std::vector<double> load, remove, undo, first, placed, typing, fresh;
    for (int run = 0; run < Runs; ++run) {
        const double freshKey = FreshDocumentKeyMs(Text, Prepare);
        const TDeleteRound round = DeleteRound(Text, Prepare);
        if (run == 0)
            continue;
        load.push_back(round.Load);
        remove.push_back(round.Remove);
        undo.push_back(round.Undo);
        first.push_back(round.FirstKey);
        placed.push_back(round.PlacedKey);
        typing.push_back(round.Typing);
        fresh.push_back(freshKey);
    }
    // This order gives figures[0] to figures[6] as DeleteAndUndoAgainstLoad reads them.
    return {Median(load),  Median(remove), Median(undo), Median(first),
            Median(placed), Median(typing), Median(fresh)};
}

// The same steps, each round in a process of its own with the allocator a
// started program has: a delete-and-undo round and a freshly loaded
// document's first key in turn. Medians of load, delete, undo, first key
// after the undo, first key in a fresh document; empty if a process failed.
std::vector<double> FreshProcessFigures(const std::string& Text,
                                        const std::function<void(TCustomMemoSource&)>& Prepare)
{
    constexpr int Rounds = 5;
    std::vector<double> load, remove, undo, first, fresh;
    for (int run = 0; run < Rounds; ++run) {
        const std::vector<double> round = InChildProcess(
            [&] {
                const TDeleteRound r = DeleteRound(Text, Prepare);
                return std::vector<double>{r.Load, r.Remove, r.Undo, r.FirstKey};
            },
            false);
        const std::vector<double> key =
            InChildProcess([&] { return std::vector<double>{FreshDocumentKeyMs(Text, Prepare)}; }, false);
        // A child result of any other size discards every round and returns an empty vector.
        if (round.size() != 4 || key.size() != 1)
            return {};
        load.push_back(round[0]);
        remove.push_back(round[1]);
        undo.push_back(round[2]);
        first.push_back(round[3]);
        fresh.push_back(key[0]);
    }
    return {Median(load), Median(remove), Median(undo), Median(first), Median(fresh)};
}

} // namespace

void DeleteAndUndoAgainstLoad(benchmark::State& State, const char* Benchmark, const std::string& Text,
                              const std::function<void(TCustomMemoSource&)>& Prepare)
{
    for (auto _ : State) {
        const std::vector<double> figures = InSteadyHeap([&] { return DeleteAndUndoFigures(Text, Prepare); });
        const std::vector<double> started = FreshProcessFigures(Text, Prepare);
        // Sizes 7 and 5 are the lengths the two figure functions return when they finish.
        if (figures.size() != 7 || started.size() != 5) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        const double l = figures[0], d = figures[1], u = figures[2], f = figures[3], k = figures[4], t = figures[5],
                     n = figures[6];
        State.counters["load_ms"] = l;
        State.counters["delete_ms"] = d;
        State.counters["undo_ms"] = u;
        State.counters["first_key_ms"] = f;
        State.counters["fresh_key_ms"] = n;
        State.counters["typing_on_ms"] = t;
        ReportRatio(State, Benchmark, "delete_per_load", d / l);
        ReportRatio(State, Benchmark, "undo_per_load", u / l);
        // k is the Enter at the second placed cursor. Example: a first Enter of 2 ms against 0.5
        // ms gives 4. The typing median t is reported only as a counter.
        ReportRatio(State, Benchmark, "first_key_per_key", f / k);
        ReportRatio(State, Benchmark, "first_key_per_fresh_key", f / n);
        const double sl = started[0], sd = started[1], su = started[2], sf = started[3], sn = started[4];
        State.counters["started_load_ms"] = sl;
        State.counters["started_undo_ms"] = su;
        // The started delete and first key are reported only as ratios against the started load
        // and the fresh key.
        ReportRatio(State, Benchmark, "started_delete_per_load", sd / sl);
        ReportRatio(State, Benchmark, "started_first_key_per_fresh_key", sf / sn);
    }
}
