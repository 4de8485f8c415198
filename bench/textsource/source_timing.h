// Timing a text source against loading the same text. Freshly mapped pages
// cost many times the work done in them, so a reference load is taken as
// the median of several loads after the first has mapped the memory, and a
// run compared with it should first be run once untimed.
#pragma once

#include "textsource/text_source.h"

#include <chrono>
#include <string>
#include <vector>

using TClock = std::chrono::steady_clock;

double MsSince(TClock::time_point Start);
double Median(std::vector<double> Values);
void LoadSource(TCustomMemoSource& Source, const std::string& Text);
// Median milliseconds of loading Text into a new source, the memory warmed.
double ReferenceLoadMs(const std::string& Text);
