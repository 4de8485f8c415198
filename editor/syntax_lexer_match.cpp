// Token matching and the comment, string, directive and identifier
// recognisers of the syntax lexer.
#include "editor/syntax_lexer.h"

#include "editor/syntax_scheme.h"

// Letters fold only in the ASCII range, so End matches END when case-insensitive; the bound test
// subtracts only after At is known to be in range.
bool TSyntaxLexer::MatchAt(std::size_t At, const std::string& T, bool CaseSensitive) const
{
    // Scheme texts were short strings: their length counts modulo 256.
    const std::size_t len = T.size() & 255;
    if (len == 0 || At > Text.size() || Text.size() - At < len)
        return false;
    auto fold = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < len; ++i) {
        const char a = Text[At + i];
        const char b = T[i];
        if (a != b && (CaseSensitive || fold(a) != fold(b)))
            return false;
    }
    return true;
}

// Only a text that starts with an identifier character needs a word end after it: if fails before
// ifdef, while ( never fails. Each caller here tests MatchAt first, so T is not empty.
bool TSyntaxLexer::MatchWholeAt(std::size_t At, const std::string& T) const
{
    const std::size_t after = At + (T.size() & 255);
    return !(Block->FirstIdentChars.Contains(T[0]) && after < Text.size() &&
             Block->OtherIdentChars.Contains(Text[after]));
}

// True when At starts an identifier and the character before it continues one, e.g. At 1 in xend;
// used to reject look-behind matches.
bool TSyntaxLexer::InsideWord(std::size_t At) const
{
    return At > 0 && Block->FirstIdentChars.Contains(Text[At]) && Block->OtherIdentChars.Contains(Text[At - 1]);
}

// The first entry in compiled order wins, so of two openers where one begins the other, whichever
// comes first is taken.
const TCompiledToken* TSyntaxLexer::FirstWholeMatch(const std::vector<TCompiledToken>& Tokens) const
{
    for (const TCompiledToken& token : Tokens)
        if (MatchAt(Pos, token.Text, Block->CaseSensitive) && MatchWholeAt(Pos, token.Text))
            return &token;
    return nullptr;
}

// Unlike FirstWholeMatch there is no word-end test, so an affix may run straight into identifier
// characters or digits.
const TCompiledToken* TSyntaxLexer::MatchList(const std::vector<TCompiledToken>& Tokens, std::size_t At) const
{
    for (const TCompiledToken& token : Tokens)
        if (MatchAt(At, token.Text, Block->CaseSensitive))
            return &token;
    return nullptr;
}

// Only the first occurrence from Pos is tested: if it lies inside a word the answer is npos, which
// callers take as no closing on this line. An empty delimiter is found at Pos itself.
std::size_t TSyntaxLexer::FindClosing(std::string_view T) const
{
    const std::string_view closing = T.substr(0, T.size() & 255);
    const std::size_t at = Text.find(closing, Pos);
    if (at == std::string_view::npos || closing.empty())
        return at;
    const std::size_t after = at + closing.size();
    const bool embedded = Block->FirstIdentChars.Contains(closing[0]) &&
                          ((after < Text.size() && Block->OtherIdentChars.Contains(Text[after])) ||
                           (at > 0 && Block->OtherIdentChars.Contains(Text[at - 1])));
    return embedded ? std::string_view::npos : at;
}

// Returns At unchanged when no identifier starts there, so callers test end against start.
std::size_t TSyntaxLexer::SkipIdentifier(std::size_t At) const
{
    if (At >= Text.size() || !Block->FirstIdentChars.Contains(Text[At]))
        return At;
    ++At;
    while (At < Text.size() && Block->OtherIdentChars.Contains(Text[At]))
        ++At;
    return At;
}

bool TSyntaxLexer::ParseComment()
{
    const TCompiledBlock& C = Block->Compiled;
    if (Block->UseMultiLineComments)
        if (const TCompiledToken* opener = FirstWholeMatch(C.MultiLineComments)) {
            TokenKind = tkMultiLineComment;
            LexState = lsMultiLineComment;
            // ItemIndex is the position in the compiled vector, which ItemOf later maps to its
            // collection item.
            ItemIndex = Integer(opener - C.MultiLineComments.data());
            Pos += opener->Text.size() & 255;
            return true;
        }
    const struct {
        bool On;
        const std::vector<TCompiledToken>& Tokens;
        Integer Kind;
    } toLineEnd[] = {
        {Block->UseFullLineComments && FullLineCommentAllowed, C.FullLineComments, tkFullLineComment},
        {Block->UseSingleLineComments, C.SingleLineComments, tkSingleLineComment},
    };
    for (const auto& kind : toLineEnd)
        if (kind.On)
            if (const TCompiledToken* opener = FirstWholeMatch(kind.Tokens)) {
                TokenKind = kind.Kind;
                if (kind.Kind == tkSingleLineComment)
                    LexState = lsNormal;
                ItemIndex = Integer(opener - kind.Tokens.data());
                Pos = Text.size();
                return true;
            }
    return false;
}

