/*
 * Builds the empty syntax scheme and tidies a scheme before it is handed back. On the first block
 * only, TidySyntaxScheme switches off each feature whose setting or list is empty and sets to -1
 * the font indexes of whatever is off. It then goes over every block and collects the font IDs
 * from 0 to 255 used by the block's font indexes and by its switched-on token lists; tokens in
 * lists that are off have their FontID cleared. Finally it deletes each font table entry whose ID
 * is unused, out of range or already kept.
 */
#include "server/scheme_routines.h"

#include "editor/syntax_scheme.h"

#include <bitset>

namespace {

bool Empty(const TCollection* List)
{
    return List->GetCount() == 0;
}

void TurnOffWhatCannotWork(TSyntaxBlock& B)
{
    if (B.MetaSymbol == '\0')
        B.UseMetaSymbol = false;
    if (B.LineDirectivePrefix.empty())
        B.UseLineDirectives = false;
    const std::pair<bool*, const TCollection*> switches[] = {
        {&B.UseSingleLineComments, B.GetSingleLineCommentDelimiters()},
        {&B.UseMultiLineComments, B.GetMultiLineCommentDelimiters()},
        {&B.UseFullLineComments, B.GetFullLineCommentDelimiters()},
        {&B.UseSingleLineStrings, B.GetSingleLineStringDelimiters()},
        {&B.UseMultiLineStrings, B.GetMultiLineStringDelimiters()},
        {&B.UsePrefixedNumbers, B.GetNumPrefixes()},
        {&B.UseSuffixedNumbers, B.GetNumSuffixes()},
        {&B.UsePrefixedIdentifiers, B.GetIdentPrefixes()},
        {&B.UseSuffixedIdentifiers, B.GetIdentSuffixes()},
        {&B.UsePrefixedSuffixedIdentifiers, B.GetIdentPrefixesSuffixes()},
        {&B.UseKeywords, B.GetKeywordSets()},
    };
    // Each switch whose list has no items is turned off; a switch that is already off stays off.
    for (const auto& [flag, list] : switches)
        if (Empty(list))
            *flag = false;
    // With UsePSNumComposition on, prefixed-suffixed numbers stay on even when their list is
    // empty.
    if (!B.UsePSNumComposition && Empty(B.GetNumPrefixesSuffixes()))
        B.UsePrefixedSuffixedNumbers = false;
    // This must follow the loop, which may have just turned off all three comment kinds; the same
    // holds for strings below.
    if (!B.UseSingleLineComments && !B.UseMultiLineComments && !B.UseFullLineComments)
        B.UseComments = false;
    if (!B.UseSingleLineStrings && !B.UseMultiLineStrings)
        B.UseStrings = false;
}

void DropFontsOfWhatIsOff(TSyntaxBlock& B)
{
    // -1 marks a font index as unused, and Use skips it when fonts are collected.
    if (!B.UseIdentifiers)
        B.FIIdentifier = -1;
    if (!B.UseSymbols)
        B.FISymbol = -1;
    if (!B.UseLineDirectives)
        B.FIDirective = -1;
    if (!B.UseNumbers)
        B.FIIntNum = B.FIFloatNum = B.FIHexNum = -1;
}

using TUsedFonts = std::bitset<256>;

void Use(TUsedFonts& Used, Integer FontID)
{
    // IDs outside 0 to 255, such as the -1 of an unused index, are left out of the set.
    if (FontID >= 0 && FontID <= 255)
        Used.set(static_cast<std::size_t>(FontID));
}

// The tokens of a list that is on use their fonts; those of a list that is
// off lose them.
void CollectUsedFonts(TSyntaxBlock& B, TUsedFonts& Used)
{
    // A block's own font indexes count whatever its switches say; those already at -1 are skipped
    // by Use.
    for (Integer id : {B.FIText, B.FIIdentifier, B.FISymbol, B.FIDirective, B.FIIntNum, B.FIFloatNum, B.FIHexNum})
        Use(Used, id);
    const std::pair<bool, TCollection*> lists[] = {
        {B.UseSingleLineComments, B.GetSingleLineCommentDelimiters()},
        {B.UseMultiLineComments, B.GetMultiLineCommentDelimiters()},
        {B.UseFullLineComments, B.GetFullLineCommentDelimiters()},
        {B.UseSingleLineStrings, B.GetSingleLineStringDelimiters()},
        {B.UseMultiLineStrings, B.GetMultiLineStringDelimiters()},
        {B.UsePrefixedNumbers, B.GetNumPrefixes()},
        {B.UseSuffixedNumbers, B.GetNumSuffixes()},
        {B.UsePrefixedSuffixedNumbers, B.GetNumPrefixesSuffixes()},
        {B.UseKeywords, B.GetKeywordSets()},
    };
    for (const auto& [on, list] : lists)
        for (Integer i = 0; i < list->GetCount(); ++i) {
            // Every item in these lists is taken to be a TToken.
            auto* token = static_cast<TToken*>(list->GetItem(i));
            if (on)
                Use(Used, token->FontID);
            else
                token->FontID = -1;
        }
}

} // namespace

std::unique_ptr<TSyntaxScheme> NewSyntaxScheme()
{
    auto scheme = std::make_unique<TSyntaxScheme>();
    TSyntaxBlock* block = scheme->GetSyntaxBlocks()->GetItem(0);
    block->Name.clear();
    // The new scheme's first block gets no name and all seven font indexes -1, and the font table
    // is emptied below.
    block->FIText = block->FIIntNum = block->FIFloatNum = block->FIHexNum = -1;
    block->FIDirective = block->FISymbol = block->FIIdentifier = -1;
    scheme->GetFontTable()->Clear();
    return scheme;
}

void TidySyntaxScheme(TSyntaxScheme& Scheme)
{
    TSyntaxBlockList& blocks = *Scheme.GetSyntaxBlocks();
    // Only the first block is switched off and trimmed; a scheme with no blocks skips this step.
    if (blocks.GetCount() > 0) {
        TurnOffWhatCannotWork(*blocks.GetItem(0));
        DropFontsOfWhatIsOff(*blocks.GetItem(0));
    }
    // Nested blocks colour with the same table, so their fonts count too.
    TUsedFonts used;
    for (Integer i = 0; i < blocks.GetCount(); ++i)
        CollectUsedFonts(*blocks.GetItem(i), used);

    TFontList& fonts = *Scheme.GetFontTable();
    TUsedFonts kept;
    // i advances only when an entry is kept, because Delete shifts the next entry into position i.
    for (Integer i = 0; i < fonts.GetCount();) {
        const Integer id = fonts.GetItem(i)->FontID;
        // Example: IDs [3, 7, 3, -1] with only 3 used keep the first 3 and delete 7, the second 3
        // and -1, leaving [3].
        const bool keep = id >= 0 && id <= 255 && used.test(std::size_t(id)) && !kept.test(std::size_t(id));
        if (keep) {
            kept.set(std::size_t(id));
            ++i;
        } else {
            fonts.Delete(i);
        }
    }
}
