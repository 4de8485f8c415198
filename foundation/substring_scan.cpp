#include "foundation/substring_scan.h"

#include "platform/classes/text_case.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <emmintrin.h>

static_assert(std::endian::native == std::endian::little, "byte K of a loaded word is its bits 8K..8K+7");

namespace {

// Longer lines go to memmem: below this a line's whole filtered scan
// costs less than memmem's preparation of the text.
constexpr std::size_t ShortLine = 256;

constexpr std::uint64_t Ones = 0x0101010101010101ULL;
constexpr std::uint64_t Highs = 0x8080808080808080ULL;

std::uint64_t WordAt(const char* P)
{
    std::uint64_t word;
    std::memcpy(&word, P, sizeof word);
    return word;
}

// The high bit of every zero byte of V is set; a byte just above a zero
// byte may be marked too, so marks are candidates, never answers.
std::uint64_t ZeroBytes(std::uint64_t V)
{
    return (V - Ones) & ~V & Highs;
}

} // namespace

const std::array<unsigned char, 256>& UpperCaseMap()
{
    static const std::array<unsigned char, 256> map = [] {
        std::array<unsigned char, 256> m{};
        for (unsigned c = 0; c < 256; ++c)
            m[c] = AnsiUpperChar(static_cast<unsigned char>(c));
        return m;
    }();
    return map;
}

TSubstringScan::TSubstringScan(std::string_view Text) : Text(Text)
{
    for (char& c : this->Text)
        c = static_cast<char>(UpperCaseMap()[static_cast<unsigned char>(c)]);
    if (!this->Text.empty()) {
        First = ClassOf(static_cast<unsigned char>(this->Text.front()));
        Last = ClassOf(static_cast<unsigned char>(this->Text.back()));
    }
}

// A search step builds its scan anew for every match a replace-all
// replaces, so the bytes folding to each byte are found once.
TSubstringScan::TByteClass TSubstringScan::ClassOf(unsigned char C)
{
    static const std::array<TByteClass, 256> classes = [] {
        std::array<TByteClass, 256> all{};
        std::array<int, 256> count{};
        for (unsigned b = 0; b < 256; ++b) {
            TByteClass& of = all[UpperCaseMap()[b]];
            const int n = count[UpperCaseMap()[b]]++;
            if (n == 0)
                of = {Ones * b, Ones * b, true};
            else if (n == 1)
                of.B = Ones * b;
            else // more than two bytes fold alike: left to the plain scan
                of.Testable = false;
        }
        return all;
    }();
    return classes[C];
}

bool TSubstringScan::SameAt(const char* P) const
{
    const auto& map = UpperCaseMap();
    for (std::size_t k = 0; k < Text.size(); ++k)
        if (map[static_cast<unsigned char>(P[k])] != static_cast<unsigned char>(Text[k]))
            return false;
    return true;
}

std::size_t TSubstringScan::Find(std::string_view Line, std::size_t From) const
{
    if (Text.empty() || Line.size() < Text.size() || From > Line.size() - Text.size())
        return NotFound;
    if (Line.size() - From > ShortLine)
        return FindLong(Line, From);
    return FindFiltered(Line, From);
}

std::uint64_t TSubstringScan::Candidates(const char* P) const
{
    const std::uint64_t head = WordAt(P), tail = WordAt(P + Text.size() - 1);
    return (ZeroBytes(head ^ First.A) | ZeroBytes(head ^ First.B)) &
           (ZeroBytes(tail ^ Last.A) | ZeroBytes(tail ^ Last.B));
}

unsigned TSubstringScan::Candidates16(const char* P) const
{
    const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
    const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P + Text.size() - 1));
    const auto is = [](__m128i Bytes, const TByteClass& Class) {
        return _mm_or_si128(_mm_cmpeq_epi8(Bytes, _mm_set1_epi64x(static_cast<long long>(Class.A))),
                            _mm_cmpeq_epi8(Bytes, _mm_set1_epi64x(static_cast<long long>(Class.B))));
    };
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(is(head, First), is(tail, Last))));
}

