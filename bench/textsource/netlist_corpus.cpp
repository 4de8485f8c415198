#include "netlist_corpus.h"

#include <cstdint>

namespace {

// A fixed linear congruential sequence, so every run loads the same bytes.
struct TSequence {
    std::uint64_t State = 0x2545F4914F6CDD1DULL;
    unsigned Next(unsigned Bound)
    {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return unsigned(State >> 33) % Bound;
    }
};

std::string Net(TSequence& R)
{
    return "net_" + std::to_string(R.Next(5000));
}

std::string Element(TSequence& R, std::size_t Index)
{
    const std::string id = std::to_string(Index);
    switch (R.Next(4)) {
    case 0:
        return "R" + id + " " + Net(R) + " " + Net(R) + " " + std::to_string(1 + R.Next(999)) + "k";
    case 1:
        return "C" + id + " " + Net(R) + " " + Net(R) + " " + std::to_string(1 + R.Next(99)) + "p";
    case 2:
        return "M" + id + " " + Net(R) + " " + Net(R) + " " + Net(R) + " 0 NMOS_LV W=" +
               std::to_string(1 + R.Next(9)) + "u L=0.18u";
    default:
        return "X" + id + " " + Net(R) + " " + Net(R) + " " + Net(R) + " " + Net(R) + " INV_X" +
               std::to_string(1 + R.Next(4));
    }
}

} // namespace

std::string MakeNetlist(std::size_t Lines)
{
    return MakeNetlist(Lines, {});
}

std::string MakeNetlist(std::size_t Lines, std::string_view Token)
{
    TSequence r;
    std::string text;
    text.reserve(Lines * 44);
    text += "* generated netlist\r\n";
    for (std::size_t i = 1; i < Lines; ++i) {
        text += Element(r, i);
        if (!Token.empty() && i % 2 == 0) {
            text += ' ';
            text += Token;
        }
        if (i + 1 < Lines)
            text += "\r\n";
    }
    return text;
}

std::string FirstLines(const std::string& Text, std::size_t Lines)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < Lines && at != std::string::npos; ++i)
        at = Text.find('\n', at + 1);
    return Text.substr(0, at == std::string::npos ? Text.size() : at + 1);
}
