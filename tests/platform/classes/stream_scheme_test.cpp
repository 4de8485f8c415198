// A syntax-scheme file read through holder classes shaped like the scheme's
// and written back byte for byte.
#include "platform/classes/collection.h"
#include "platform/classes/component.h"
#include "platform/classes/exception.h"
#include "platform/classes/font.h"
#include "platform/classes/graphics_typinfo.h"
#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/classes/string_stream.h"
#include "platform/classes/typinfo.h"
#include "platform/classes/writer.h"

#include "tests/support/text_forms.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Base of the token item classes: FontID defaults to -1 and UseToken to true, and neither is
// written while at its default.
class TToken : public TCollectionItem {
    DECLARE_CLASS(TToken, TCollectionItem)
    DECLARE_PUBLISHED(TToken)
public:
    using TCollectionItem::TCollectionItem;
    Integer FontID = -1;
    bool UseToken = true;
};

class TLineToken : public TToken {
    DECLARE_CLASS(TLineToken, TToken)
    DECLARE_PUBLISHED(TLineToken)
public:
    using TToken::TToken;
    std::string LeftDelimiter;
};

class TBlockToken : public TLineToken {
    DECLARE_CLASS(TBlockToken, TLineToken)
    DECLARE_PUBLISHED(TBlockToken)
public:
    using TLineToken::TLineToken;
    std::string RightDelimiter;
};

class TKeywordSet : public TToken {
    DECLARE_CLASS(TKeywordSet, TToken)
    DECLARE_PUBLISHED(TKeywordSet)
public:
    using TToken::TToken;
    std::string Name;
    std::string Keywords;
};

// One pair of delimiters in a block's BlockDelimiters list.
class TDelimiters : public TCollectionItem {
    DECLARE_CLASS(TDelimiters, TCollectionItem)
    DECLARE_PUBLISHED(TDelimiters)
public:
    using TCollectionItem::TCollectionItem;
    std::string LeftDelimiter, RightDelimiter;
    bool DelimitersArePartOfBlock = false;
    bool UseToken = true;
};

// Each collection is made with its item class, and TScheme holds TBlock items the same way, which
// is why the tests cast GetItem and Add results to those classes.
class TBlock : public TCollectionItem {
    DECLARE_CLASS(TBlock, TCollectionItem)
    DECLARE_PUBLISHED(TBlock)
public:
    using TCollectionItem::TCollectionItem;
    std::string Name;
    Integer ID = -1, ParentID = -1;
    Integer FIText = -1, FIIntNum = -1, FIFloatNum = -1, FIHexNum = -1, FIDirective = -1, FISymbol = -1,
            FIIdentifier = -1;
    bool UseComments = false, UseSingleLineComments = false, UseStrings = false, UseSingleLineStrings = false,
         UseNumbers = false, UseIdentifiers = false, UseKeywords = false;
    TCollection BlockDelimiters{TDelimiters::StaticClass()};
    TCollection SingleLineCommentDelimiters{TLineToken::StaticClass()};
    TCollection SingleLineStringDelimiters{TBlockToken::StaticClass()};
    TCollection KeywordSets{TKeywordSet::StaticClass()};
    // Defaults that DefineProperties compares against, so that unchanged values are left out of
    // the stream.
    std::string FirstIdentChars = "A-Z_a-z", OtherIdentChars = "0-9A-Z_a-z";

