// One tokenizing step of the syntax lexer, by lexical state, and the
// FontID of the token it took.
#include "editor/syntax_lexer.h"

#include "editor/syntax_scheme.h"

namespace {

bool IsBlank(char C)
{
    // Bytes 0 to 32 count as blank; the unsigned cast keeps bytes above 127 out.
    return static_cast<unsigned char>(C) <= 32;
}

// The collection item behind a compiled entry, or nil for a stale index.
const TToken* ItemOf(const std::vector<TCompiledToken>& Tokens, const TCollection& List, Integer Index)
{
    if (Index < 0 || std::size_t(Index) >= Tokens.size())
        return nullptr;
    // A compiled entry's Index names its item in the collection.
    return static_cast<const TToken*>(List.GetItem(Tokens[std::size_t(Index)].Index));
}

} // namespace

// Answers the closing text of the open comment or string; in other states, or for a stale item, it
// is empty, which FindClosing finds at Pos itself so the open token ends at once.
std::string_view TSyntaxLexer::OpenRightDelimiter() const
{
    const TCompiledBlock& C = Block->Compiled;
    const TToken* item = nullptr;
    if (LexState == lsMultiLineComment)
        item = ItemOf(C.MultiLineComments, *Block->GetMultiLineCommentDelimiters(), ItemIndex);
    else if (LexState == lsSingleLineString)
        item = ItemOf(C.SingleLineStrings, *Block->GetSingleLineStringDelimiters(), ItemIndex);
    else if (LexState == lsMultiLineString)
        item = ItemOf(C.MultiLineStrings, *Block->GetMultiLineStringDelimiters(), ItemIndex);
    return item ? std::string_view(static_cast<const TBlockToken*>(item)->RightDelimiter) : std::string_view();
}

void TSyntaxLexer::ParseToken()
{
    switch (LexState) {
    case lsMultiLineComment:
        return ParseInComment();
    case lsSingleLineString:
    case lsMultiLineString:
        return ParseInString();
    case lsLineDirective:
        return ParseInDirective();
    // Any other lexical state value, such as one read from an unexpected start state, is handled
    // as normal.
    default:
        LexState = lsNormal;
        return ParseNormal();
    }
}

void TSyntaxLexer::ParseInComment()
{
    TokenKind = tkMultiLineComment;
    const std::size_t at = FindClosing(OpenRightDelimiter());
    // With no closing, the rest of the line stays comment and the state carries over.
    if (at == std::string_view::npos) {
        Pos = Text.size();
        return;
    }
    Pos = at + (OpenRightDelimiter().size() & 255);
    // If the line had a directive prefix and text remains, the directive resumes after the
    // comment.
    LexState = LineDirectiveFound && Pos < Text.size() ? lsLineDirective : lsNormal;
}

void TSyntaxLexer::ParseInString()
{
    const bool single = LexState == lsSingleLineString;
    TokenKind = single ? tkSingleLineString : tkMultiLineString;
    const std::string_view T = OpenRightDelimiter();
    const std::size_t at = FindClosing(T);
    if (at == std::string_view::npos) {
        // Text is not empty here, since ParseLine returns early on an empty line. A single-line
        // string ends with its line unless the line ends in the meta symbol with wrapping on.
        const bool wraps = Block->UseMetaSymbol && Block->UseMetaToWrapLines && Text.back() == Block->MetaSymbol;
        Pos = Text.size();
        if (single && !wraps)
            StringMustBeClosed = true;
        return;
    }
    if (Block->UseMetaSymbol && at > Pos && Text[at - 1] == Block->MetaSymbol) {
        // An odd count of meta symbols before the closing escapes it: with a backslash meta
        // symbol, one before a quote escapes it and two do not.
        std::size_t metas = 0;
        while (at - metas > Pos && Text[at - metas - 1] == Block->MetaSymbol)
            ++metas;
        if (metas % 2 == 1) {
            // An escaped delimiter: the string goes on after its first character.
            Pos = at + 1;
            if (single && Pos == Text.size())
                LexState = lsNormal;
            return;
        }
    }
    LexState = lsNormal;
    Pos = at + (T.size() & 255);
}

