// Finding one text, byte for byte, in many short lines, as a search with
// regard to case does. Two bytes of the line decide how far the text can
// move on: by one less than its length when that pair is nowhere in the
// text, so most places are never looked at (one byte alone would stop too
// often, at a digit in a netlist say). A long line goes to memmem, whose
// time stays linear whatever the text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class TExactScan {
public:
    static constexpr std::size_t NotFound = std::string_view::npos;

    explicit TExactScan(std::string_view Text);

    // The first place >= From at which the text lies wholly in Line;
    // NotFound if none (or the text is empty). Inline, with the skipping
    // loop: a search calls it once a line, and most lines are short.
    std::size_t Find(std::string_view Line, std::size_t From) const
    {
        if (Line.size() < Text.size() || From > Line.size() - Text.size())
            return NotFound;
        if (Text.size() < 2 || Line.size() - From > ShortLine)
            return FindOtherwise(Line, From);
        return FindSkipping(Line, From);
    }

private:
    // Longer lines go to memmem: below this a line's whole skipping scan
    // costs less than memmem's preparation of the text.
    static constexpr std::size_t ShortLine = 256;

    // The bytes P[-1] and P[0] as one index.
    static unsigned PairHash(const char* P)
    {
        return (static_cast<unsigned char>(P[0]) + (static_cast<unsigned>(static_cast<unsigned char>(P[-1])) << 3)) &
               255U;
    }

    // Probes the line one less than the text's length apart: a probe
    // whose pair is nowhere in the text rules out every place that holds
    // it, so the next probe goes on without waiting for this one's table
    // look-up, as long as the pairs found are absent, which most are.
    std::size_t FindSkipping(std::string_view Line, std::size_t From) const
    {
        const char* line = Line.data();
        const std::size_t back = Text.size() - 1;
        const std::size_t lastProbe = Line.size() - 1;
        for (std::size_t at = From; at + back <= lastProbe;) {
            std::size_t probe = at + back;
            std::size_t k = PairEnd[PairHash(line + probe)];
            while (k == 0) {
                probe += back;
                if (probe > lastProbe)
                    return NotFound;
                k = PairEnd[PairHash(line + probe)];
            }
            // The place that puts the text's pair ending at K on the probe.
            at = probe - k;
            if (k < back)
                continue;
            if (std::memcmp(line + at, Text.data(), Text.size()) == 0)
                return at;
            at += EndShift;
        }
        return NotFound;
    }

    // A text of fewer than two bytes, or a long line.
    std::size_t FindOtherwise(std::string_view Line, std::size_t From) const;

    std::string Text;
    // Indexed by the hash of a pair of bytes: where in the text the
    // rightmost pair with that hash ends, at the text's last byte if the
    // last pair has it; 0 for a hash no pair of the text has. Pairs share a
    // hash, so a pair found may be absent after all, which costs a look.
    std::array<std::uint8_t, 256> PairEnd{};
    // How far to move on after a compared place that did not match: to the
    // next place that puts a pair with the last pair's hash under it.
    std::size_t EndShift = 0;
};
