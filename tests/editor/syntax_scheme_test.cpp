/*
 * Checks how TSysCharSet converts to and from range text, how a TSyntaxScheme starts, hands out
 * font and block IDs and upgrades from versions 1 and 2, that Assign copies and recompiles, and
 * that TBlockStackList shares equal chains and stops at its limit.
 */
#include "editor/char_set_text.h"
#include "editor/syntax_scheme.h"
#include "platform/classes/exception.h"
#include "tests/editor/scheme_builder.h"

#include <gtest/gtest.h>

using namespace scheme_test;

TEST(CharSetText, WritesRunsAndEscapes)
{
    // Consecutive characters become a first-last run, so the set + , - is written +--; a dash or
    // backslash that stands as a character is escaped with a backslash, so - . / is written \--/.
    const struct {
        TSysCharSet Set;
        const char* Text;
    } rows[] = {
        {TSyntaxBlock::DefaultFirstIdentChars(), "A-Z_a-z"},
        {TSyntaxBlock::DefaultOtherIdentChars(), "0-9A-Z_a-z"},
        {TSysCharSet("+,-"), "+--"},
        {TSysCharSet("-./"), "\\--/"},
        {TSysCharSet("\\"), "\\\\"},
        {TSysCharSet(), ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CharSetToText(row.Set), row.Text);
        TSysCharSet back;
        TextToCharSet(row.Text, back);
        EXPECT_TRUE(back == row.Set) << row.Text;
    }
}

TEST(CharSetText, RoundTripsSetsWithEscapesAndHighCharacters)
{
    const TSysCharSet sets[] = {
        TSysCharSet("\\-") + TSysCharSet::Range(0xC0, 0xFF),
        TSysCharSet::Range(0, 255),
        TSysCharSet("-") + TSysCharSet::Range(0x80, 0x81) + TSysCharSet("\\z"),
        TSysCharSet::Range(0, 0x2D),
    };
    for (const TSysCharSet& set : sets) {
        TSysCharSet back;
        TextToCharSet(CharSetToText(set), back);
        EXPECT_TRUE(back == set) << CharSetToText(set);
    }
}

TEST(CharSetText, ReadsLeadingAndTrailingDashes)
{
    // The same set is read into three times and each read replaces it: a leading dash runs from 0,
    // a trailing dash adds nothing, and a run that ends below its start keeps only its first
    // character.
    TSysCharSet set;
    TextToCharSet("-\x02", set);
    EXPECT_TRUE(set == TSysCharSet::Range(0, 2));
    TextToCharSet("a-", set);
    EXPECT_TRUE(set == TSysCharSet("a"));
    TextToCharSet("z-a", set);
    EXPECT_TRUE(set == TSysCharSet("z"));
}

TEST(SyntaxScheme, NewSchemeHasOneDefaultBlock)
{
    TSyntaxScheme s;
    ASSERT_EQ(s.GetSyntaxBlocks()->GetCount(), 1);
    EXPECT_EQ(Root(s)->Name, "Default");
    EXPECT_EQ(Root(s)->ID, 0);
    EXPECT_EQ(Root(s)->ParentID, -1);
    EXPECT_EQ(s.GetSyntaxVersion(), 1);
    EXPECT_EQ(s.GetFontTable()->GetCount(), 0);
}

TEST(SyntaxScheme, NewFontIDSkipsTheUrlAttribute)
{
    TSyntaxScheme s;
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(s.GetFontTable()->Add()->FontID, i);
    EXPECT_EQ(s.GetFontTable()->Add()->FontID, 13);
    // Skipping 12 leaves 255 usable IDs, 0 to 11 and 13 to 255, so after 255 Adds the next request
    // gets -1, and Add still appends an item carrying -1.
    TFontList full;
    for (int i = 0; i < 255; ++i)
        full.Add();
    EXPECT_EQ(full.NewFontID(), -1);
    EXPECT_EQ(full.Add()->FontID, -1);
}

TEST(SyntaxScheme, NewBlockIDRefusesWhenAllAreTaken)
{
    TSyntaxScheme s;
    EXPECT_EQ(s.NewBlockID(), 1);
    for (int id = 1; id < 256; ++id)
        s.GetSyntaxBlocks()->Add()->ID = id;
    EXPECT_EQ(s.NewBlockID(), -1);
    TSyntaxBlock* extra = s.GetSyntaxBlocks()->Add();
    // At version 1 Upgrade numbers blocks by their position, and position 256 has no ID left, so
    // it gets -1.
    s.Upgrade();
    EXPECT_EQ(extra->ID, -1);
}

