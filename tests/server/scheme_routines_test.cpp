// The empty scheme and the clean-up of a scheme before the scheme editor
// hands it back.
#include "editor/syntax_scheme.h"
#include "server/scheme_routines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns the first entry of the scheme's block list. The tests that build a scheme with its
// default constructor assume this block is already there.
TSyntaxBlock* Root(TSyntaxScheme& S)
{
    return S.GetSyntaxBlocks()->GetItem(0);
}

// Appends a font-table entry with only its FontID set, so the table can hold duplicates, unused
// IDs and -1.
void AddFont(TSyntaxScheme& S, Integer FontID)
{
    S.GetFontTable()->Add()->FontID = FontID;
}

// Collects the IDs in table order, so a single comparison checks which entries survived and also
// their order.
std::vector<Integer> FontIDs(const TSyntaxScheme& S)
{
    std::vector<Integer> ids;
    for (Integer i = 0; i < S.GetFontTable()->GetCount(); ++i)
        ids.push_back(S.GetFontTable()->GetItem(i)->FontID);
    return ids;
}

// Works for any token list whose Add returns an item with a FontID. It returns the item so the
// caller can fill in delimiters or keywords.
template <class List>
auto* AddToken(List* L, Integer FontID)
{
    auto* token = L->Add();
    token->FontID = FontID;
    return token;
}

} // namespace

TEST(SchemeRoutines, TheEmptySchemeHasOneNamelessBlockAndNoFonts)
{
    const std::unique_ptr<TSyntaxScheme> scheme = NewSyntaxScheme();
    ASSERT_EQ(scheme->GetSyntaxBlocks()->GetCount(), 1);
    const TSyntaxBlock* block = scheme->GetSyntaxBlocks()->GetItem(0);
    EXPECT_EQ(block->Name, "");
    // -1 is the same value TidySyntaxScheme writes into the indexes it drops.
    for (Integer id : {block->FIText, block->FIIntNum, block->FIFloatNum, block->FIHexNum, block->FIDirective,
                       block->FISymbol, block->FIIdentifier})
        EXPECT_EQ(id, -1);
    EXPECT_EQ(scheme->GetFontTable()->GetCount(), 0);
}

// Every switch is turned on, but only two lists get an entry: the multi-line comment delimiters
// and the number suffixes. Tidying turns off each switch whose list is empty. A group switch such
// as UseComments stays on while any of its members does.
TEST(SchemeRoutines, SwitchesWithoutTheirListsTurnOffOnTheFirstBlock)
{
    TSyntaxScheme scheme;
    TSyntaxBlock& b = *Root(scheme);
    for (bool* flag : {&b.UseMetaSymbol, &b.UseLineDirectives, &b.UseComments, &b.UseSingleLineComments,
                       &b.UseMultiLineComments, &b.UseFullLineComments, &b.UseStrings, &b.UseSingleLineStrings,
                       &b.UseMultiLineStrings, &b.UsePrefixedNumbers, &b.UseSuffixedNumbers,
                       &b.UsePrefixedSuffixedNumbers, &b.UsePrefixedIdentifiers, &b.UseSuffixedIdentifiers,
                       &b.UsePrefixedSuffixedIdentifiers, &b.UseKeywords, &b.UseNumbers, &b.UseIdentifiers,
                       &b.UseSymbols})
        *flag = true;
    AddToken(b.GetMultiLineCommentDelimiters(), 1)->LeftDelimiter = "/*";
    AddToken(b.GetNumSuffixes(), 2)->LeftDelimiter = "h";

    TidySyntaxScheme(scheme);
    EXPECT_FALSE(b.UseMetaSymbol);          // the zero character
    EXPECT_FALSE(b.UseLineDirectives);      // no prefix
    EXPECT_FALSE(b.UseSingleLineComments);
    EXPECT_TRUE(b.UseMultiLineComments);
    EXPECT_FALSE(b.UseFullLineComments);
    EXPECT_TRUE(b.UseComments);             // one comment switch is still on
    EXPECT_FALSE(b.UseSingleLineStrings);
    EXPECT_FALSE(b.UseMultiLineStrings);
    EXPECT_FALSE(b.UseStrings);             // both string lists empty
    EXPECT_FALSE(b.UsePrefixedNumbers);
    EXPECT_TRUE(b.UseSuffixedNumbers);
    EXPECT_FALSE(b.UsePrefixedSuffixedNumbers);
    EXPECT_FALSE(b.UsePrefixedIdentifiers);
    EXPECT_FALSE(b.UseSuffixedIdentifiers);
    EXPECT_FALSE(b.UsePrefixedSuffixedIdentifiers);
    EXPECT_FALSE(b.UseKeywords);
    EXPECT_TRUE(b.UseNumbers);              // no list of its own
    EXPECT_TRUE(b.UseIdentifiers);

    // Composition keeps prefixed-suffixed numbers without their list.
    b.UsePrefixedSuffixedNumbers = b.UsePSNumComposition = true;
    // A second tidy must not undo the switch that composition keeps alive.
    TidySyntaxScheme(scheme);
    EXPECT_TRUE(b.UsePrefixedSuffixedNumbers);
}

