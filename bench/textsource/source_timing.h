// Timing a text source against loading the same text. Freshly mapped pages
// cost many times the work done in them, so a reference load is taken as
// the median of several loads after the first has mapped the memory, and a
// run compared with it should first be run once untimed.
#pragma once

#include "textsource/text_source.h"

#include "bench/support/timing.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// Runs timed once per round after their untimed preparation, the rounds
// alternating between the runs, so that a loaded machine slows all alike;
// the median milliseconds of each, counted on Base.
struct TTimedRun {
    std::function<void()> Prepare;
    std::function<void()> Timed;
};
std::vector<double> AlternatingMedians(const std::vector<TTimedRun>& Runs, int Rounds,
                                       TTimeBase Base = TTimeBase::Wall);
// The same for runs that need no preparation.
std::vector<double> AlternatingTaskMedians(const std::vector<std::function<void()>>& Tasks, int Rounds,
                                           TTimeBase Base = TTimeBase::Wall);
void LoadSource(TCustomMemoSource& Source, const std::string& Text);
// Median milliseconds of loading Text into a new source, the memory warmed.
double ReferenceLoadMs(const std::string& Text, TTimeBase Base = TTimeBase::Wall);
// One keystroke as a view types it.
double KeystrokeMs(TCustomMemoSource& Source);
// Enter pressed as a view presses it.
double EnterMs(TCustomMemoSource& Source);
// Load, Prepare, select all + delete, undo, the first key after the undo
// (Enter, which empties the redo list and adds a line), and as the ordinary
// key the same at another freshly placed cursor of the same document, each run one after the
// other; the first run maps the memory and is not counted. Typing on at one
// place is cheaper still and is reported beside. The first Enter after the
// undo is also set against the first Enter in the middle of a freshly
// loaded document. The ratios take their limits from Benchmark's rows.
// Measured with the allocator
// steady (InSteadyHeap), so that the load and the steps alike reuse warm
// memory, and again with each round in a process of its own whose
// allocator maps fresh memory as a started program's does.
void DeleteAndUndoAgainstLoad(benchmark::State& State, const char* Benchmark, const std::string& Text,
                              const std::function<void(TCustomMemoSource&)>& Prepare);