    TCollection* GetBlockDelimiters() const { return const_cast<TCollection*>(&BlockDelimiters); }
    TCollection* GetSingleLineCommentDelimiters() const { return const_cast<TCollection*>(&SingleLineCommentDelimiters); }
    TCollection* GetSingleLineStringDelimiters() const { return const_cast<TCollection*>(&SingleLineStringDelimiters); }
    TCollection* GetKeywordSets() const { return const_cast<TCollection*>(&KeywordSets); }

protected:
    void DefineProperties(TFiler* Filer) override
    {
        // Both identifier sets are streamed through DefineProperties and written only when they
        // differ from the defaults. The sample's ".0-9A-Z_a-z" differs, so it is written and read
        // back.
        Filer->DefineProperty("FirstIdentChars", TReaderProc::Bind<&TBlock::ReadFirst>(this),
                              TWriterProc::Bind<&TBlock::WriteFirst>(this), FirstIdentChars != "A-Z_a-z");
        Filer->DefineProperty("OtherIdentChars", TReaderProc::Bind<&TBlock::ReadOther>(this),
                              TWriterProc::Bind<&TBlock::WriteOther>(this), OtherIdentChars != "0-9A-Z_a-z");
    }

private:
    void ReadFirst(TReader* Reader) { FirstIdentChars = Reader->ReadString(); }
    void WriteFirst(TWriter* Writer) { Writer->WriteString(FirstIdentChars); }
    void ReadOther(TReader* Reader) { OtherIdentChars = Reader->ReadString(); }
    void WriteOther(TWriter* Writer) { Writer->WriteString(OtherIdentChars); }
};

class TAttrItem : public TCollectionItem {
    DECLARE_CLASS(TAttrItem, TCollectionItem)
    DECLARE_PUBLISHED(TAttrItem)
public:
    using TCollectionItem::TCollectionItem;
    Integer FontID = -1;
    std::string GlobalAttrID;
    Integer BlockID = 0;
    TFont Font;
    TColor BackColor = clWindow;
    bool UseDefFont = true, UseDefBack = true;

    TFont* GetFont() const { return const_cast<TFont*>(&Font); }
    // Font has a setter that copies with Assign, unlike the read-only collections.
    void SetFont(TFont* Value) { Font.Assign(Value); }
};

// Not a component, so it is streamed through TPersHolder::P, and its properties appear as P.Name,
// P.SyntaxBlocks and so on.
class TScheme : public TPersistent {
    DECLARE_CLASS(TScheme, TPersistent)
    DECLARE_PUBLISHED(TScheme)
public:
    std::string Name;
    TCollection SyntaxBlocks{TBlock::StaticClass()};
    TCollection FontTable{TAttrItem::StaticClass()};
    Integer SyntaxVersion = 1;

    TCollection* GetSyntaxBlocks() const { return const_cast<TCollection*>(&SyntaxBlocks); }
    TCollection* GetFontTable() const { return const_cast<TCollection*>(&FontTable); }

protected:
    void DefineProperties(TFiler* Filer) override
    {
        // Stored unconditionally, so P.SyntaxVersion = 1 is written even at its default, after the
        // published properties.
        Filer->DefineProperty("SyntaxVersion", TReaderProc::Bind<&TScheme::ReadVersion>(this),
                              TWriterProc::Bind<&TScheme::WriteVersion>(this), true);
    }

private:
    void ReadVersion(TReader* Reader) { SyntaxVersion = Reader->ReadInteger(); }
    void WriteVersion(TWriter* Writer) { Writer->WriteInteger(SyntaxVersion); }
};

// A component whose published pointer P makes the writer and reader descend into the scheme it
// points at.
class TPersHolder : public TComponent {
    DECLARE_CLASS(TPersHolder, TComponent)
    DECLARE_PUBLISHED(TPersHolder)
public:
    using TComponent::TComponent;
    // Points at a scheme the caller owns and keeps alive for the read or write.
    TPersistent* P = nullptr;
};

} // namespace

BEGIN_PUBLISHED(TToken)
    PROPERTY(FontID, FontID, FontID).Default(-1),
    PROPERTY(UseToken, UseToken, UseToken).Default(true),
END_PUBLISHED

BEGIN_PUBLISHED(TLineToken)
    PROPERTY(LeftDelimiter, LeftDelimiter, LeftDelimiter),
END_PUBLISHED

BEGIN_PUBLISHED(TBlockToken)
    PROPERTY(RightDelimiter, RightDelimiter, RightDelimiter),
END_PUBLISHED

BEGIN_PUBLISHED(TKeywordSet)
    PROPERTY(Name, Name, Name),
    PROPERTY(Keywords, Keywords, Keywords),
