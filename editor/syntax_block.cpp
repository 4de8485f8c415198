/*
 * Sets up syntax block defaults, copies blocks and looks blocks up by ID. A new block takes ASCII
 * letters and underscore as identifier starts, and those plus digits as the rest of an identifier.
 * Assign copies every setting and list from another block, and FindByID searches a block list by
 * ID.
 */
#include "editor/syntax_block.h"

TSysCharSet TSyntaxBlock::DefaultFirstIdentChars()
{
    return TSysCharSet::Range('A', 'Z') + TSysCharSet::Range('a', 'z') + TSysCharSet("_");
}

TSysCharSet TSyntaxBlock::DefaultOtherIdentChars()
{
    // The start set plus '0' to '9', so digits may follow but not begin an identifier.
    return DefaultFirstIdentChars() + TSysCharSet::Range('0', '9');
}

TSyntaxBlock::TSyntaxBlock(TCollection* Collection)
    : TCollectionItem(Collection), FirstIdentChars(DefaultFirstIdentChars()),
      OtherIdentChars(DefaultOtherIdentChars())
{
}

void TSyntaxBlock::Assign(TPersistent* Source)
{
    // Any source that is not a syntax block is handed to the inherited Assign.
    if (!Source || !Source->Is<TSyntaxBlock>())
        return inherited::Assign(Source);
    auto* src = static_cast<TSyntaxBlock*>(Source);
    Name = src->Name;
    ID = src->ID;
    ParentID = src->ParentID;
    CaseSensitive = src->CaseSensitive;
    UseMetaSymbol = src->UseMetaSymbol;
    UseMetaToWrapLines = src->UseMetaToWrapLines;
    MetaSymbol = src->MetaSymbol;
    // Copies the identifier sets whole, so a block copied from one with custom sets keeps them.
    FirstIdentChars = src->FirstIdentChars;
    OtherIdentChars = src->OtherIdentChars;
    FIText = src->FIText;
    FIIntNum = src->FIIntNum;
    FIFloatNum = src->FIFloatNum;
    FIHexNum = src->FIHexNum;
    FIDirective = src->FIDirective;
    FISymbol = src->FISymbol;
    FIIdentifier = src->FIIdentifier;
    UseSymbols = src->UseSymbols;
    UseLineDirectives = src->UseLineDirectives;
    UseComments = src->UseComments;
    UseSingleLineComments = src->UseSingleLineComments;
    UseMultiLineComments = src->UseMultiLineComments;
    UseFullLineComments = src->UseFullLineComments;
    UseStrings = src->UseStrings;
    UseSingleLineStrings = src->UseSingleLineStrings;
    UseMultiLineStrings = src->UseMultiLineStrings;
    UseNumbers = src->UseNumbers;
    UsePrefixedNumbers = src->UsePrefixedNumbers;
    UseSuffixedNumbers = src->UseSuffixedNumbers;
    UseMultipleNumSuffixes = src->UseMultipleNumSuffixes;
    UsePrefixedSuffixedNumbers = src->UsePrefixedSuffixedNumbers;
    UsePSNumComposition = src->UsePSNumComposition;
    UseIdentifiers = src->UseIdentifiers;
    UsePrefixedIdentifiers = src->UsePrefixedIdentifiers;
    UseSuffixedIdentifiers = src->UseSuffixedIdentifiers;
    UsePrefixedSuffixedIdentifiers = src->UsePrefixedSuffixedIdentifiers;
    UseKeywords = src->UseKeywords;
    LineDirectivePrefix = src->LineDirectivePrefix;
    // Each list copies through its own Assign, taking the source's items rather than sharing the
    // list.
    BlockDelimiters.Assign(&src->BlockDelimiters);
    SingleLineCommentDelimiters.Assign(&src->SingleLineCommentDelimiters);
    MultiLineCommentDelimiters.Assign(&src->MultiLineCommentDelimiters);
    FullLineCommentDelimiters.Assign(&src->FullLineCommentDelimiters);
    SingleLineStringDelimiters.Assign(&src->SingleLineStringDelimiters);
    MultiLineStringDelimiters.Assign(&src->MultiLineStringDelimiters);
    NumPrefixes.Assign(&src->NumPrefixes);
    NumSuffixes.Assign(&src->NumSuffixes);
    NumPrefixesSuffixes.Assign(&src->NumPrefixesSuffixes);
    IdentPrefixes.Assign(&src->IdentPrefixes);
    IdentSuffixes.Assign(&src->IdentSuffixes);
    IdentPrefixesSuffixes.Assign(&src->IdentPrefixesSuffixes);
    KeywordSets.Assign(&src->KeywordSets);
}

// A linear search in which the first block with the ID wins when IDs repeat. It returns null when
// none matches, which ends InheritedAttr's walk up the parents.
TSyntaxBlock* TSyntaxBlockList::FindByID(Integer AID) const
{
    for (Integer i = 0; i < GetCount(); ++i)
        if (GetItem(i)->ID == AID)
            return GetItem(i);
    return nullptr;
}
