// What users see of the tokenizer, pinned: fingerprints of every colour byte
// and end state over the shipped VHDL examples, over seeded random text made
// of VHDL's awkward spots, and over a nested scheme with case-sensitive and
// meta-escaped blocks. The values were taken from the tokenizer before its
// keyword and opener lookups were rebuilt as flat tables; any difference in
// any line changes them.
#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "tests/editor/colouring_harness.h"
#include "tests/editor/scheme_builder.h"
#include "tests/editor/vhdl_scheme_definition.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

using namespace colouring;
using namespace scheme_test;

namespace {

// Folds every colour byte of each line, then the line's end state, then a newline, into one 64-bit
// value. Each byte is xored in and the value is then multiplied, so a change to any byte or to
// where a line breaks alters the result.
std::uint64_t Fingerprint(const std::vector<TColouredLine>& Lines)
{
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](unsigned char Byte) {
        h ^= Byte;
        h *= 1099511628211ull;
    };
    for (const TColouredLine& line : Lines) {
        for (char c : line.Colors)
            mix(static_cast<unsigned char>(c));
        // Shifts of 0, 8, 16 and 24 take the end state's four bytes low byte first, so the value
        // does not depend on the machine's byte order.
        for (int shift = 0; shift < 32; shift += 8)
            mix(static_cast<unsigned char>(static_cast<Cardinal>(line.EndState) >> shift));
        mix('\n');
    }
    return h;
}

// The FontIDs that occur: a text meant to reach every rule must show them.
std::set<int> FontsUsed(const std::vector<TColouredLine>& Lines)
{
    std::set<int> used;
    for (const TColouredLine& line : Lines)
        for (char c : line.Colors)
            used.insert(static_cast<unsigned char>(c));
    return used;
}

// Lines of up to 13 pieces drawn from Pieces, some joined without a blank;
// std::mt19937's raw output is the same on every platform.
std::vector<std::string> RandomLines(const std::vector<std::string>& Pieces, int Lines, unsigned Seed)
{
    // The seed alone fixes the lines, so each test sees the same text on every run.
    std::mt19937 random(Seed);
    std::vector<std::string> out;
    for (int i = 0; i < Lines; ++i) {
        std::string line;
        // Zero to thirteen pieces per line, so empty lines occur too.
        const unsigned count = random() % 14;
        for (unsigned p = 0; p < count; ++p) {
            line += Pieces[random() % Pieces.size()];
            // Three in four pieces are followed by a blank, one in eight of them a tab; the others
            // run straight into the next piece.
            if (random() % 4 != 0)
                line += random() % 8 == 0 ? "\t" : " ";
        }
        out.push_back(line);
    }
    return out;
}

// Pieces centred on VHDL's hard cases: quotes and attribute ticks, based and bit-string literals,
// incomplete literals, both comment forms, and words that only contain a keyword.
const std::vector<std::string> VhdlPieces = {
    "entity", "ENTITY", "Signal", "std_logic_vector", "STD_LOGIC", "is", "end", "begin", "process",
    "clk'event", "'1'", "'", "\"", "\"text with -- inside\"", "\"open", "x\"FF\"", "X\"0a\"", "ub\"101\"",
    "sx\"7F\"", "b\"", "o\"17\"", "d\"9\"", "16#FF#", "2#1010_1010#", "10#99", "8#", "1.5e3", "42",
    "0.25", "3e-2", "1_000", "--", "-- a comment", "/*", "*/", "/* both */", ";", "<=", ":=", "=>", "(",
    ")", ",", "a,b", "abs", "absx", "xabs", "rising_edge", "to_unsigned", "\xC4hnlich", "\xE4", "bit_",
    "s", "u", "x", "sb", "uo", "1", "9#", "clk", "ram'range", "'a'", "true", "False", "note", "#"};

TEST(ColouringFingerprint, ShippedVhdlExamples)
{
    TSyntaxParser parser(nullptr);
    TSyntaxScheme scheme;
    // The scheme is the shipped VHDL.syn, so these fingerprints also follow that file's content.
    scheme.LoadFromFile((vhdl_scheme::DataFolder() / "System" / "Languages" / "VHDL.syn").string());
    parser.SetSyntaxScheme(&scheme);
    std::string all;
    for (const char* name : {"counter.vhd", "utilities.vhd", "counter_tb.vhd"})
        all += ReadFile(vhdl_scheme::DataFolder() / "examples" / name);
    // The text is doubled, and the assertion fails early if the examples were not found and read.
    const std::vector<std::string> lines = SplitLines(all + all);
    ASSERT_GT(lines.size(), 200u);
    EXPECT_EQ(Fingerprint(ColourWhole(parser, lines)), 0xdcce6d733d347effull);
    // Through the text source's lazy parsing too.
    EXPECT_EQ(Fingerprint(ColourThroughSource(parser, JoinLines(lines, "\n"), {}).front()), 0xdcce6d733d347effull);
}

