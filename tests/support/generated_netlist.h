// The pieces of the generated SPICE-like netlists that the benchmarks load
// and search, and the random sequence they and the differential tests draw
// from. The sequence is fixed, and the draws are made in a fixed order, so
// that every run and every compiler makes the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A fixed linear congruential sequence.
class TFixedSequence {
public:
    static constexpr std::uint64_t NetlistSeed = 0x2545F4914F6CDD1DULL;

    explicit TFixedSequence(std::uint64_t Seed = NetlistSeed) : State(Seed) {}

    // The next number below Bound.
    unsigned Next(unsigned Bound)
    {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return unsigned(State >> 33) % Bound;
    }

private:
    std::uint64_t State;
};

namespace generated_netlist {

// Count net names, each after a blank. The draws for an element's value come
// first and its nets are drawn from the last to the first: the order in
// which the first generators' compiler happened to make them, kept so that
// the corpus stays the bytes every recorded figure was measured on.
inline std::string Nets(TFixedSequence& R, int Count)
{
    std::string nets;
    for (int n = 0; n < Count; ++n)
        nets.insert(0, " net_" + std::to_string(R.Next(5000)));
    return nets;
}

// A two-terminal element whose value runs from 1 to Values, with its Unit.
inline std::string TwoTerminal(TFixedSequence& R, char Prefix, std::size_t Index, unsigned Values,
                               std::string_view Unit)
{
    const std::string value = std::to_string(1 + R.Next(Values));
    return Prefix + std::to_string(Index) + Nets(R, 2) + ' ' + value + std::string(Unit);
}

inline std::string Resistor(TFixedSequence& R, std::size_t Index)
{
    return TwoTerminal(R, 'R', Index, 999, "k");
}

inline std::string Capacitor(TFixedSequence& R, std::size_t Index)
{
    return TwoTerminal(R, 'C', Index, 99, "p");
}

// A transistor whose bulk terminal is Bulk.
inline std::string Transistor(TFixedSequence& R, std::size_t Index, std::string_view Bulk)
{
    const std::string width = std::to_string(1 + R.Next(9));
    return 'M' + std::to_string(Index) + Nets(R, 3) + ' ' + std::string(Bulk) + " NMOS_LV W=" + width + "u L=0.18u";
}

// An instance of one of four inverter cells.
inline std::string Inverter(TFixedSequence& R, std::size_t Index)
{
    const std::string cell = std::to_string(1 + R.Next(4));
    return 'X' + std::to_string(Index) + Nets(R, 4) + " INV_X" + cell;
}

} // namespace generated_netlist
