// A generated netlist (element lines, comments, subcircuit headers), the
// corpus of the foundation benchmarks, the same on every call.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

std::vector<std::string> MakeNetlistLines(std::size_t Count);
