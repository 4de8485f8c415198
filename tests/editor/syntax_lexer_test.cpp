/*
 * Runs TSyntaxLexer over lines of small schemes and checks the colour strings, the lexer state at
 * each line end, the tokens reported through OnGetToken, and the bookkeeping of interned block
 * stacks. SetupRoot gives the root fixed FontIDs and turns on identifiers, symbols and numbers.
 * ExpectLines compiles, parses the lines in order, each from the previous end state, and compares
 * line by line. Cases cover comments, strings with a meta symbol, keywords, prefixed numbers,
 * child blocks, nesting across lines, a scheme without blocks and blocks that cycle through their
 * parents.
 */
#include "editor/syntax_lexer.h"
#include "editor/syntax_scheme.h"
#include "tests/editor/scheme_builder.h"

#include <gtest/gtest.h>

using namespace scheme_test;

namespace {

// Root block: text 0, identifiers 3, integers 4, floats 5, hex 6, symbols 7.
void SetupRoot(TSyntaxScheme& S)
{
    TSyntaxBlock* b = Root(S);
    b->FIText = 0;
    b->FIIdentifier = 3;
    b->FIIntNum = 4;
    b->FIFloatNum = 5;
    b->FIHexNum = 6;
    b->FISymbol = 7;
    b->UseIdentifiers = true;
    b->UseSymbols = true;
    b->UseNumbers = true;
}

struct LineCase {
    const char* Name;
    std::vector<std::string> Lines;
    std::vector<std::string> Colors;
    std::vector<Integer> LexStates;
};

void ExpectLines(TSyntaxScheme& S, const LineCase& Case)
{
    // Compile runs before the lexer is built, so each case's scheme is complete when it is
    // compiled.
    S.Compile();
    TSyntaxLexer lexer(S, nullptr);
    const std::vector<TParsedLine> parsed = ParseLines(lexer, Case.Lines);
    for (std::size_t i = 0; i < Case.Lines.size(); ++i) {
        EXPECT_EQ(parsed[i].Colors, Case.Colors[i]) << Case.Name << " line " << i << ": " << Case.Lines[i];
        // Only bits 8 to 15 are compared, so block-stack indexes in the top byte do not matter
        // here.
        EXPECT_EQ(LexState(parsed[i].EndState), Case.LexStates[i]) << Case.Name << " line " << i;
    }
}

} // namespace

TEST(SyntaxLexer, CommentsAndStringsAcrossLines)
{
    // Trace of the first case: a 3, space 0, ':' and '=' 7, space 0, b 3, ';' 7, space 0, then all
    // seven bytes of "-- note" are 2. The open comment holds state 1 through the empty line and
    // returns to 0 once closed. A meta symbol at line end keeps the string open with state 2.
    const LineCase cases[] = {
        {"line comment", {"a := b; -- note"}, {"307703702222222"}, {0}},
        {"multi-line comment",
         {"x (* open", "", "still *) y"},
         {"302222222", "", "2222222203"},
         {1, 1, 0}},
        {"comment closed on its line", {"(*c*) 1"}, {"2222204"}, {0}},
        {"string", {"s = \"a\\\"b\" + 1"}, {"3070111111070" "4"}, {0}},
        {"escaped meta before the quote", {"\"a\\\\\" x"}, {"1111103"}, {0}},
        {"string open at line end", {"\"abc", "d"}, {"1111", "3"}, {0, 0}},
        {"string wrapped by the meta symbol", {"\"abc\\", "d\" e"}, {"11111", "1103"}, {2, 0}},
        {"keyword but not a longer word", {"BEGIN beginning"}, {"666660333333333"}, {0}},
        {"comment word needs a whole match", {"remark", "rem x"}, {"333333", "88888"}, {0, 0}},
    };
    for (const LineCase& c : cases) {
        TSyntaxScheme s;
        SetupRoot(s);
        TSyntaxBlock* b = Root(s);
        b->UseComments = b->UseSingleLineComments = b->UseMultiLineComments = true;
        AddLine(b->GetSingleLineCommentDelimiters(), "--", 2);
        AddLine(b->GetSingleLineCommentDelimiters(), "rem", 8);
        AddPair(b->GetMultiLineCommentDelimiters(), "(*", "*)", 2);
        b->UseStrings = b->UseSingleLineStrings = true;
        AddPair(b->GetSingleLineStringDelimiters(), "\"", "\"", 1);
        b->UseMetaSymbol = true;
        b->MetaSymbol = '\\';
        // The keyword is matched with case ignored, so "BEGIN" gets 6 while "beginning" stays an
        // identifier.
        AddKeywords(b, "begin", 6);
        ExpectLines(s, c);
    }
}

