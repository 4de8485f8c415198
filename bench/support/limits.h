// The limits of the figures the benchmarks report, read from one table
// (bench/limits.txt), so that every ratio shows its limit beside it and
// scripts/bench.sh --check can hold the figures to the same limits.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

// Sets counter Counter of State to Value, and beside it Counter + "_max" (or
// "_min" for a floor) to the limit the table gives Counter of Benchmark,
// the name the benchmark was registered under, without its arguments. A
// figure the table has no row for stops the program with the row it lacks:
// a limit cannot be left out, nor a table row outlive its figure unseen.
void ReportRatio(benchmark::State& State, std::string_view Benchmark, const std::string& Counter, double Value);
