// A generated SPICE-like netlist, the corpus of the loading benchmarks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Lines element lines with CR LF line ends, the same for every call.
std::string MakeNetlist(std::size_t Lines);
// The same netlist with Token as a last field of every second element line.
std::string MakeNetlist(std::size_t Lines, std::string_view Token);
// The first Lines lines of Text, with their line ends.
std::string FirstLines(const std::string& Text, std::size_t Lines);