// FIText stays, and FISymbol stays because UseSymbols is on. The other indexes belong to
// categories whose switches are off, so tidying resets them to -1.
TEST(SchemeRoutines, FontIndexesOfWhatIsOffAreDropped)
{
    TSyntaxScheme scheme;
    TSyntaxBlock& b = *Root(scheme);
    b.FIText = 0;
    b.FIIdentifier = b.FISymbol = b.FIDirective = b.FIIntNum = b.FIFloatNum = b.FIHexNum = 1;
    b.UseSymbols = true;
    TidySyntaxScheme(scheme);
    EXPECT_EQ(b.FIText, 0);
    EXPECT_EQ(b.FISymbol, 1);
    for (Integer id : {b.FIIdentifier, b.FIDirective, b.FIIntNum, b.FIFloatNum, b.FIHexNum})
        EXPECT_EQ(id, -1);
}

// Expected trace of the table {7, 0, 3, 4, 0, 5, 300, -1}. 7, 300 and -1 have no user. 0 is kept
// for FIText. 3 goes because keywords are off, which also resets the set's FontID. 4 is kept for
// the active string delimiter. The second 0 is a duplicate. 5 goes because prefixed identifiers
// are off. The result is {0, 4}.
TEST(SchemeRoutines, TheFontTableKeepsTheFirstEntryOfEachUsedID)
{
    TSyntaxScheme scheme;
    TSyntaxBlock& b = *Root(scheme);
    b.FIText = 0;
    b.UseKeywords = false;
    TKeywordSet* unused = AddToken(b.GetKeywordSets(), 3); // its switch is off
    b.UseSingleLineStrings = true;
    AddToken(b.GetSingleLineStringDelimiters(), 4)->LeftDelimiter = "\"";
    AddToken(b.GetIdentPrefixes(), 5)->LeftDelimiter = "$"; // takes no part
    for (Integer id : {7, 0, 3, 4, 0, 5, 300, -1})
        AddFont(scheme, id);

    TidySyntaxScheme(scheme);
    EXPECT_EQ(FontIDs(scheme), (std::vector<Integer>{0, 4}));
    EXPECT_EQ(unused->FontID, -1);
}

// A block with ParentID 0 is nested under the root. Its font IDs 6 and 8 count as used, while 9
// sits on a switched-off comment list and is dropped.
TEST(SchemeRoutines, NestedBlocksKeepTheirStyles)
{
    TSyntaxScheme scheme;
    Root(scheme)->FIText = 0;
    TSyntaxBlock* nested = scheme.GetSyntaxBlocks()->Add();
    nested->ID = 1;
    nested->ParentID = 0;
    nested->FIText = 6;
    nested->UseKeywords = true;
    AddToken(nested->GetKeywordSets(), 8)->Keywords = "begin";
    nested->UseComments = nested->UseSingleLineComments = false;
    TLineToken* off = AddToken(nested->GetSingleLineCommentDelimiters(), 9);
    for (Integer id : {0, 6, 8, 9})
        AddFont(scheme, id);

    TidySyntaxScheme(scheme);
    EXPECT_EQ(FontIDs(scheme), (std::vector<Integer>{0, 6, 8}));
    EXPECT_EQ(off->FontID, -1);
    // Steps on switches stay on the first block.
    nested->UseStrings = true;
    // The nested block has no string lists, yet UseStrings survives.
    TidySyntaxScheme(scheme);
    EXPECT_TRUE(nested->UseStrings);
}
