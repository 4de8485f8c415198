// Finding one text, byte for byte, in many short lines, as a search with
// regard to case does, forward or backward. Two bytes of the line decide
// how far the text can move on: by one less than its length when that
// pair is nowhere in the text, so most places are never looked at (one
// byte alone would stop too often, at a digit in a netlist say). A
// backward scan does the same from the line's end, reading the pairs at
// the text's start. A long line goes forward to memmem, whose time stays
// linear whatever the text.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class TExactScan {
public:
    static constexpr std::size_t NotFound = std::string_view::npos;

    // A scan that looks for the first place from a start or, Backward, for
    // the last place before an end.
    explicit TExactScan(std::string_view Text, bool Backward = false);

    // A forward scan: the first place >= From at which the text lies
    // wholly in Line; NotFound if none (or the text is empty). Inline, with
    // the skipping loop: a search calls it once a line, and most lines are
    // short.
    std::size_t Find(std::string_view Line, std::size_t From) const
    {
        if (Line.size() < Text.size() || From > Line.size() - Text.size())
            return NotFound;
        if (Text.size() < 2 || Line.size() - From > ShortLine)
            return FindOtherwise(Line, From);
        return FindSkipping<1>(Line.data(), Line.size(), From);
    }

    // A backward scan: the last place < Before at which the text lies
    // wholly in Line (it may end at or after Before); NotFound if none.
    // Where the places to look at lie in a short line's length, the line
    // is skipped through forward, every match found in turn: the pairs at
    // a text's end are usually rarer than those at its start (a net's
    // number against its "net_"), and a short line's whole scan costs
    // little. A long line is skipped through from its end.
    std::size_t FindLast(std::string_view Line, std::size_t Before) const
    {
        if (Line.size() < Text.size() || Before == 0 || Text.empty())
            return NotFound;
        const std::size_t lastPlace = std::min(Before - 1, Line.size() - Text.size());
        if (Text.size() < 2 || Text.size() > ShortLine)
            return FindLastOtherwise(Line, lastPlace);
        if (lastPlace + Text.size() <= ShortLine) {
            std::size_t found = NotFound;
            const std::size_t size = lastPlace + Text.size();
            for (std::size_t at = FindSkipping<1>(Line.data(), size, 0); at != NotFound;
                 at = at < lastPlace ? FindSkipping<1>(Line.data(), size, at + 1) : NotFound)
                found = at;
            return found;
        }
        // Counted from the line's end, the place that ends Text.size() bytes
        // before it is 0.
        const std::size_t fromEnd = Line.size() - Text.size();
        const std::size_t at = FindSkipping<-1>(Line.data() + Line.size() - 1, Line.size(), fromEnd - lastPlace);
        return at == NotFound ? NotFound : fromEnd - at;
    }

private:
    // Longer lines go forward to memmem: below this a line's whole skipping
    // scan costs less than memmem's preparation of the text.
    static constexpr std::size_t ShortLine = 256;

    // The bytes P[-Step] and P[0], the pair that ends at P in the order of
    // the scan, as one index.
    template <int Step>
    static unsigned PairHash(const char* P)
    {
        return (static_cast<unsigned char>(P[0]) + (static_cast<unsigned>(static_cast<unsigned char>(P[-Step])) << 3)) &
               255U;
    }

    // Probes the line one less than the text's length apart: a probe
    // whose pair is nowhere in the text rules out every place that holds
    // it, so the next probe goes on without waiting for this one's table
    // look-up, as long as the pairs found are absent, which most are.
    // Byte I of the scan is First[Step * I], of Size bytes: backward, the
    // line read from its end and places counted from there, the text
    // compared where it lies.
    template <int Step>
    std::size_t FindSkipping(const char* First, std::size_t Size, std::size_t From) const
    {
        const std::size_t back = Text.size() - 1;
        const std::size_t lastProbe = Size - 1;
        const TSkipTable& table = Tables[Step > 0 ? 0 : 1];
        for (std::size_t at = From; at + back <= lastProbe;) {
            std::size_t probe = at + back;
            std::size_t k = table.PairEnd[PairHash<Step>(First + Step * std::ptrdiff_t(probe))];
            while (k == 0) {
                probe += back;
                if (probe > lastProbe)
                    return NotFound;
                k = table.PairEnd[PairHash<Step>(First + Step * std::ptrdiff_t(probe))];
            }
            // The place that puts the text's pair ending at K on the probe.
            at = probe - k;
            if (k < back)
                continue;
            // The byte at the place's other end first: a text that starts
            // (or, backward, ends) with a common pair meets that pair often.
            const char* start = Step > 0 ? First + at : First - std::ptrdiff_t(probe);
            if (First[Step * std::ptrdiff_t(at)] == Text[Step > 0 ? 0 : back] &&
                std::memcmp(start, Text.data(), Text.size()) == 0)
                return at;
            at += table.EndShift;
        }
        return NotFound;
    }

    // A text of fewer than two bytes, or a long line.
    std::size_t FindOtherwise(std::string_view Line, std::size_t From) const;
    // A text of one byte or too long for the table, backward.
    std::size_t FindLastOtherwise(std::string_view Line, std::size_t LastPlace) const;

    // Indexed by the hash of a pair of bytes: where in the text, read in
    // the scan's order, the last pair with that hash ends, at the text's
    // last byte if its last pair has it; 0 for a hash no pair of the text
    // has. Pairs share a hash, so a pair found may be absent after all,
    // which costs a look. EndShift: how far to move on after a compared
    // place that did not match, to the next place that puts a pair with
    // the last pair's hash under it.
    struct TSkipTable {
        std::array<std::uint8_t, 256> PairEnd{};
        std::size_t EndShift = 0;
    };
    template <int Step>
    void Prepare(TSkipTable& Table);

    std::string Text;
    // Forward and, for a backward scan, backward.
    std::array<TSkipTable, 2> Tables{};
};
