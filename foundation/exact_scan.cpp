#include "foundation/exact_scan.h"

TExactScan::TExactScan(std::string_view Text, bool Backward) : Text(Text)
{
    // A longer text only fits lines that go forward to memmem, or backward
    // to the first byte's search.
    if (Text.size() < 2 || Text.size() > ShortLine)
        return;
    Prepare<1>(Tables[0]);
    if (Backward)
        Prepare<-1>(Tables[1]);
}

template <int Step>
void TExactScan::Prepare(TSkipTable& Table)
{
    // From the scan's first pair, so that the last end of a hash is kept;
    // the last pair's own entry says "compare", and what it held before is
    // where the next candidate lies.
    const std::size_t back = Text.size() - 1;
    const char* first = Step > 0 ? Text.data() : Text.data() + back;
    const auto hash = [&](std::size_t K) { return PairHash<Step>(first + Step * std::ptrdiff_t(K)); };
    for (std::size_t k = 1; k < back; ++k)
        Table.PairEnd[hash(k)] = static_cast<std::uint8_t>(k);
    const unsigned last = hash(back);
    Table.EndShift = back - Table.PairEnd[last];
    Table.PairEnd[last] = static_cast<std::uint8_t>(back);
}

std::size_t TExactScan::FindOtherwise(std::string_view Line, std::size_t From) const
{
    const std::string_view rest = Line.substr(From);
    const void* hit = Text.empty()       ? nullptr
                      : Text.size() == 1 ? std::memchr(rest.data(), Text.front(), rest.size())
                                         : memmem(rest.data(), rest.size(), Text.data(), Text.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - Line.data()) : NotFound;
}

std::size_t TExactScan::FindLastOtherwise(std::string_view Line, std::size_t LastPlace) const
{
    // Candidates are the places up to LastPlace holding the first byte,
    // from the right; the rest of the text is compared at each.
    for (std::size_t limit = LastPlace + 1; limit > 0;) {
        const void* hit = memrchr(Line.data(), Text.front(), limit);
        if (!hit)
            return NotFound;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - Line.data());
        if (std::memcmp(Line.data() + at + 1, Text.data() + 1, Text.size() - 1) == 0)
            return at;
        limit = at;
    }
    return NotFound;
}