END_PUBLISHED

BEGIN_PUBLISHED(TDelimiters)
    PROPERTY(LeftDelimiter, LeftDelimiter, LeftDelimiter),
    PROPERTY(RightDelimiter, RightDelimiter, RightDelimiter),
    PROPERTY(DelimitersArePartOfBlock, DelimitersArePartOfBlock, DelimitersArePartOfBlock).Default(false),
    PROPERTY(UseToken, UseToken, UseToken).Default(true),
END_PUBLISHED

BEGIN_PUBLISHED(TBlock)
    PROPERTY(Name, Name, Name),
    PROPERTY(ID, ID, ID).Default(-1),
    PROPERTY(ParentID, ParentID, ParentID).Default(-1),
    PROPERTY(FIText, FIText, FIText).Default(-1),
    PROPERTY(FIIntNum, FIIntNum, FIIntNum).Default(-1),
    PROPERTY(FIFloatNum, FIFloatNum, FIFloatNum).Default(-1),
    PROPERTY(FIHexNum, FIHexNum, FIHexNum).Default(-1),
    PROPERTY(FIDirective, FIDirective, FIDirective).Default(-1),
    PROPERTY(FISymbol, FISymbol, FISymbol).Default(-1),
    PROPERTY(FIIdentifier, FIIdentifier, FIIdentifier).Default(-1),
    PROPERTY(UseComments, UseComments, UseComments).Default(false),
    PROPERTY(UseSingleLineComments, UseSingleLineComments, UseSingleLineComments).Default(false),
    PROPERTY(UseStrings, UseStrings, UseStrings).Default(false),
    PROPERTY(UseSingleLineStrings, UseSingleLineStrings, UseSingleLineStrings).Default(false),
    PROPERTY(UseNumbers, UseNumbers, UseNumbers).Default(false),
    PROPERTY(UseIdentifiers, UseIdentifiers, UseIdentifiers).Default(false),
    PROPERTY(UseKeywords, UseKeywords, UseKeywords).Default(false),
    PROPERTY_READONLY(BlockDelimiters, GetBlockDelimiters),
    PROPERTY_READONLY(SingleLineCommentDelimiters, GetSingleLineCommentDelimiters).StoredWhen<&TBlock::UseSingleLineComments>(),
    PROPERTY_READONLY(SingleLineStringDelimiters, GetSingleLineStringDelimiters).StoredWhen<&TBlock::UseSingleLineStrings>(),
    PROPERTY_READONLY(KeywordSets, GetKeywordSets).StoredWhen<&TBlock::UseKeywords>(),
END_PUBLISHED

BEGIN_PUBLISHED(TAttrItem)
    PROPERTY(FontID, FontID, FontID).Default(-1),
    PROPERTY(GlobalAttrID, GlobalAttrID, GlobalAttrID),
    PROPERTY(BlockID, BlockID, BlockID).Default(0),
    PROPERTY(Font, GetFont, SetFont),
    PROPERTY(BackColor, BackColor, BackColor).As(ColorTypeInfo()).Default(clWindow),
    PROPERTY(UseDefFont, UseDefFont, UseDefFont).Default(true),
    PROPERTY(UseDefBack, UseDefBack, UseDefBack).Default(true),
END_PUBLISHED

BEGIN_PUBLISHED(TScheme)
    PROPERTY(Name, Name, Name),
    PROPERTY_READONLY(SyntaxBlocks, GetSyntaxBlocks),
    PROPERTY_READONLY(FontTable, GetFontTable),
END_PUBLISHED

BEGIN_PUBLISHED(TPersHolder)
    PROPERTY(P, P, P),
END_PUBLISHED