TEST(ColouringFingerprint, RandomVhdlText)
{
    TSyntaxParser parser(nullptr);
    TSyntaxScheme scheme;
    scheme.LoadFromFile((vhdl_scheme::DataFolder() / "System" / "Languages" / "VHDL.syn").string());
    parser.SetSyntaxScheme(&scheme);
    const std::vector<TColouredLine> coloured = ColourWhole(parser, RandomLines(VhdlPieces, 4000, 18));
    // The font set is checked before the hash, so a text that no longer reaches a rule fails with
    // a readable difference.
    EXPECT_EQ(FontsUsed(coloured), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}));
    EXPECT_EQ(Fingerprint(coloured), 0x1b032416cc3fedfbull);
}

TEST(ColouringFingerprint, NestedBlocksWithCaseAndMetaSymbols)
{
    TSyntaxScheme s;
    TSyntaxBlock* root = Root(s);
    // Root block: fonts 0 to 3 for text, symbols, identifiers and integers, with comments, strings
    // and the backslash meta symbol all enabled.
    root->FIText = 0;
    root->FISymbol = 1;
    root->FIIdentifier = 2;
    root->FIIntNum = 3;
    root->UseSymbols = root->UseIdentifiers = root->UseNumbers = true;
    root->UseComments = root->UseSingleLineComments = root->UseMultiLineComments = true;
    root->UseStrings = root->UseSingleLineStrings = root->UseMultiLineStrings = true;
    root->UseMetaSymbol = true;
    root->MetaSymbol = '\\';
    AddLine(root->GetSingleLineCommentDelimiters(), "//", 4);
    AddPair(root->GetMultiLineCommentDelimiters(), "(*", "*)", 5);
    AddPair(root->GetSingleLineStringDelimiters(), "\"", "\"", 6);
    // Two single-line strings share the closing quote but have different openers and fonts, 6 and
    // 7.
    AddPair(root->GetSingleLineStringDelimiters(), "L\"", "\"", 7);
    AddPair(root->GetMultiLineStringDelimiters(), "R\"(", ")\"", 8);
    AddKeywords(root, "If,THEN,else,\"a,b\",begin", 9);
    // else appears in both keyword lists, with fonts 9 and 10.
    AddKeywords(root, "else,Int,char,Begin", 10);
    // A case-sensitive child block between <% and %>, with its own text, identifier and keyword
    // fonts 11 to 13.
    TSyntaxBlock* inner = AddChild(s, 1, "<%", "%>", true);
    inner->CaseSensitive = true;
    inner->FIText = 11;
    inner->FIIdentifier = 12;
    inner->UseIdentifiers = true;
    AddKeywords(inner, "Echo,print,IF", 13);
    // A second child block from asm to endasm, with its own ; comment and keywords, fonts 14 to
    // 16.
    TSyntaxBlock* outer = AddChild(s, 2, "asm", "endasm", false);
    outer->FIText = 14;
    outer->UseIdentifiers = outer->UseComments = outer->UseSingleLineComments = true;
    AddLine(outer->GetSingleLineCommentDelimiters(), ";", 15);
    AddKeywords(outer, "mov,ADD,jmp", 16);

    TSyntaxParser parser(nullptr);
    parser.SetSyntaxScheme(&s);
    // The pieces mix keywords in other cases, block openers and closers, delimiters and escapes,
    // so each rule is met in many positions.
    const std::vector<std::string> pieces = {
        "if", "IF", "Then", "else", "ELSE", "int", "Int", "char", "a,b", "a", "begin", "Begin", "<%", "%>",
        "Echo", "echo", "print", "asm", "endasm", "Asm", "mov", "add", "ADD", "jmp", ";", "; note", "//",
        "(*", "*)", "\"s\\\"q\"", "\"", "L\"w\"", "R\"(", ")\"", "\\", "12", "x1", "_", "<", ">", "%"};
    const std::vector<TColouredLine> coloured = ColourWhole(parser, RandomLines(pieces, 4000, 7));
    // Every font from 0 to 16 must appear, showing that the random text reaches each rule of the
    // scheme.
    EXPECT_EQ(FontsUsed(coloured), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(Fingerprint(coloured), 0x5a1883218e59f164ull);
}

} // namespace