void TSyntaxLexer::ParseInDirective()
{
    // Comments may run inside a directive; other text is taken one character per step, and
    // ReportToken joins the steps.
    if (Block->UseComments && ParseComment())
        return;
    TokenKind = tkDirective;
    const char c = Text[Pos++];
    // The directive goes on to the next line only when its last character is the meta symbol with
    // wrapping on.
    if (Pos == Text.size() && !(Block->UseMetaSymbol && Block->UseMetaToWrapLines && c == Block->MetaSymbol))
        LexState = lsNormal;
}

void TSyntaxLexer::ParseNormal()
{
    const std::size_t start = Pos;
    if (IsBlank(Text[Pos])) {
        while (Pos < Text.size() && IsBlank(Text[Pos]))
            ++Pos;
        TokenKind = tkText;
        return;
    }
    const TSysCharSet& notUsed = Scheme.GetNotUsedChars();
    if (notUsed.Contains(Text[Pos])) {
        while (Pos < Text.size() && notUsed.Contains(Text[Pos]))
            ++Pos;
        TokenKind = tkSymbol;
        return;
    }
    const TCompiledBlock& C = Block->Compiled;
    // The start sets are a quick test on the first character before the full recognisers run.
    if (Block->UseComments && C.CommentStarts.Contains(Text[Pos]) && ParseComment())
        return;
    if (Block->UseStrings && C.StringStarts.Contains(Text[Pos]) && ParseString())
        return;
    // Without UseNumbers a plain integer is still taken as one token, which TokenFontID colours
    // with FIText.
    if (Block->UseNumbers ? ParseAffixedNumber() || ParseFloat() : ParseInteger())
        return;
    if (Block->UseLineDirectives && LineDirectiveAllowed && ParseLineDirective())
        return;
    if (ParseIdentifier())
        return;
    // No recogniser took anything, so one character is taken, as a symbol only when SymbolChars
    // holds it.
    Pos = start + 1;
    if (TSyntaxScheme::SymbolChars().Contains(Text[start]))
        TokenKind = tkSymbol;
}

Integer TSyntaxLexer::TokenFontID() const
{
    const TCompiledBlock& C = Block->Compiled;
    auto itemFont = [&](const std::vector<TCompiledToken>& Tokens, const TCollection& List) {
        const TToken* item = ItemOf(Tokens, List, ItemIndex);
        // A stale index gives -1, which the final step turns into FIText.
        return item ? item->FontID : -1;
    };
    Integer id = Block->FIText;
    switch (TokenKind) {
    case tkSingleLineComment:
        id = itemFont(C.SingleLineComments, *Block->GetSingleLineCommentDelimiters());
        break;
    case tkMultiLineComment:
        id = itemFont(C.MultiLineComments, *Block->GetMultiLineCommentDelimiters());
        break;
    case tkFullLineComment:
        id = itemFont(C.FullLineComments, *Block->GetFullLineCommentDelimiters());
        break;
    case tkSingleLineString:
        id = itemFont(C.SingleLineStrings, *Block->GetSingleLineStringDelimiters());
        break;
    case tkMultiLineString:
        id = itemFont(C.MultiLineStrings, *Block->GetMultiLineStringDelimiters());
        break;
    case tkKeyword:
        if (ItemIndex >= 0 && std::size_t(ItemIndex) < C.KeywordSets.size())
            id = Block->GetKeywordSets()->GetItem(C.KeywordSets[std::size_t(ItemIndex)].Index)->FontID;
        break;
    case tkDirective:
        id = Block->UseLineDirectives ? Block->FIDirective : Block->FIText;
        break;
    case tkIntNum:
        id = Block->UseNumbers ? Block->FIIntNum : Block->FIText;
        break;
    case tkFloatNum:
        id = Block->UseNumbers ? Block->FIFloatNum : Block->FIText;
        break;
    case tkHexNum:
        id = Block->UseNumbers ? Block->FIHexNum : Block->FIText;
        break;
    case tkIdentifier:
        id = Block->UseIdentifiers ? Block->FIIdentifier : Block->FIText;
        break;
    case tkSymbol:
        id = Block->UseSymbols ? Block->FISymbol : Block->FIText;
        break;
    default:
        break;
    }
    // Only the low byte counts: 260 gives 4, and -1 gives 255, which means no font and falls back
    // to FIText, so with FIText 4 the answer is 4.
    const Integer byte = id & 255;
    return byte == 255 ? (Block->FIText & 255) : byte;
}