namespace {

const std::string sampleScheme = SampleSchemeText();

// Converts the text to binary and reads it into a holder pointing at Scheme, so the scheme is
// filled in place.
void ReadScheme(const std::string& Text, TScheme& Scheme)
{
    TStringStream binary(ObjectTextToBinary(Text));
    TPersHolder holder(nullptr);
    holder.P = &Scheme;
    ReadComponent(&binary, &holder);
}

// Writes the holder, and with it the scheme, then converts the binary form back to text for
// comparison.
std::string WriteScheme(TScheme& Scheme)
{
    TPersHolder holder(nullptr);
    holder.P = &Scheme;
    TStringStream binary;
    WriteComponent(&binary, &holder);
    return ObjectBinaryToText(binary.GetDataString());
}

} // namespace

TEST(StreamScheme, TheSampleSchemeReadsAndWritesBackByteForByte)
{
    TScheme scheme;
    ReadScheme(sampleScheme, scheme);
    EXPECT_EQ(scheme.Name, "Sample");
    EXPECT_EQ(scheme.SyntaxVersion, 3);
    ASSERT_EQ(scheme.SyntaxBlocks.GetCount(), 1);
    auto* block = static_cast<TBlock*>(scheme.SyntaxBlocks.GetItem(0));
    EXPECT_EQ(block->FIIntNum, 4);
    EXPECT_EQ(block->OtherIdentChars, ".0-9A-Z_a-z");
    auto* keywords = static_cast<TKeywordSet*>(block->KeywordSets.GetItem(0));
    EXPECT_EQ(keywords->Keywords, "begin,end,if,then");
    ASSERT_EQ(scheme.FontTable.GetCount(), 2);
    auto* comment = static_cast<TAttrItem*>(scheme.FontTable.GetItem(1));
    EXPECT_EQ(comment->Font.GetStyle(), TFontStyles{fsItalic});
    EXPECT_EQ(comment->Font.GetColor(), clGray);
    EXPECT_EQ(comment->Font.GetSize(), 10);
    EXPECT_FALSE(comment->UseDefFont);

    // The writer reproduces the sample exactly, including the defined SyntaxVersion and
    // OtherIdentChars and every default it leaves out.
    EXPECT_EQ(WriteScheme(scheme), sampleScheme);
}

TEST(StreamScheme, StoredFlagsAndDefaultsDecideWhatIsWritten)
{
    TScheme scheme;
    // One block with a non-default ID and a comment delimiter, but with UseSingleLineComments
    // still false.
    auto* block = static_cast<TBlock*>(scheme.SyntaxBlocks.Add());
    block->Name = "Default";
    block->ID = 0;
    static_cast<TLineToken*>(block->SingleLineCommentDelimiters.Add())->LeftDelimiter = "--";
    // SingleLineCommentDelimiters is left out, though it has an item, because its StoredWhen flag
    // is false, while BlockDelimiters has no such flag and is written even when empty. KeywordSets
    // and SingleLineStringDelimiters are also left out, and the identifier sets at their defaults
    // are not written.
    const std::string expected = CrLf(R"(object TPersHolder
  P.SyntaxBlocks = <
    item
      Name = 'Default'
      ID = 0
      BlockDelimiters = <>
    end>
  P.FontTable = <>
  P.SyntaxVersion = 1
end
)");
    EXPECT_EQ(WriteScheme(scheme), expected);
}

TEST(StreamScheme, ReadingReplacesCollectionsAndEmptiesThemWithAnEmptyList)
{
    TScheme scheme;
    ReadScheme(sampleScheme, scheme);
    std::string shorter = sampleScheme;
    // Everything from the FontTable line up to the SyntaxVersion line is cut and an empty list put
    // in its place.
    const size_t from = shorter.find("  P.FontTable = <");
    const size_t to = shorter.find("  P.SyntaxVersion");
    shorter.replace(from, to - from, "  P.FontTable = <>\r\n");
    // Reading into the filled scheme replaces collections instead of adding to them: FontTable
    // ends empty and SyntaxBlocks still holds one block, not two.
    ReadScheme(shorter, scheme);
    EXPECT_EQ(scheme.FontTable.GetCount(), 0);
    EXPECT_EQ(scheme.SyntaxBlocks.GetCount(), 1);
}