TEST(SyntaxScheme, UpgradeFromVersionOne)
{
    TSyntaxScheme s;
    Root(s)->ID = -1;
    TSyntaxBlock* second = s.GetSyntaxBlocks()->Add();
    TSyntaxBlock* third = s.GetSyntaxBlocks()->Add();
    second->ParentID = 7;
    second->FIText = 4;
    AddLine(third->GetSingleLineCommentDelimiters(), "#", 5);
    // Fonts get IDs 0 to 5. Font 4 is the second block's FIText and font 5 the third block's
    // delimiter, so blocks 1 and 2 own them. Font 3 is used by no block and falls to block 0.
    for (int i = 0; i < 6; ++i)
        s.GetFontTable()->Add();
    s.Upgrade();
    EXPECT_EQ(Root(s)->ID, 0);
    EXPECT_EQ(second->ID, 1);
    EXPECT_EQ(third->ID, 2);
    EXPECT_EQ(Root(s)->ParentID, -1);
    EXPECT_EQ(second->ParentID, 0);
    EXPECT_EQ(third->ParentID, 0);
    EXPECT_EQ(s.GetFontTable()->FindByFontID(4)->BlockID, 1);
    EXPECT_EQ(s.GetFontTable()->FindByFontID(5)->BlockID, 2);
    EXPECT_EQ(s.GetFontTable()->FindByFontID(3)->BlockID, 0);
    EXPECT_EQ(s.GetSyntaxVersion(), 3);
}

TEST(SyntaxScheme, UpgradeFromVersionTwoKeepsIDs)
{
    TSyntaxScheme s;
    // From version 2 on, stored IDs are kept, even for a block that names itself as its parent.
    s.SetSyntaxVersion(2);
    TSyntaxBlock* second = s.GetSyntaxBlocks()->Add();
    second->ID = 9;
    second->ParentID = 9;
    s.Upgrade();
    EXPECT_EQ(second->ID, 9);
    EXPECT_EQ(second->ParentID, 9);
    EXPECT_EQ(s.GetSyntaxVersion(), 3);
}

TEST(SyntaxScheme, AssignCopiesAndRecompiles)
{
    TSyntaxScheme a;
    a.SetName("A");
    Root(a)->UseComments = Root(a)->UseSingleLineComments = true;
    AddLine(Root(a)->GetSingleLineCommentDelimiters(), "--", 2);
    a.GetFontTable()->Add()->GlobalAttrID = "Comment";
    TSyntaxScheme b;
    // Assign also recompiles, so the -- delimiter takes '-' out of the characters the scheme does
    // not use.
    b.Assign(&a);
    EXPECT_EQ(b.GetName(), "A");
    EXPECT_EQ(Root(b)->GetSingleLineCommentDelimiters()->GetItem(0)->LeftDelimiter, "--");
    EXPECT_EQ(b.GetFontTable()->GetItem(0)->GlobalAttrID, "Comment");
    EXPECT_EQ(b.GetSyntaxVersion(), 3);
    EXPECT_FALSE(b.GetNotUsedChars().Contains('-'));
    EXPECT_THROW(b.Assign(&b), EConvertError);
}

TEST(BlockStackList, InternsChainsAndNeverWraps)
{
    TBlockStackList list;
    // Equal chains are interned, so pushing the same info onto the same parent returns the same
    // index.
    const Integer first = list.Push(0, {1, 0});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(list.Push(0, {1, 0}), first);
    const Integer nested = list.Push(first, {2, 3});
    EXPECT_EQ(list.Get(nested).size(), 3u);
    EXPECT_EQ(list.Pop(nested), first);
    EXPECT_EQ(list.Pop(first), 0);
    Integer current = nested;
    for (int i = 0; i < 300; ++i)
        current = list.Push(current, {i % 7, i % 5});
    // Once MaxEntries are held, Push returns 0 instead of reusing an index.
    EXPECT_EQ(list.GetCount(), TBlockStackList::MaxEntries);
    EXPECT_EQ(current, 0);
    // An index past the end reads as a chain that starts with {0, -1}.
    EXPECT_EQ(list.Get(999).front(), (TBlockInfo{0, -1}));
}
