// A set of the 256 Windows-1252 characters: identifier characters, delimiter
// characters, the characters a scheme does not use.
#pragma once

#include <bitset>
#include <string_view>

class TSysCharSet {
public:
    TSysCharSet() = default;
    // Every character of Chars.
    explicit TSysCharSet(std::string_view Chars);
    // Every character from First to Last, both included.
    static TSysCharSet Range(unsigned char First, unsigned char Last);

    bool Contains(unsigned char C) const { return bits[C]; }
    bool Contains(char C) const { return Contains(static_cast<unsigned char>(C)); }
    bool Empty() const { return bits.none(); }
    int Count() const { return static_cast<int>(bits.count()); }
    void Include(unsigned char C) { bits.set(C); }
    void Exclude(unsigned char C) { bits.reset(C); }

    friend TSysCharSet operator+(const TSysCharSet& a, const TSysCharSet& b);
    friend TSysCharSet operator*(const TSysCharSet& a, const TSysCharSet& b);
    friend TSysCharSet operator-(const TSysCharSet& a, const TSysCharSet& b);
    friend bool operator==(const TSysCharSet& a, const TSysCharSet& b) = default;

private:
    std::bitset<256> bits;
};

// '0' to '9' only, whatever the code page calls a digit.
constexpr bool IsAsciiDigit(unsigned char C)
{
    return C >= '0' && C <= '9';
}
