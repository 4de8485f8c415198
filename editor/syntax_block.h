// A syntax block: the rules of one language, or of a sub-language embedded
// in its parent between a pair of delimiters. The first block of a scheme
// is the outermost language.
#pragma once

#include "editor/compiled_block.h"
#include "editor/syntax_tokens.h"
#include "platform/classes/char_set.h"
#include "platform/classes/filer.h"

#include <string>

class TSyntaxBlock : public TCollectionItem {
    DECLARE_CLASS(TSyntaxBlock, TCollectionItem)
    DECLARE_PUBLISHED(TSyntaxBlock)
public:
    explicit TSyntaxBlock(TCollection* Collection);
    // From another block: every field and collection, not the compiled data.
    void Assign(TPersistent* Source) override;

    std::string Name;
    Integer ID = -1;
    Integer ParentID = -1;
    bool CaseSensitive = false;
    bool UseMetaSymbol = false;
    bool UseMetaToWrapLines = true;
    char MetaSymbol = '\0';

    Integer FIText = -1;
    Integer FIIntNum = -1;
    Integer FIFloatNum = -1;
    Integer FIHexNum = -1;
    Integer FIDirective = -1;
    Integer FISymbol = -1;
    Integer FIIdentifier = -1;

    bool UseSymbols = false;
    bool UseLineDirectives = false;
    bool UseComments = false;
    bool UseSingleLineComments = false;
    bool UseMultiLineComments = false;
    bool UseFullLineComments = false;
    bool UseStrings = false;
    bool UseSingleLineStrings = false;
    bool UseMultiLineStrings = false;
    bool UseNumbers = false;
    bool UsePrefixedNumbers = false;
    bool UseSuffixedNumbers = false;
    bool UseMultipleNumSuffixes = false;
    bool UsePrefixedSuffixedNumbers = false;
    bool UsePSNumComposition = false;
    bool UseIdentifiers = false;
    bool UsePrefixedIdentifiers = false;
    bool UseSuffixedIdentifiers = false;
    bool UsePrefixedSuffixedIdentifiers = false;
    bool UseKeywords = false;

    std::string LineDirectivePrefix;

    // Characters that may start an identifier, and continue one.
    TSysCharSet FirstIdentChars;
    TSysCharSet OtherIdentChars;
    static TSysCharSet DefaultFirstIdentChars();
    static TSysCharSet DefaultOtherIdentChars();

    // The collections; each setter copies the given one into the block's own.
    TDelimitersList* GetBlockDelimiters() { return &BlockDelimiters; }
    void SetBlockDelimiters(TDelimitersList* Value) { BlockDelimiters.Assign(Value); }
#define SYNTAX_BLOCK_LIST(Type, Name)                        \
    Type* Get##Name() { return &Name; }                      \
    const Type* Get##Name() const { return &Name; }          \
    void Set##Name(Type* Value) { Name.Assign(Value); }
    SYNTAX_BLOCK_LIST(TLineTokenList, SingleLineCommentDelimiters)
    SYNTAX_BLOCK_LIST(TBlockTokenList, MultiLineCommentDelimiters)
    SYNTAX_BLOCK_LIST(TLineTokenList, FullLineCommentDelimiters)
    SYNTAX_BLOCK_LIST(TBlockTokenList, SingleLineStringDelimiters)
    SYNTAX_BLOCK_LIST(TBlockTokenList, MultiLineStringDelimiters)
    SYNTAX_BLOCK_LIST(TLineTokenList, NumPrefixes)
    SYNTAX_BLOCK_LIST(TLineTokenList, NumSuffixes)
    SYNTAX_BLOCK_LIST(TBlockTokenList, NumPrefixesSuffixes)
    SYNTAX_BLOCK_LIST(TLineTokenList, IdentPrefixes)
    SYNTAX_BLOCK_LIST(TLineTokenList, IdentSuffixes)
    SYNTAX_BLOCK_LIST(TBlockTokenList, IdentPrefixesSuffixes)
    SYNTAX_BLOCK_LIST(TKeywordSetList, KeywordSets)
#undef SYNTAX_BLOCK_LIST
    const TDelimitersList* GetBlockDelimiters() const { return &BlockDelimiters; }

    // Every FontID the block names: its seven FI values and the FontID of
    // each item of its token and keyword lists.
    template <class Visit>
    void ForEachFontID(Visit&& Each) const;

    // Filled by TSyntaxScheme::Compile.
    TCompiledBlock Compiled;

protected:
    // "FirstIdentChars" and "OtherIdentChars", when not the defaults.
    void DefineProperties(TFiler* Filer) override;

private:
    void ReadFirstIdentChars(TReader* Reader);
    void WriteFirstIdentChars(TWriter* Writer);
    void ReadOtherIdentChars(TReader* Reader);
    void WriteOtherIdentChars(TWriter* Writer);

    TDelimitersList BlockDelimiters;
    TLineTokenList SingleLineCommentDelimiters;
    TBlockTokenList MultiLineCommentDelimiters;
    TLineTokenList FullLineCommentDelimiters;
    TBlockTokenList SingleLineStringDelimiters;
    TBlockTokenList MultiLineStringDelimiters;
    TLineTokenList NumPrefixes;
    TLineTokenList NumSuffixes;
    TBlockTokenList NumPrefixesSuffixes;
    TLineTokenList IdentPrefixes;
    TLineTokenList IdentSuffixes;
    TBlockTokenList IdentPrefixesSuffixes;
    TKeywordSetList KeywordSets;
};

class TSyntaxBlockList : public TItemsOf<TSyntaxBlock> {
    DECLARE_CLASS(TSyntaxBlockList, TItemsOf<TSyntaxBlock>)
public:
    // The first block with that ID, or nil.
    TSyntaxBlock* FindByID(Integer AID) const;
};

template <class Visit>
void TSyntaxBlock::ForEachFontID(Visit&& Each) const
{
    for (Integer id : {FIText, FIIntNum, FIFloatNum, FIHexNum, FIDirective, FISymbol, FIIdentifier})
        Each(id);
    auto visitList = [&](const TCollection& List) {
        for (Integer i = 0; i < List.GetCount(); ++i)
            Each(static_cast<const TToken*>(List.GetItem(i))->FontID);
    };
    for (const TCollection* list : std::initializer_list<const TCollection*>{
             &SingleLineCommentDelimiters, &MultiLineCommentDelimiters, &FullLineCommentDelimiters,
             &SingleLineStringDelimiters, &MultiLineStringDelimiters, &NumPrefixes, &NumSuffixes,
             &NumPrefixesSuffixes, &IdentPrefixes, &IdentSuffixes, &IdentPrefixesSuffixes, &KeywordSets})
        visitList(*list);
}
