/*
 * Checks what TSyntaxScheme::Compile builds from a scheme's blocks: keyword lookup under each case
 * rule and set order, the set of characters no enabled token uses, child-block openers and their
 * codes, lists filtered to enabled items, and the per-byte index of token starts. Each test builds
 * a scheme with the scheme_builder helpers, calls Compile, then reads a block's Compiled data or
 * the scheme's results. Compile must run after every change the test means it to see.
 */
#include "editor/compiled_block.h"
#include "editor/scheme_links.h"
#include "editor/syntax_scheme.h"
#include "platform/classes/text_case.h"
#include "tests/editor/scheme_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

using namespace scheme_test;

namespace {

const TCompiledKeywords& FirstSet(TSyntaxScheme& S)
{
    // at(0) throws instead of reading past the end when no enabled set was compiled.
    return Root(S)->Compiled.KeywordSets.at(0);
}

// The position of the first set holding Word as the text has it, or -1.
Integer FindKeyword(TSyntaxScheme& S, std::string_view Word)
{
    const TCompiledBlock& C = Root(S)->Compiled;
    // Find answers a position among the compiled, enabled sets, so 0 means the first enabled set
    // and -1 means no set.
    return C.Keywords.Find(Word, C.KeywordSets);
}

} // namespace

TEST(SchemeCompile, KeywordCaseFollowsTheBlock)
{
    const struct {
        bool CaseSensitive;
        const char* Candidate;
        bool Found;
    } rows[] = {
        {false, "if", true}, {false, "then", true}, {false, "else", false}, {false, "iF", true},
        {false, "THEN", true}, {false, "th", false}, {false, "thenx", false},
        {true, "IF", true},  {true, "Then", true},  {true, "if", false}, {true, "then", false},
    };
    for (const auto& row : rows) {
        TSyntaxScheme s;
        // The case rule is set before Compile, because the compiled lookup follows it.
        Root(s)->CaseSensitive = row.CaseSensitive;
        AddKeywords(Root(s), "IF, Then", 6);
        s.Compile();
        // With case ignored, "iF" and "THEN" match. With case kept, only the spellings "IF" and
        // "Then" do. A prefix ("th") or a longer word ("thenx") never matches.
        EXPECT_EQ(FindKeyword(s, row.Candidate) == 0, row.Found) << row.Candidate << " " << row.CaseSensitive;
    }
}

TEST(SchemeCompile, KeywordLookupEqualsTheTableSearch)
{
    TSyntaxScheme s;
    // Words are split at spaces and commas unless quoted. This list also has a quoted word ending
    // in a comma, an empty item after "q,", an underscore and a word starting with a byte above
    // 127.
    AddKeywords(Root(s), "abs and \"a,b\" \"c d\" q,, std_logic \"e,\" x \xC4hnlich", 6);
    // The disabled set is left out of the compiled sets, so exactly one remains.
    AddKeywords(Root(s), "zz", 7)->UseToken = false;
    s.Compile();
    ASSERT_EQ(Root(s)->Compiled.KeywordSets.size(), 1u);
    const TCompiledKeywords& set = FirstSet(s);
    // The table under 'a' holds the words starting with 'a', each bracketed by commas. The quoted
    // "a,b" shows up there split into "a" and "b".
    EXPECT_EQ(set.Table['a'], ",abs,and,a,b,");
    const char* candidates[] = {"abs", "and", "a", "b", "a,b", "c d", "c", "d", "std_logic", "std",
                                "e", "e,", "x", "\xE4hnlich", "zz", "", ",", "b,", "q", "an",
                                // longer than every word: with commas the table answers, without
                                // the length does
                                "abs,and,a,b", "std_logic_vector"};
    // For every candidate, including empty text, lone commas and text longer than any word, the
    // compiled lookup must agree with a search of the table.
    for (const char* c : candidates)
        EXPECT_EQ(FindKeyword(s, c) == 0, set.SearchTable(c)) << c;
    EXPECT_EQ(FindKeyword(s, "a"), 0);  // a quoted keyword's comma splits it for the search too
    EXPECT_EQ(FindKeyword(s, "b"), -1); // ...but only under its first character
    EXPECT_EQ(FindKeyword(s, "abs,and,a,b"), 0); // longer than any word, and found by the search
}

TEST(SchemeCompile, AWordIsFoundInTheFirstEnabledSetHoldingIt)
{
    TSyntaxScheme s;
    AddKeywords(Root(s), "begin end", 6);
    AddKeywords(Root(s), "unused", 7)->UseToken = false;
    AddKeywords(Root(s), "END integer \xC4hnlich", 8);
    AddKeywords(Root(s), "integer real", 9);
    s.Compile();
    const struct {
        const char* Word;
        Integer Set; // position among the enabled sets
    } rows[] = {{"begin", 0}, {"End", 0}, {"INTEGER", 1}, {"\xC4HNLICH", 1}, {"\xE4hnlich", 1}, {"real", 2},
                {"unused", -1}, {"reals", -1}, {"rea", -1}, {"", -1}};
    // The disabled "unused" set is not counted. "End" is found in set 0 before set 1's "END".
    // "integer" is in sets 1 and 2, and the first wins. The byte-above-127 word is found in both
    // its spellings.
    for (const auto& row : rows)
        EXPECT_EQ(FindKeyword(s, row.Word), row.Set) << row.Word;
}

