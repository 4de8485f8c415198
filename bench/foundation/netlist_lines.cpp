/*
 * Builds each line from one sequence started fresh on every call, so a given Count always yields
 * the same lines.
 */
#include "netlist_lines.h"

#include "tests/support/generated_netlist.h"

namespace {

using namespace generated_netlist;

std::string Line(TFixedSequence& R, std::size_t Index)
{
    const std::string id = std::to_string(Index);
    // Of the ten values, one gives a comment, one a subcircuit header, two a resistor, two a
    // capacitor and four a transistor.
    switch (R.Next(10)) {
    case 0:
        return "* stage " + id + " of the output driver";
    case 1:
        return ".subckt INV_" + id + " in out vdd vss";
    case 2:
    case 3:
        return Resistor(R, Index);
    case 4:
    case 5:
        return Capacitor(R, Index);
    default:
        return Transistor(R, Index, "vss");
    }
}

} // namespace

std::vector<std::string> MakeNetlistLines(std::size_t Count)
{
    TFixedSequence r;
    std::vector<std::string> lines;
    lines.reserve(Count);
    for (std::size_t i = 0; i < Count; ++i)
        lines.push_back(Line(r, i));
    return lines;
}
