// A syntax-scheme file read through the scheme's own published tables and
// written back byte for byte, straight through the component stream, with
// no error skipping and no file around it.
#include "editor/syntax_scheme.h"
#include "foundation/component_streaming.h"
#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/classes/string_stream.h"
#include "platform/classes/writer.h"

#include "tests/support/text_forms.h"

#include <gtest/gtest.h>

namespace {

const std::string sampleScheme = SampleSchemeText();

void ReadScheme(const std::string& Text, TSyntaxScheme& Scheme)
{
    TStringStream binary(ObjectTextToBinary(Text));
    TPersHolder holder;
    holder.SetP(&Scheme);
    ReadComponent(&binary, &holder);
}

std::string WriteScheme(TSyntaxScheme& Scheme)
{
    TPersHolder holder;
    holder.SetP(&Scheme);
    TStringStream binary;
    WriteComponent(&binary, &holder);
    return ObjectBinaryToText(binary.GetDataString());
}

} // namespace

TEST(StreamScheme, TheSampleSchemeReadsAndWritesBackByteForByte)
{
    TSyntaxScheme scheme;
    ReadScheme(sampleScheme, scheme);
    EXPECT_EQ(scheme.GetName(), "Sample");
    EXPECT_EQ(scheme.GetSyntaxVersion(), 3);
    ASSERT_EQ(scheme.GetSyntaxBlocks()->GetCount(), 1);
    TSyntaxBlock* block = scheme.GetSyntaxBlocks()->GetItem(0);
    EXPECT_EQ(block->FIIntNum, 4);
    EXPECT_TRUE(block->OtherIdentChars == TSysCharSet(".") + TSyntaxBlock::DefaultOtherIdentChars());
    EXPECT_EQ(block->GetKeywordSets()->GetItem(0)->Keywords, "begin,end,if,then");
    ASSERT_EQ(scheme.GetFontTable()->GetCount(), 2);
    TAttrItem* comment = scheme.GetFontTable()->GetItem(1);
    EXPECT_EQ(comment->GetFont()->GetStyle(), TFontStyles{fsItalic});
    EXPECT_EQ(comment->GetFont()->GetColor(), clGray);
    EXPECT_EQ(comment->GetFont()->GetSize(), 10);
    EXPECT_FALSE(comment->GetUseDefFont());

    EXPECT_EQ(WriteScheme(scheme), sampleScheme);
}

TEST(StreamScheme, StoredFlagsAndDefaultsDecideWhatIsWritten)
{
    // A new scheme holds its block "Default"; the comment delimiter is not
    // written while the block does not use single-line comments.
    TSyntaxScheme scheme;
    scheme.GetSyntaxBlocks()->GetItem(0)->GetSingleLineCommentDelimiters()->Add()->LeftDelimiter = "--";
    EXPECT_EQ(WriteScheme(scheme), NewSchemeText());
}

TEST(StreamScheme, ReadingReplacesCollectionsAndEmptiesThemWithAnEmptyList)
{
    TSyntaxScheme scheme;
    ReadScheme(sampleScheme, scheme);
    std::string shorter = sampleScheme;
    const size_t from = shorter.find("  P.FontTable = <");
    const size_t to = shorter.find("  P.SyntaxVersion");
    shorter.replace(from, to - from, "  P.FontTable = <>\r\n");
    ReadScheme(shorter, scheme);
    EXPECT_EQ(scheme.GetFontTable()->GetCount(), 0);
    EXPECT_EQ(scheme.GetSyntaxBlocks()->GetCount(), 1);
}
