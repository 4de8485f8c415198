// Where a run of equal style bytes ends, for the routines that cut a line's
// colours into runs (measuring, RTF writing).
#pragma once

#include "editor/byte_scan.h"
#include "platform/classes/types.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The first index from From on, before End, whose style byte is not Style
// (End when there is none), comparing sixteen bytes at a time, or eight
// as one 64-bit word on the portable path: a style's run may be a whole
// comment line, and a byte-at-a-time look would cost more than measuring
// it.
inline std::size_t SameStyleEnd(std::string_view Colors, std::size_t From, std::size_t End, Byte Style)
{
    std::size_t k = From;
    if (VectorPathsOn()) {
        const TBytes16 style = TBytes16::Splat(static_cast<char>(Style));
        for (; k + TBytes16::Size <= End; k += TBytes16::Size) {
            const unsigned differ = ~TBytes16::Load(Colors.data() + k).Equal(style).Mask() & TBytes16::AllBytes;
            if (differ != 0)
                return k + FirstMarked(differ);
        }
    } else {
        static_assert(std::endian::native == std::endian::little, "byte K of a loaded word is its bits 8K..8K+7");
        const std::uint64_t style = 0x0101010101010101ULL * Style;
        for (; k + sizeof style <= End; k += sizeof style) {
            std::uint64_t word;
            std::memcpy(&word, Colors.data() + k, sizeof word);
            // Nonzero exactly in the bytes that differ.
            if (const std::uint64_t differ = word ^ style; differ != 0)
                return k + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
        }
    }
    while (k < End && static_cast<Byte>(Colors[k]) == Style)
        ++k;
    return k;
}

// The places in a line's colours where the style byte differs from the one
// before it, in order, found sixteen bytes at a time: a writer cutting a
// line into runs takes them one after the other without a loop per run.
class TStyleChanges {
public:
    explicit TStyleChanges(std::string_view Colors) : Colors(Colors) {}

    // The next such place; the colours' size when none is left.
    std::size_t Next()
    {
        while (Changes == 0) {
            if (Window >= Colors.size())
                return Colors.size();
            Changes = ChangesFrom(Window);
            Window += 16;
        }
        const std::size_t at = Window - 16 + static_cast<std::size_t>(std::countr_zero(Changes));
        Changes &= Changes - 1;
        return at;
    }

private:
    // One bit for each place of From..From+15 inside the colours whose byte
    // differs from the one before it; From is at least 1.
    unsigned ChangesFrom(std::size_t From) const
    {
        const char* bytes = Colors.data();
        const std::size_t size = Colors.size();
        if (VectorPathsOn()) {
            const auto changes = [&](std::size_t At) {
                return ~TBytes16::Load(bytes + At).Equal(TBytes16::Load(bytes + At - 1)).Mask() & TBytes16::AllBytes;
            };
            if (From + TBytes16::Size <= size)
                return changes(From);
            // The last window: the sixteen places before the end, those
            // before From dropped, when the colours are that long.
            if (size > TBytes16::Size)
                return changes(size - TBytes16::Size) >> (From - (size - TBytes16::Size));
        }
        unsigned mask = 0;
        for (std::size_t k = From; k < size && k < From + TBytes16::Size; ++k)
            mask |= unsigned(bytes[k] != bytes[k - 1]) << (k - From);
        return mask;
    }

    std::string_view Colors;
    // Where the next window starts, and the changes left in the last one.
    std::size_t Window = 1;
    unsigned Changes = 0;
};
