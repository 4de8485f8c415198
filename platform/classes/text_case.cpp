/*
 * Implements the case maps and comparisons declared in text_case.h. The ASCII rules map a byte
 * inline, while the Windows-1252 rules look it up in two 256-entry tables that are built once on
 * first use. Every comparison runs CompareMapped, which orders by mapped unsigned byte value and
 * then by length. The Same functions also check the length before comparing any bytes.
 */
#include "platform/classes/text_case.h"

#include <array>

namespace {

struct CaseTables {
    std::array<unsigned char, 256> Upper{};
    std::array<unsigned char, 256> Lower{};

    CaseTables()
    {
        // Every byte starts out mapped to itself, so a byte outside the pairs below is neither
        // upper nor lower case for AnsiIsUpperLetter and AnsiIsLowerLetter.
        for (int c = 0; c < 256; ++c)
            Upper[c] = Lower[c] = static_cast<unsigned char>(c);
        auto pair = [this](int upper, int lower) {
            Lower[upper] = static_cast<unsigned char>(lower);
            Upper[lower] = static_cast<unsigned char>(upper);
        };
        for (int c = 'A'; c <= 'Z'; ++c)
            pair(c, c + 0x20);
        // Skipping 0xD7 leaves both it and 0xF7 unpaired.
        for (int c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7)
                pair(c, c + 0x20);
        // Four pairs outside the ranges above. As in those ranges, the upper byte of each pair is
        // the smaller one.
        pair(0x8A, 0x9A);
        pair(0x8C, 0x9C);
        pair(0x8E, 0x9E);
        pair(0x9F, 0xFF);
    }
};

const CaseTables& Tables()
{
    // A function-local static is initialized once, thread-safely since C++11, at first call rather
    // than during static initialization.
    static const CaseTables tables;
    return tables;
}

template <class Map>
int CompareMapped(std::string_view A, std::string_view B, Map map)
{
    const size_t n = A.size() < B.size() ? A.size() : B.size();
    for (size_t i = 0; i < n; ++i) {
        const int a = map(static_cast<unsigned char>(A[i]));
        const int b = map(static_cast<unsigned char>(B[i]));
        if (a != b)
            return a - b;
    }
    // A string that is a prefix of the other sorts first: "ab" comes before "abc".
    return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
}

unsigned char AsciiUp(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 0x20 : c; }
unsigned char Same(unsigned char c) { return c; }

template <class Map>
std::string Mapped(std::string_view S, Map map)
{
    std::string r(S);
    for (char& c : r)
        c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return r;
}

} // namespace

char UpCaseAscii(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 0x20) : C; }
char LowCaseAscii(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 0x20) : C; }
std::string UpperCase(std::string_view S) { return Mapped(S, AsciiUp); }
std::string LowerCase(std::string_view S)
{
    return Mapped(S, [](unsigned char c) -> unsigned char { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; });
}
int CompareText(std::string_view A, std::string_view B) { return CompareMapped(A, B, AsciiUp); }
// Comparing the sizes first skips the byte loop for strings of different length.
bool SameText(std::string_view A, std::string_view B) { return A.size() == B.size() && CompareText(A, B) == 0; }
int CompareStr(std::string_view A, std::string_view B) { return CompareMapped(A, B, Same); }

unsigned char AnsiUpperChar(unsigned char C) { return Tables().Upper[C]; }
unsigned char AnsiLowerChar(unsigned char C) { return Tables().Lower[C]; }
// A byte is lower case exactly when upper-casing changes it, so digits and unpaired bytes are
// neither upper nor lower case.
bool AnsiIsLowerLetter(unsigned char C) { return Tables().Upper[C] != C; }
bool AnsiIsUpperLetter(unsigned char C) { return Tables().Lower[C] != C; }
std::string AnsiUpperCase(std::string_view S) { return Mapped(S, AnsiUpperChar); }
std::string AnsiLowerCase(std::string_view S) { return Mapped(S, AnsiLowerChar); }
int AnsiCompareText(std::string_view A, std::string_view B) { return CompareMapped(A, B, AnsiUpperChar); }
bool AnsiSameText(std::string_view A, std::string_view B)
{
    return A.size() == B.size() && AnsiCompareText(A, B) == 0;
}
bool AnsiStartsText(std::string_view SubText, std::string_view Text)
{
    return Text.size() >= SubText.size() && AnsiSameText(Text.substr(0, SubText.size()), SubText);
}
// A case-sensitive comparison needs no table, so this is the same byte order as CompareStr.
int AnsiCompareStr(std::string_view A, std::string_view B) { return CompareStr(A, B); }
bool AnsiSameStr(std::string_view A, std::string_view B) { return A == B; }
