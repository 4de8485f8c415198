/*
 * Builds the benchmark netlist: a header comment line, then element lines whose kinds and values
 * come from a fixed sequence, so equal counts give equal text. Lines counts the header too.
 * FirstLines cuts a leading part of such text.
 */
#include "netlist_corpus.h"

#include "tests/support/generated_netlist.h"

namespace {

using namespace generated_netlist;

std::string Element(TFixedSequence& R, std::size_t Index)
{
    // The sequence's next value picks the element kind; any value past 2 makes an inverter.
    switch (R.Next(4)) {
    case 0:
        return Resistor(R, Index);
    case 1:
        return Capacitor(R, Index);
    case 2:
        return Transistor(R, Index, "0");
    default:
        return Inverter(R, Index);
    }
}

} // namespace

std::string MakeNetlist(std::size_t Lines)
{
    return MakeNetlist(Lines, {});
}

std::string MakeNetlist(std::size_t Lines, std::string_view Token)
{
    TFixedSequence r;
    std::string text;
    text.reserve(Lines * 44);
    text += "* generated netlist\r\n";
    for (std::size_t i = 1; i < Lines; ++i) {
        text += Element(r, i);
        // With Token "vss_tap", elements 2, 4, 6 and so on end in " vss_tap".
        if (!Token.empty() && i % 2 == 0) {
            text += ' ';
            text += Token;
        }
        // No line end follows the last element line.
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
    // With fewer line ends than asked, the whole text comes back.
    return Text.substr(0, at == std::string::npos ? Text.size() : at + 1);
}
