// The number recognisers of the syntax lexer: plain integers and floats,
// and numbers with prefixes, suffixes or enclosing pairs.
#include "editor/syntax_lexer.h"

#include "editor/syntax_scheme.h"
#include "platform/classes/char_set.h"

namespace {

bool IsHexDigit(char C)
{
    return IsAsciiDigit(C) || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

} // namespace

std::size_t TSyntaxLexer::SkipDigits(std::size_t At) const
{
    while (At < Text.size() && IsAsciiDigit(Text[At]))
        ++At;
    return At;
}

std::size_t TSyntaxLexer::SkipHexDigits(std::size_t At) const
{
    while (At < Text.size() && IsHexDigit(Text[At]))
        ++At;
    return At;
}

bool TSyntaxLexer::ParseInteger()
{
    const std::size_t end = SkipDigits(Pos);
    if (end == Pos)
        return false;
    Pos = end;
    TokenKind = tkIntNum;
    return true;
}

// The integer part is required. A dot makes a float even with no digits after it (12.), but an
// exponent is taken only with a digit after it, so in 3e+ only 3 is taken.
bool TSyntaxLexer::ParseFloat()
{
    if (!ParseInteger())
        return false;
    if (Pos < Text.size() && Text[Pos] == '.') {
        Pos = SkipDigits(Pos + 1);
        TokenKind = tkFloatNum;
    }
    if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E')) {
        std::size_t at = Pos + 1;
        if (at < Text.size() && (Text[at] == '+' || Text[at] == '-'))
            ++at;
        const std::size_t end = SkipDigits(at);
        if (end > at) {
            Pos = end;
            TokenKind = tkFloatNum;
        }
    }
    return true;
}

bool TSyntaxLexer::ParseNumSuffixes(bool Multiple)
{
    bool any = false;
    // MatchList never matches an empty suffix, so each round advances Pos and the loop ends.
    while (const TCompiledToken* suffix = MatchList(Block->Compiled.NumSuffixes, Pos)) {
        Pos += suffix->Text.size() & 255;
        any = true;
        if (!Multiple)
            break;
    }
    return any;
}

bool TSyntaxLexer::ParseNumberPrefix()
{
    const std::vector<TCompiledToken>& prefixes = Block->Compiled.NumPrefixes;
    const TCompiledToken* prefix = MatchList(prefixes, Pos);
    if (!prefix)
        return false;
    Pos += prefix->Text.size() & 255;
    const std::size_t numberStart = Pos;
    // With prefix 0x, 0x1F first parses 1 as an integer and then widens it to the hex number 1F;
    // 0xFF fails ParseFloat and is taken by the hex branch.
    if (ParseFloat()) {
        if (TokenKind == tkIntNum && Pos < Text.size() && IsHexDigit(Text[Pos])) {
            Pos = SkipHexDigits(Pos);
            TokenKind = tkHexNum;
        }
    } else if (SkipHexDigits(Pos) > Pos) {
        Pos = SkipHexDigits(Pos);
        TokenKind = tkHexNum;
    }
    // A prefix with no number after it is taken alone as a symbol; the lexical state and ItemIndex
    // stay as they were.
    if (Pos == numberStart) {
        TokenKind = tkSymbol;
        return true;
    }
    LexState = lsNormal;
    ItemIndex = Integer(prefix - prefixes.data());
    return true;
}

bool TSyntaxLexer::ParseAffixedNumber()
{
    // With composition a prefixed number takes its suffixes directly, and the pair list is used
    // only without composition.
    const bool composition = Block->UsePrefixedSuffixedNumbers && Block->UsePSNumComposition;
    if (composition) {
        // If no prefix matches, suffixed numbers are still tried below.
        if (ParseNumberPrefix()) {
            if (TokenKind != tkSymbol)
                ParseNumSuffixes(Block->UseMultipleNumSuffixes);
            return true;
        }
    } else {
        if (Block->UsePrefixedSuffixedNumbers) {
            const TBlockTokenList& pairs = *Block->GetNumPrefixesSuffixes();
            for (Integer i = 0; i < pairs.GetCount(); ++i) {
                const TBlockToken& pair = *pairs.GetItem(i);
                if (!MatchAt(Pos, pair.LeftDelimiter, Block->CaseSensitive))
                    continue;
                const std::size_t digits = Pos + (pair.LeftDelimiter.size() & 255);
                const std::size_t end = SkipHexDigits(digits);
                // A pair encloses hex digits, e.g. #1A# for a pair whose delimiters are both #.
                if (end > digits && MatchAt(end, pair.RightDelimiter, Block->CaseSensitive)) {
                    TokenKind = tkHexNum;
                    LexState = lsNormal;
                    ItemIndex = i;
                    Pos = end + (pair.RightDelimiter.size() & 255);
                    return true;
                }
            }
        }
        if (Block->UsePrefixedNumbers && ParseNumberPrefix())
            return true;
    }
    // A suffixed number needs a digit at Pos and at least one suffix; otherwise Pos and TokenKind
    // are restored so ParseNormal can take the digits as a plain number.
    if (!Block->UseSuffixedNumbers || Pos >= Text.size() || !IsAsciiDigit(Text[Pos]))
        return false;
    const std::size_t start = Pos;
    const Integer kind = TokenKind;
    ParseFloat();
    if (ParseNumSuffixes(Block->UseMultipleNumSuffixes))
        return true;
    Pos = start;
    TokenKind = kind;
    return false;
}
