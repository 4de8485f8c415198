// What the host benchmarks share: a fresh configuration and program folder
// of their own (they write a registry and recent files), set before anything
// asks for one, and medians of timed runs.
#pragma once

#include "bench/support/timing.h"

#include <string>
#include <vector>

// A fresh folder below the temporary folder.
std::string BenchFolder();

// Median of Runs timings of Body, after one untimed run.
template <class F>
double MedianMs(int Runs, F&& Body)
{
    Body();
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        const auto start = TClock::now();
        Body();
        times.push_back(MsSince(start));
    }
    return Median(times);
}