TEST(SyntaxLexer, StringWithoutWrappingEndsAtLineEnd)
{
    TSyntaxScheme s;
    SetupRoot(s);
    TSyntaxBlock* b = Root(s);
    b->UseStrings = b->UseSingleLineStrings = true;
    AddPair(b->GetSingleLineStringDelimiters(), "\"", "\"", 1);
    b->UseMetaSymbol = true;
    b->MetaSymbol = '\\';
    b->UseMetaToWrapLines = false;
    // With UseMetaToWrapLines off, the trailing backslash does not carry the string. The line ends
    // in state 0, and "d" is an identifier.
    ExpectLines(s, {"no wrap", {"\"abc\\", "d"}, {"11111", "3"}, {0, 0}});
}

TEST(SyntaxLexer, NumbersAndPrefixes)
{
    // "1.5e" colours "1.5" as a float, but 'e' has no digits after it, so it is an identifier. In
    // "1e+" the exponent is taken back: 1 integer, e identifier, + symbol. "$1F" is hex, "$12" an
    // integer, and a lone "$" a symbol.
    const LineCase cases[] = {
        {"float then identifier", {"1.5e"}, {"5553"}, {0}},
        {"exponent", {"2e+10 3."}, {"55555055"}, {0}},
        {"exponent taken back", {"1e+"}, {"437"}, {0}},
        {"prefixed hex", {"$1F"}, {"666"}, {0}},
        {"prefixed integer", {"$12"}, {"444"}, {0}},
        {"lone prefix", {"$ x"}, {"703"}, {0}},
    };
    for (const LineCase& c : cases) {
        TSyntaxScheme s;
        SetupRoot(s);
        Root(s)->UsePrefixedNumbers = true;
        // The prefix's own FontID 0 is not what the number is coloured with. The number kind
        // decides its colour.
        AddLine(Root(s)->GetNumPrefixes(), "$", 0);
        ExpectLines(s, c);
    }
}

TEST(SyntaxLexer, NoFeaturesGivePlainTextAndOneDigitRun)
{
    TSyntaxScheme s;
    Root(s)->FIText = 0;
    s.Compile();
    TSyntaxLexer lexer(s, nullptr);
    std::vector<std::pair<Integer, std::string>> tokens;
    struct Sink {
        std::vector<std::pair<Integer, std::string>>* Out;
        void Token(TObject*, Integer Kind, const std::string& Text) { Out->emplace_back(Kind, Text); }
    } sink{&tokens};
    lexer.OnGetToken = TGetTokenEvent::Bind<&Sink::Token>(&sink);
    const std::vector<TParsedLine> parsed = ParseLines(lexer, {"ab 123+x"});
    // With no features on, every byte gets FIText 0. The tokens reported still split into
    // identifier, text, integer and symbol kinds.
    EXPECT_EQ(parsed[0].Colors, "00000000");
    const std::vector<std::pair<Integer, std::string>> expected = {
        {tkIdentifier, "ab"}, {tkText, " "}, {tkIntNum, "123"}, {tkSymbol, "+"}, {tkIdentifier, "x"}};
    EXPECT_EQ(tokens, expected);
}

TEST(SyntaxLexer, TokenSpanningStepsIsReportedOnceWhole)
{
    TSyntaxScheme s;
    SetupRoot(s);
    TSyntaxBlock* b = Root(s);
    b->UseComments = b->UseMultiLineComments = true;
    AddPair(b->GetMultiLineCommentDelimiters(), "{", "}", 2);
    s.Compile();
    TSyntaxLexer lexer(s, nullptr);
    std::vector<std::string> texts;
    struct Sink {
        std::vector<std::string>* Out;
        void Token(TObject*, Integer, const std::string& Text) { Out->push_back(Text); }
    } sink{&texts};
    lexer.OnGetToken = TGetTokenEvent::Bind<&Sink::Token>(&sink);
    ParseLines(lexer, {"{a} {open"});
    // "{a}" is reported once as a whole. The comment still open at the line end is not among the
    // texts reported for this line.
    EXPECT_EQ(texts, (std::vector<std::string>{"{a}", " "}));
}

