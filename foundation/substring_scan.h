// Finding one text in many short lines without regard to case, as a
// search through a document does: bytes compare equal when the
// Windows-1252 upper-case map makes them so. A place is a candidate only
// where the text's first and last bytes stand, in either case, which is
// checked for eight places at once in two 64-bit words; only candidates
// are compared whole, so no line is folded. A long line is folded and goes
// to memmem, whose time stays linear however many candidates there are.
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
    std::size_t FindFiltered(std::string_view Line, std::size_t From) const;
    std::size_t FindLong(std::string_view Line, std::size_t From) const;

    std::string Text; // upper-cased
    TByteClass First, Last;
    mutable std::string FoldedLine; // a long line, folded for memmem
};

// The Windows-1252 upper-case map as one table.
const std::array<unsigned char, 256>& UpperCaseMap();
