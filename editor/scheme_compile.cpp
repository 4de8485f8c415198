// Compiling a scheme: the per-block lookup lists the parser walks and the
// set of punctuation that no rule uses.
#include "editor/syntax_scheme.h"

#include "editor/scheme_links.h"
#include "platform/classes/string_list.h"
#include "platform/classes/text_case.h"

namespace {

// Marks each byte of Text in Used. The cast to unsigned char keeps bytes of 128 and above from
// turning into negative values before they reach the set.
void AddChars(TSysCharSet& Used, const std::string& Text)
{
    for (char c : Text)
        Used.Include(static_cast<unsigned char>(c));
}

// The characters of the enabled items of List: left delimiters, and right
// ones too for pairs.
void AddListChars(TSysCharSet& Used, const TCollection& List)
{
    // Items are read as TLineToken whatever the list holds. Only items whose class is TBlockToken
    // are read further, for their right delimiter.
    for (Integer i = 0; i < List.GetCount(); ++i) {
        const auto* item = static_cast<const TLineToken*>(List.GetItem(i));
        if (!item->UseToken)
            continue;
        AddChars(Used, item->LeftDelimiter);
        // Only a block token has a right delimiter. A line token, such as a single-line comment
        // start, adds only its left one.
        if (item->Is<TBlockToken>())
            AddChars(Used, static_cast<const TBlockToken*>(item)->RightDelimiter);
    }
}

// Keeps each enabled item's left delimiter with its index in List, not its place in the result, so
// a match leads back to the scheme's item. Example: with item 0 disabled and item 1 enabled, the
// result is one token carrying index 1.
std::vector<TCompiledToken> EnabledTokens(const TCollection& List)
{
    std::vector<TCompiledToken> tokens;
    for (Integer i = 0; i < List.GetCount(); ++i) {
        const auto* item = static_cast<const TLineToken*>(List.GetItem(i));
        if (item->UseToken)
            tokens.push_back({item->LeftDelimiter, i});
    }
    return tokens;
}

// Collects every character the block's rules can start or contain. A delimiter list counts only
// when its group flag and its own flag are both on. Example: multi-line comments count only when
// UseComments and UseMultiLineComments are both set.
void AddUsedChars(const TSyntaxBlock& B, TSysCharSet& Used)
{
    Used = Used + B.FirstIdentChars + B.OtherIdentChars;
    if (B.UseMetaSymbol)
        Used.Include(static_cast<unsigned char>(B.MetaSymbol));
    // Block delimiters depend on UseToken alone, with no block-level flag, because they are what
    // opens child blocks.
    for (Integer i = 0; i < B.GetBlockDelimiters()->GetCount(); ++i) {
        const TDelimiters* pair = B.GetBlockDelimiters()->GetItem(i);
        if (pair->UseToken) {
            AddChars(Used, pair->LeftDelimiter);
            AddChars(Used, pair->RightDelimiter);
        }
    }
    const struct {
        bool On;
        const TCollection* List;
    } lists[] = {
        {B.UseComments && B.UseSingleLineComments, B.GetSingleLineCommentDelimiters()},
        {B.UseComments && B.UseMultiLineComments, B.GetMultiLineCommentDelimiters()},
        {B.UseComments && B.UseFullLineComments, B.GetFullLineCommentDelimiters()},
        {B.UseStrings && B.UseSingleLineStrings, B.GetSingleLineStringDelimiters()},
        {B.UseStrings && B.UseMultiLineStrings, B.GetMultiLineStringDelimiters()},
        {B.UseNumbers && B.UsePrefixedNumbers, B.GetNumPrefixes()},
        {B.UseNumbers && B.UseSuffixedNumbers, B.GetNumSuffixes()},
        {B.UseNumbers && B.UsePrefixedSuffixedNumbers, B.GetNumPrefixesSuffixes()},
        {B.UsePrefixedIdentifiers, B.GetIdentPrefixes()},
        {B.UseSuffixedIdentifiers, B.GetIdentSuffixes()},
        {B.UsePrefixedSuffixedIdentifiers, B.GetIdentPrefixesSuffixes()},
    };
    // A list whose flags are off adds nothing, even when it holds enabled items.
    for (const auto& list : lists)
        if (list.On)
            AddListChars(Used, *list.List);
    if (B.UseLineDirectives)
        AddChars(Used, B.LineDirectivePrefix);
}

// Produces one entry per enabled keyword set, with Index giving the set's place in the scheme's
// list. Keywords are comma text, lowercased first in a block that is not case sensitive. Empty
// entries, as in "a,,b", are dropped.
std::vector<TCompiledKeywords> CompileKeywords(const TSyntaxBlock& B)
{
    std::vector<TCompiledKeywords> sets;
    const TKeywordSetList& list = *B.GetKeywordSets();
    for (Integer i = 0; i < list.GetCount(); ++i) {
        const TKeywordSet* set = list.GetItem(i);
        if (!set->UseToken)
            continue;
        TCompiledKeywords& compiled = sets.emplace_back();
        compiled.Index = i;
        TStringList words;
        words.SetCommaText(B.CaseSensitive ? set->Keywords : AnsiLowerCase(set->Keywords));
        for (Integer w = 0; w < words.GetCount(); ++w)
            if (!words.Get(w).empty())
                compiled.AddWord(words.Get(w));
    }
    return sets;
}

// Unites the first characters of every non-empty token across Lists. When the block is not case
// sensitive, both ASCII cases are added, so "REM" adds 'R' and 'r'. An empty token has no first
// character and is skipped.
TSysCharSet StartsOf(std::initializer_list<const std::vector<TCompiledToken>*> Lists, bool CaseSensitive)
{
    TSysCharSet starts;
    for (const auto* list : Lists)
        for (const TCompiledToken& token : *list) {
            if (token.Text.empty())
                continue;
            starts.Include(static_cast<unsigned char>(token.Text[0]));
            if (!CaseSensitive) {
                starts.Include(static_cast<unsigned char>(UpCaseAscii(token.Text[0])));
                starts.Include(static_cast<unsigned char>(LowCaseAscii(token.Text[0])));
            }
        }
    return starts;
}

} // namespace