TEST(SyntaxLexer, ChildBlocks)
{
    const LineCase cases[] = {
        {"outer pair: delimiters in the parent", {"a <?b?> c"}, {"307787703"}, {0}},
        {"inner pair: delimiters in the child", {"a <%b%> c"}, {"309989903"}, {0}},
    };
    for (const LineCase& c : cases) {
        TSyntaxScheme s;
        SetupRoot(s);
        // Child 1's delimiters are not part of its block, so they take the parent's symbol colour
        // 7. Child 2's are part of it, so they take the child's 9. For "a <?b?> c": a3 0 <7 ?7 b8
        // ?7 >7 0 c3.
        for (auto [id, left, right, part] : {std::tuple{1, "<?", "?>", false}, std::tuple{2, "<%", "%>", true}}) {
            TSyntaxBlock* child = AddChild(s, id, left, right, part);
            child->FIText = 9;
            child->FISymbol = 9;
            child->FIIdentifier = 8;
            child->UseIdentifiers = child->UseSymbols = true;
        }
        ExpectLines(s, c);
    }
}

TEST(SyntaxLexer, NestingStateSurvivesLinesAndRecompiling)
{
    TSyntaxScheme s;
    SetupRoot(s);
    TSyntaxBlock* child = AddChild(s, 1, "<?", "?>", false);
    child->FIText = 9;
    s.Compile();
    TSyntaxLexer lexer(s, nullptr);
    const std::vector<TParsedLine> parsed = ParseLines(lexer, {"a <?b", "c ?> d"});
    EXPECT_NE(StackIndex(parsed[0].EndState), 0);
    EXPECT_EQ(parsed[1].Colors, "997703");
    EXPECT_EQ(StackIndex(parsed[1].EndState), 0);

    // The same line from the same state interns nothing new.
    const Integer entries = s.GetBlockStacks().GetCount();
    EXPECT_EQ(ParseLines(lexer, {"a <?b"})[0].EndState, parsed[0].EndState);
    EXPECT_EQ(s.GetBlockStacks().GetCount(), entries);

    // Compile drops the interned stacks down to one entry.
    s.Compile();
    EXPECT_EQ(s.GetBlockStacks().GetCount(), 1);
}

TEST(SyntaxLexer, SchemeWithoutBlocksKeepsStateAndShowsPlainText)
{
    TSyntaxScheme s;
    s.Clear();
    s.Compile();
    TSyntaxLexer lexer(s, nullptr);
    std::string colors(3, '\0');
    // Without blocks, the state comes back unchanged and every byte is 255, shown as '.'.
    EXPECT_EQ(lexer.ParseLine("abc", 0x01020304, colors), 0x01020304);
    EXPECT_EQ(Show(colors), "...");
    EXPECT_EQ(s.GetSyntaxBlocks()->GetCount(), 0);
}

TEST(SyntaxLexer, ParentCyclesCannotHoldTheLine)
{
    // Two blocks that share the root's ID open each other behind the same
    // text; the line must still be coloured to its end.
    TSyntaxScheme s;
    SetupRoot(s);
    for (int i = 0; i < 2; ++i) {
        // Both children have ID 0, like the root, and each opens at "<", so opening one leads back
        // to the same ID again.
        TSyntaxBlock* b = AddChild(s, 0, "<", ">", false);
        b->FIText = 9;
    }
    s.Compile();
    TSyntaxLexer lexer(s, nullptr);
    const std::vector<TParsedLine> parsed = ParseLines(lexer, {"a<b<c", "d"});
    EXPECT_EQ(parsed[0].Colors.size(), 5u);
    EXPECT_EQ(parsed[0].Colors.substr(0, 2), "37");
    // The interned stacks stay within their fixed limit even with the cycle.
    EXPECT_LE(s.GetBlockStacks().GetCount(), TBlockStackList::MaxEntries);
}