std::size_t TSubstringScan::FindFiltered(std::string_view Line, std::size_t From) const
{
    const char* line = Line.data();
    const std::size_t last = Line.size() - Text.size(); // the last place the text fits
    std::size_t at = From;
    if (Filtered() && last + 1 >= Block) {
        // Sixteen places at a time, the last block ending at the last place
        // and passing over the places before At.
        for (;;) {
            const std::size_t start = std::min(at, last + 1 - Block);
            for (unsigned marks = Candidates16(line + start) >> (at - start) << (at - start); marks != 0;
                 marks &= marks - 1) {
                const std::size_t place = start + std::size_t(std::countr_zero(marks));
                if (SameAt(line + place))
                    return place;
            }
            if (start + Block > last)
                return NotFound;
            at = start + Block;
        }
    }
    if (Filtered()) {
        const std::size_t back = Text.size() - 1;
        // Eight places at a time while the word at the last byte fits.
        for (; at + back + sizeof(std::uint64_t) <= Line.size(); at += sizeof(std::uint64_t)) {
            for (std::uint64_t marks = Candidates(line + at); marks != 0; marks &= marks - 1) {
                const std::size_t place = at + std::size_t(std::countr_zero(marks)) / 8;
                if (SameAt(line + place))
                    return place;
            }
        }
    }
    for (; at <= last; ++at)
        if (SameAt(line + at))
            return at;
    return NotFound;
}

std::size_t TSubstringScan::FindLast(std::string_view Line, std::size_t Before) const
{
    if (Text.empty() || Line.size() < Text.size() || Before == 0)
        return NotFound;
    const char* line = Line.data();
    const std::size_t last = Line.size() - Text.size();
    // The places left to look at are those below End.
    std::size_t end = std::min(Before - 1, last) + 1;
    if (Filtered() && last + 1 >= Block) {
        // Sixteen places at a time, the highest first, the first block
        // starting at the line's start and passing over the places from End.
        for (;;) {
            const std::size_t start = end >= Block ? end - Block : 0;
            for (unsigned marks = Candidates16(line + start) & ((1U << (end - start)) - 1); marks != 0;) {
                const int top = 31 - std::countl_zero(marks);
                const std::size_t place = start + std::size_t(top);
                if (SameAt(line + place))
                    return place;
                marks ^= 1U << top;
            }
            if (start == 0)
                return NotFound;
            end = start;
        }
    }
    if (Filtered()) {
        // Eight places at a time, the highest first.
        for (; end >= sizeof(std::uint64_t); end -= sizeof(std::uint64_t)) {
            const std::size_t at = end - sizeof(std::uint64_t);
            for (std::uint64_t marks = Candidates(line + at); marks != 0;) {
                const int top = 63 - std::countl_zero(marks);
                const std::size_t place = at + std::size_t(top) / 8;
                if (SameAt(line + place))
                    return place;
                marks ^= std::uint64_t(1) << top;
            }
        }
    }
    for (; end > 0; --end)
        if (SameAt(line + end - 1))
            return end - 1;
    return NotFound;
}

std::size_t TSubstringScan::FindLong(std::string_view Line, std::size_t From) const
{
    // A part of the line at a time, each twice as long as the one before,
    // so that a look costs about the distance to the match it finds, not
    // the rest of the line: a replace-all looks again after every match.
    // The first part is filtered as a short line is; the others are folded
    // for memmem. A part overlaps the next by the text's length less one,
    // so that a match across their border is found whole.
    const std::size_t overlap = Text.size() - 1;
    std::size_t end = std::min(Line.size(), From + ShortLine + overlap);
    if (const std::size_t hit = FindFiltered(Line.substr(0, end), From); hit != NotFound || end == Line.size())
        return hit;
    const auto& map = UpperCaseMap();
    for (std::size_t window = 2 * ShortLine;; window *= 2) {
        const std::size_t at = end - overlap;
        end = std::min(Line.size(), at + window + overlap);
        FoldedLine.resize(end - at);
        for (std::size_t i = at; i < end; ++i)
            FoldedLine[i - at] = static_cast<char>(map[static_cast<unsigned char>(Line[i])]);
        if (const void* hit = memmem(FoldedLine.data(), FoldedLine.size(), Text.data(), Text.size()))
            return at + std::size_t(static_cast<const char*>(hit) - FoldedLine.data());
        if (end == Line.size())
            return NotFound;
    }
}
