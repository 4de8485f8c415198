// A generated SPICE-like netlist, the corpus of the loading benchmarks.
#pragma once

#include <cstddef>
#include <string>

// Lines element lines with CR LF line ends, the same for every call.
std::string MakeNetlist(std::size_t Lines);
