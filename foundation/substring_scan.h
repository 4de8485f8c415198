// Finding one text in many short lines without regard to case, as a
// search through a document does: bytes compare equal when the
// Windows-1252 upper-case map makes them so. A place is a candidate only
// where the text's first and last bytes stand, in either case, which is
// checked for sixteen places at once in two vector registers (for eight in
// two 64-bit words where a line holds fewer than sixteen places); only
// candidates are compared whole, so no line is folded. Forward, a long line
// is filtered near the start and then folded in growing parts for memmem,
// whose time stays linear however many candidates there are; backward,
// every line is filtered from its end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TSubstringScan {
public:
    static constexpr std::size_t NotFound = std::string_view::npos;

    explicit TSubstringScan(std::string_view Text);

    // The first place >= From at which the text lies wholly in Line;
    // NotFound if none (or the text is empty).
    std::size_t Find(std::string_view Line, std::size_t From) const;
    // The last place < Before at which the text lies wholly in Line (it
    // may end at or after Before); NotFound if none.
    std::size_t FindLast(std::string_view Line, std::size_t Before) const;

private:
    // The bytes that compare equal to one byte of the text, as the
    // patterns to test a word's bytes against; more than two cannot be
    // tested this way.
    struct TByteClass {
        std::uint64_t A = 0, B = 0;
        bool Testable = false;
    };
    static TByteClass ClassOf(unsigned char C);
    bool SameAt(const char* P) const;
    // Whether both byte classes can be tested a word at a time.
    bool Filtered() const { return First.Testable && Last.Testable; }
    // One bit a byte (its top bit) for each of the eight places from P
    // where the text's first and last bytes may stand; a mark is a
    // candidate, never an answer. The line holds the text's length less
    // one plus eight bytes from P.
    std::uint64_t Candidates(const char* P) const;
    // The same for sixteen places, one bit a place, the first in bit 0; the
    // line holds the text's length less one plus sixteen bytes from P.
    static constexpr std::size_t Block = 16;
    unsigned Candidates16(const char* P) const;
    std::size_t FindFiltered(std::string_view Line, std::size_t From) const;
    std::size_t FindLong(std::string_view Line, std::size_t From) const;

    std::string Text; // upper-cased
    TByteClass First, Last;
    mutable std::string FoldedLine; // a long line, folded for memmem
};

// The Windows-1252 upper-case map as one table.
const std::array<unsigned char, 256>& UpperCaseMap();
