#include "netlist_lines.h"

#include <cstdint>

namespace {

struct TSequence {
    std::uint64_t State = 0x2545F4914F6CDD1DULL;
    unsigned Next(unsigned Bound)
    {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return unsigned(State >> 33) % Bound;
    }
};

std::string Net(TSequence& R) { return "net_" + std::to_string(R.Next(5000)); }

std::string Line(TSequence& R, std::size_t Index)
{
    const std::string id = std::to_string(Index);
    switch (R.Next(10)) {
    case 0: return "* stage " + id + " of the output driver";
    case 1: return ".subckt INV_" + id + " in out vdd vss";
    case 2: case 3: return "R" + id + " " + Net(R) + " " + Net(R) + " " + std::to_string(1 + R.Next(999)) + "k";
    case 4: case 5: return "C" + id + " " + Net(R) + " " + Net(R) + " " + std::to_string(1 + R.Next(99)) + "p";
    default:
        return "M" + id + " " + Net(R) + " " + Net(R) + " " + Net(R) + " vss NMOS_LV W=" +
               std::to_string(1 + R.Next(9)) + "u L=0.18u";
    }
}

} // namespace

std::vector<std::string> MakeNetlistLines(std::size_t Count)
{
    TSequence r;
    std::vector<std::string> lines;
    lines.reserve(Count);
    for (std::size_t i = 0; i < Count; ++i)
        lines.push_back(Line(r, i));
    return lines;
}
