// Typing measured at the text source, shared by the netlist's and the VHDL
// corpus's benchmarks: keys typed as a view types them, a line opened at the
// end of the document, and the one-line typing bars.
#pragma once

#include "source_timing.h"

#include "foundation/simple_parser.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Count keystrokes at the cursor, a new line begun whenever the cursor
// passes Width; with Paint, each key is followed by the colour reads of
// painting a window of rows ending at the cursor line.
void TypeKeys(TCustomMemoSource& Source, int Count, Integer Width, bool Paint = false);
// A new last line of Length characters, the cursor at its end.
void OpenLine(TCustomMemoSource& Source, Integer Length);
// The median milliseconds of each run over Rounds alternating rounds, after
// one round that maps the memory and is not counted.
std::vector<double> WarmedMedians(const std::vector<TTimedRun>& Runs, int Rounds);
// On Text loaded and parsed by Parser: 10,000 characters typed into one line
// against the same as lines of 70, and 1,000 at the end of a line of 100,000
// against 1,000 at the end of one of 70, the ratios with the limits of
// Benchmark's rows.
void TypeIntoOneLine(benchmark::State& State, const char* Benchmark, const std::string& Text,
                     TSimpleParser& Parser);