bool TSyntaxLexer::ParseLineDirective()
{
    // The prefix needs no word end. When it is the last text on the line the state stays normal,
    // so the directive ends with the line; LineDirectiveFound lets ParseInComment return to the
    // directive after a comment.
    if (!MatchAt(Pos, Block->LineDirectivePrefix, Block->CaseSensitive))
        return false;
    TokenKind = tkDirective;
    Pos += Block->LineDirectivePrefix.size() & 255;
    LineDirectiveFound = true;
    if (Pos < Text.size())
        LexState = lsLineDirective;
    return true;
}

bool TSyntaxLexer::ParseString()
{
    const TCompiledBlock& C = Block->Compiled;
    if (Block->UseMultiLineStrings)
        if (const TCompiledToken* opener = FirstWholeMatch(C.MultiLineStrings)) {
            TokenKind = tkMultiLineString;
            LexState = lsMultiLineString;
            ItemIndex = Integer(opener - C.MultiLineStrings.data());
            Pos += opener->Text.size() & 255;
            return true;
        }
    if (!Block->UseSingleLineStrings)
        return false;
    // Candidates come from the compiled start table for the current character, as indices into
    // SingleLineStrings.
    for (const std::uint32_t i : C.SingleLineStringStarts.At(Text[Pos])) {
        const TCompiledToken& opener = C.SingleLineStrings[i];
        if (!MatchAt(Pos, opener.Text, Block->CaseSensitive))
            continue;
        const std::size_t len = opener.Text.size() & 255;
        // A quote that ends a word part ("clk'event") opens no string.
        if (!MatchWholeAt(Pos, opener.Text) && Block->OtherIdentChars.Contains(opener.Text[len - 1]))
            continue;
        TokenKind = tkSingleLineString;
        ItemIndex = Integer(i);
        Pos += len;
        // An opener at the line end leaves the state normal, so the string is just its opener.
        if (Pos < Text.size())
            LexState = lsSingleLineString;
        return true;
    }
    return false;
}

bool TSyntaxLexer::ParseIdentifier()
{
    const std::size_t start = Pos;
    const TCompiledBlock& C = Block->Compiled;
    bool found = false;
    // A pair needs a non-empty identifier between its delimiters with the right one directly
    // after; ItemIndex here is the pair's collection index.
    if (Block->UsePrefixedSuffixedIdentifiers) {
        const TBlockTokenList& pairs = *Block->GetIdentPrefixesSuffixes();
        for (Integer i = 0; i < pairs.GetCount() && !found; ++i) {
            const TBlockToken& pair = *pairs.GetItem(i);
            if (!MatchAt(Pos, pair.LeftDelimiter, Block->CaseSensitive))
                continue;
            const std::size_t identStart = Pos + (pair.LeftDelimiter.size() & 255);
            const std::size_t identEnd = SkipIdentifier(identStart);
            if (identEnd > identStart && MatchAt(identEnd, pair.RightDelimiter, Block->CaseSensitive)) {
                Pos = identEnd + (pair.RightDelimiter.size() & 255);
                ItemIndex = i;
                found = true;
            }
        }
    }
    if (!found && Block->UsePrefixedIdentifiers)
        for (std::size_t i = 0; i < C.IdentPrefixes.size() && !found; ++i) {
            const TCompiledToken& prefix = C.IdentPrefixes[i];
            if (!MatchAt(Pos, prefix.Text, Block->CaseSensitive))
                continue;
            // A prefix with no identifier after it still moves Pos past it, so later prefixes and
            // the plain identifier are tried from there; if none is found Pos returns to start.
            Pos += prefix.Text.size() & 255;
            const std::size_t identEnd = SkipIdentifier(Pos);
            if (identEnd > Pos) {
                Pos = identEnd;
                ItemIndex = Integer(i);
                found = true;
            } else {
                TokenKind = tkSymbol;
            }
        }
    if (!found) {
        const std::size_t identEnd = SkipIdentifier(Pos);
        found = identEnd > Pos;
        Pos = identEnd;
        if (found && Block->UseSuffixedIdentifiers)
            if (const TCompiledToken* suffix = MatchList(C.IdentSuffixes, Pos)) {
                Pos += suffix->Text.size() & 255;
                ItemIndex = Integer(suffix - C.IdentSuffixes.data());
            }
    }
    if (!found) {
        Pos = start;
        return false;
    }
    // The looked-up text runs from start, so it includes any prefix or suffix, e.g. @end with
    // prefix @.
    TokenKind = Block->UseKeywords && IsKeyword(start) ? tkKeyword : tkIdentifier;
    LexState = lsNormal;
    return true;
}

bool TSyntaxLexer::IsKeyword(std::size_t Start)
{
    const TCompiledBlock& C = Block->Compiled;
    if (C.KeywordSets.empty())
        return false;
    // A negative answer means no set holds the text; otherwise ItemIndex becomes the compiled set
    // position that TokenFontID maps to its item.
    const Integer set = C.Keywords.Find(Text.substr(Start, Pos - Start), C.KeywordSets);
    if (set < 0)
        return false;
    ItemIndex = set;
    return true;
}