void TSyntaxScheme::CompileBlock(Integer Index, TSysCharSet& Used)
{
    TSyntaxBlock& B = *SyntaxBlocks.GetItem(Index);
    TCompiledBlock& C = B.Compiled;
    // Starts from an empty compiled block so nothing from an earlier compile survives.
    C = TCompiledBlock();
    AddUsedChars(B, Used);
    // Openers come from the children whose ParentID equals this block's ID. Each enabled delimiter
    // pair of a child becomes one opener.
    for (Integer j = 0; j < SyntaxBlocks.GetCount(); ++j) {
        const TSyntaxBlock& child = *SyntaxBlocks.GetItem(j);
        // A block never opens itself, whatever a file says of its parent.
        if (j == Index || child.ParentID != B.ID)
            continue;
        for (Integer k = 0; k < child.GetBlockDelimiters()->GetCount(); ++k) {
            const TDelimiters& pair = *child.GetBlockDelimiters()->GetItem(k);
            if (!pair.UseToken)
                continue;
            // Packs four values: bit 17 is whether the delimiters belong to the block, bit 16 is
            // the child's case sensitivity, bits 8 to 15 are the child's index and bits 0 to 7 the
            // pair's. Example: j = 3, k = 1, part of the block, not case sensitive gives 131072 +
            // 768 + 1 = 131841. Indexes above 255 keep only their low byte.
            const Integer code = (Integer(pair.DelimitersArePartOfBlock) << 17) |
                                 (Integer(child.CaseSensitive) << 16) | ((j & 255) << 8) | (k & 255);
            (pair.DelimitersArePartOfBlock ? C.InnerOpeners : C.OuterOpeners)
                .push_back({pair.LeftDelimiter, code});
        }
    }
    C.SingleLineComments = EnabledTokens(*B.GetSingleLineCommentDelimiters());
    C.MultiLineComments = EnabledTokens(*B.GetMultiLineCommentDelimiters());
    C.FullLineComments = EnabledTokens(*B.GetFullLineCommentDelimiters());
    C.SingleLineStrings = EnabledTokens(*B.GetSingleLineStringDelimiters());
    // Must follow the assignment of SingleLineStrings, which it is built from.
    C.SingleLineStringStarts.Build(C.SingleLineStrings, B.CaseSensitive);
    C.MultiLineStrings = EnabledTokens(*B.GetMultiLineStringDelimiters());
    C.NumPrefixes = EnabledTokens(*B.GetNumPrefixes());
    C.NumSuffixes = EnabledTokens(*B.GetNumSuffixes());
    C.IdentPrefixes = EnabledTokens(*B.GetIdentPrefixes());
    C.IdentSuffixes = EnabledTokens(*B.GetIdentSuffixes());
    C.KeywordSets = CompileKeywords(B);
    // Built from KeywordSets, so it must come after CompileKeywords.
    C.Keywords.Build(C.KeywordSets, B.CaseSensitive);
    // Reads the token lists filled above. The order of the lists does not matter to the union.
    C.CommentStarts = StartsOf({&C.MultiLineComments, &C.FullLineComments, &C.SingleLineComments}, B.CaseSensitive);
    C.StringStarts = StartsOf({&C.MultiLineStrings, &C.SingleLineStrings}, B.CaseSensitive);
}

void TSyntaxScheme::Compile()
{
    // Runs before anything reads the blocks.
    Upgrade();
    BlockStacks.Reset();
    // One set shared by all blocks, so a character counts as used when any block uses it.
    TSysCharSet used;
    for (Integer i = 0; i < SyntaxBlocks.GetCount(); ++i)
        CompileBlock(i, used);
    // The symbol characters that no block claims.
    NotUsedChars = SymbolChars() - used;
    // Only when a parser is attached; a scheme alone has no one to notify.
    if (Parser)
        Parser->FontsChanged();
}
