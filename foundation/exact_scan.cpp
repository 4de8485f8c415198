#include "foundation/exact_scan.h"

TExactScan::TExactScan(std::string_view Text) : Text(Text)
{
    // A longer text only fits lines that go to memmem.
    if (Text.size() < 2 || Text.size() > ShortLine)
        return;
    // From the left, so that the rightmost end of a hash is kept; the last
    // pair's own entry says "compare", and what it held before is where
    // the next candidate lies.
    const std::size_t back = Text.size() - 1;
    for (std::size_t k = 1; k < back; ++k)
        PairEnd[PairHash(Text.data() + k)] = static_cast<std::uint8_t>(k);
    const unsigned last = PairHash(Text.data() + back);
    EndShift = back - PairEnd[last];
    PairEnd[last] = static_cast<std::uint8_t>(back);
}

std::size_t TExactScan::FindOtherwise(std::string_view Line, std::size_t From) const
{
    const std::string_view rest = Line.substr(From);
    const void* hit = Text.empty()       ? nullptr
                      : Text.size() == 1 ? std::memchr(rest.data(), Text.front(), rest.size())
                                         : memmem(rest.data(), rest.size(), Text.data(), Text.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - Line.data()) : NotFound;
}