TEST(SchemeCompile, NotUsedCharacters)
{
    TSyntaxScheme s;
    TSyntaxBlock* b = Root(s);
    b->UseComments = b->UseSingleLineComments = true;
    AddLine(b->GetSingleLineCommentDelimiters(), "--", 2);
    AddLine(b->GetFullLineCommentDelimiters(), "!", 2); // its flag is off
    // '-' is used by the enabled single-line comment. '!' belongs only to the full-line list,
    // whose flag is off, so it counts as unused, as '+' does.
    s.Compile();
    EXPECT_FALSE(s.GetNotUsedChars().Contains('-'));
    EXPECT_TRUE(s.GetNotUsedChars().Contains('+'));
    EXPECT_TRUE(s.GetNotUsedChars().Contains('!'));
    EXPECT_FALSE(s.GetNotUsedChars().Contains('_'));
    EXPECT_FALSE(s.GetNotUsedChars().Contains(' '));

    TSyntaxLexer lexer(s, nullptr);
    // The symbol and text colours are set after Compile and after the lexer is made, yet "+=-"
    // comes out 7. So these fields take effect without recompiling.
    b->FISymbol = 7;
    b->UseSymbols = true;
    b->FIText = 0;
    EXPECT_EQ(ParseLines(lexer, {"+=-x"})[0].Colors, "7770");
}

TEST(SchemeCompile, ChildOpenersNeverIncludeTheBlockItself)
{
    TSyntaxScheme s;
    s.SetSyntaxVersion(2); // a version-1 scheme would have its parents reset
    TSyntaxBlock* self = AddChild(s, 1, "<", ">", false);
    // The block is made its own parent. The test checks that it does not list itself among its own
    // openers.
    self->ParentID = 1;
    AddChild(s, 2, "[", "]", true)->ParentID = 1;
    s.Compile();
    const TCompiledBlock& c = self->Compiled;
    EXPECT_TRUE(c.OuterOpeners.empty());
    ASSERT_EQ(c.InnerOpeners.size(), 1u);
    EXPECT_EQ(c.InnerOpeners[0].Text, "[");
    // Here 1 << 17 is combined with the child's ID 2 shifted left by 8: 131072 | 512 = 131584.
    EXPECT_EQ(c.InnerOpeners[0].Code, (1 << 17) | (2 << 8));
    // Both children name parent 1, so the root gets no openers.
    EXPECT_TRUE(Root(s)->Compiled.OuterOpeners.empty());
}

TEST(SchemeCompile, CompiledListsHoldEnabledItemsOnly)
{
    TSyntaxScheme s;
    AddLine(Root(s)->GetSingleLineCommentDelimiters(), "#", 1)->UseToken = false;
    AddLine(Root(s)->GetSingleLineCommentDelimiters(), "//", 1);
    s.Compile();
    // A second Compile must rebuild the lists rather than append, so the count stays 1.
    s.Compile();
    ASSERT_EQ(Root(s)->Compiled.SingleLineComments.size(), 1u);
    EXPECT_EQ(Root(s)->Compiled.SingleLineComments[0].Text, "//");
    // Index keeps the item's position in the full list (1), not its place among enabled items.
    EXPECT_EQ(Root(s)->Compiled.SingleLineComments[0].Index, 1);
}

// Each token under every byte whose text could open it, in list order; one
// list built again with the other case rule keeps nothing of the first.
TEST(SchemeCompile, TokenStartsHoldEachTokenUnderTheBytesItCanStartAt)
{
    // The tokens include an empty text, a 256-byte text, a byte above 127, a digit, and '@', '[',
    // '`' and '{', the neighbours of the letters. Those neighbours must not be folded into the
    // letters when case is ignored.
    const std::vector<TCompiledToken> tokens = {
        {"'", 0}, {"abc", 1}, {"Abd", 2}, {"", 3},  {std::string(256, 'a'), 4}, {"\xE9x", 5}, {"9", 6},
        {"a", 7}, {"[", 8},   {"{", 9},   {"@", 10}, {"`", 11},                  {"z", 12},   {"Z", 13},
    };
    TTokenStarts starts;
    // Building false, true, false on one object shows whether anything from an earlier build is
    // left behind.
    for (const bool caseSensitive : {false, true, false}) {
        starts.Build(tokens, caseSensitive);
        for (int c = 0; c < 256; ++c) {
            const char here = static_cast<char>(c);
            std::vector<std::uint32_t> expected;
            for (std::size_t t = 0; t < tokens.size(); ++t) {
                const std::string& text = tokens[t].Text;
                // The size is masked to 8 bits, so the 256-byte token counts as empty here (256 &
                // 255 = 0) and is expected under no byte.
                if ((text.size() & 255) != 0 &&
                    (text[0] == here || (!caseSensitive && UpCaseAscii(text[0]) == UpCaseAscii(here))))
                    expected.push_back(std::uint32_t(t));
            }
            const std::span<const std::uint32_t> got = starts.At(here);
            EXPECT_EQ(std::vector<std::uint32_t>(got.begin(), got.end()), expected)
                << "byte " << c << (caseSensitive ? ", case-sensitive" : ", case ignored");
        }
    }
}
