// The published properties of the scheme classes, in stream order, and the
// data they stream besides (identifier sets, the scheme's version).
#include "editor/char_set_text.h"
#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "platform/classes/graphics_typinfo.h"
#include "platform/classes/reader.h"
#include "platform/classes/writer.h"

// A collection or object property whose getter has a const twin.
#define OWNED_PROPERTY(Name, Type) \
    Property<static_cast<Type* (Self::*)()>(&Self::Get##Name), &Self::Set##Name>(#Name)

// Each table lists a class's streamed properties in stream order. In TSyntaxBlock, FLAG and
// FONT_ID mark defaults of false and -1. Each delimiter list, like MetaSymbol, UseMetaToWrapLines
// and LineDirectivePrefix, is stored only while the flag named in StoredWhen is on.
// BlockDelimiters has no such flag and is always stored. TAttrItem and TDefAttrItem share
// BackColor and the two UseDef flags, but with opposite defaults: true for an attribute, false for
// the default attribute.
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

#define FLAG(Name) PROPERTY(Name, Name, Name).Default(false)
#define FONT_ID(Name) PROPERTY(Name, Name, Name).Default(-1)
#define STORED_LIST(Name, Type, Flag) OWNED_PROPERTY(Name, Type).StoredWhen<&Self::Flag>()

BEGIN_PUBLISHED(TSyntaxBlock)
    PROPERTY(Name, Name, Name),
    PROPERTY(ID, ID, ID).Default(-1),
    PROPERTY(ParentID, ParentID, ParentID).Default(-1),
    FLAG(CaseSensitive),
    FLAG(UseMetaSymbol),
    PROPERTY(UseMetaToWrapLines, UseMetaToWrapLines, UseMetaToWrapLines).StoredWhen<&Self::UseMetaSymbol>(),
    PROPERTY(MetaSymbol, MetaSymbol, MetaSymbol).StoredWhen<&Self::UseMetaSymbol>(),
    FONT_ID(FIText),
    FONT_ID(FIIntNum),
    FONT_ID(FIFloatNum),
    FONT_ID(FIHexNum),
    FONT_ID(FIDirective),
    FONT_ID(FISymbol),
    FONT_ID(FIIdentifier),
    FLAG(UseSymbols),
    FLAG(UseLineDirectives),
    FLAG(UseComments),
    FLAG(UseSingleLineComments),
    FLAG(UseMultiLineComments),
    FLAG(UseFullLineComments),
    FLAG(UseStrings),
    FLAG(UseSingleLineStrings),
    FLAG(UseMultiLineStrings),
    FLAG(UseNumbers),
    FLAG(UsePrefixedNumbers),
    FLAG(UseSuffixedNumbers),
    PROPERTY(UseMultipleNumSuffixes, UseMultipleNumSuffixes, UseMultipleNumSuffixes)
        .StoredWhen<&Self::UseSuffixedNumbers>(),
    FLAG(UsePrefixedSuffixedNumbers),
    PROPERTY(UsePSNumComposition, UsePSNumComposition, UsePSNumComposition)
        .StoredWhen<&Self::UsePrefixedSuffixedNumbers>(),
    FLAG(UseIdentifiers),
    FLAG(UsePrefixedIdentifiers),
    FLAG(UseSuffixedIdentifiers),
    FLAG(UsePrefixedSuffixedIdentifiers),
    FLAG(UseKeywords),
    OWNED_PROPERTY(BlockDelimiters, TDelimitersList),
    PROPERTY(LineDirectivePrefix, LineDirectivePrefix, LineDirectivePrefix).StoredWhen<&Self::UseLineDirectives>(),
    STORED_LIST(SingleLineCommentDelimiters, TLineTokenList, UseSingleLineComments),
    STORED_LIST(MultiLineCommentDelimiters, TBlockTokenList, UseMultiLineComments),
    STORED_LIST(FullLineCommentDelimiters, TLineTokenList, UseFullLineComments),
    STORED_LIST(SingleLineStringDelimiters, TBlockTokenList, UseSingleLineStrings),
    STORED_LIST(MultiLineStringDelimiters, TBlockTokenList, UseMultiLineStrings),
    STORED_LIST(NumPrefixes, TLineTokenList, UsePrefixedNumbers),
    STORED_LIST(NumSuffixes, TLineTokenList, UseSuffixedNumbers),
    STORED_LIST(NumPrefixesSuffixes, TBlockTokenList, UsePrefixedSuffixedNumbers),
    STORED_LIST(IdentPrefixes, TLineTokenList, UsePrefixedIdentifiers),
    STORED_LIST(IdentSuffixes, TLineTokenList, UseSuffixedIdentifiers),
    STORED_LIST(IdentPrefixesSuffixes, TBlockTokenList, UsePrefixedSuffixedIdentifiers),
    STORED_LIST(KeywordSets, TKeywordSetList, UseKeywords),
END_PUBLISHED

BEGIN_PUBLISHED(TAttrItem)
    PROPERTY(FontID, FontID, FontID).Default(-1),
    PROPERTY(GlobalAttrID, GlobalAttrID, GlobalAttrID),
    PROPERTY(BlockID, BlockID, BlockID).Default(0),
    OWNED_PROPERTY(Font, TFont),
    PROPERTY(BackColor, GetBackColor, SetBackColor).As(ColorTypeInfo()).Default(clWindow),
    PROPERTY(UseDefFont, GetUseDefFont, SetUseDefFont).Default(true),
    PROPERTY(UseDefBack, GetUseDefBack, SetUseDefBack).Default(true),
END_PUBLISHED

BEGIN_PUBLISHED(TDefAttrItem)
    PROPERTY(BackColor, GetBackColor, SetBackColor).As(ColorTypeInfo()).Default(clWindow),
    PROPERTY(UseDefFont, GetUseDefFont, SetUseDefFont).Default(false),
    PROPERTY(UseDefBack, GetUseDefBack, SetUseDefBack).Default(false),
END_PUBLISHED

BEGIN_PUBLISHED(TSyntaxScheme)
    PROPERTY(Name, GetName, SetName),
    OWNED_PROPERTY(SyntaxBlocks, TSyntaxBlockList),
    OWNED_PROPERTY(FontTable, TFontList),
END_PUBLISHED

BEGIN_PUBLISHED(TSyntaxParser)
    PROPERTY(SyntaxScheme, GetSyntaxScheme, SetSyntaxScheme),
    PROPERTY(DefaultAttr, GetDefaultAttr, SetDefaultAttr),
    PROPERTY(UseGlobalOptions, GetUseGlobalOptions, SetUseGlobalOptions).Default(false),
    PROPERTY(OnGetToken, GetOnGetToken, SetOnGetToken),
END_PUBLISHED

#undef STORED_LIST
#undef FONT_ID
#undef FLAG
#undef OWNED_PROPERTY

void TSyntaxBlock::DefineProperties(TFiler* Filer)
{
    // The base class defines its extra properties before the identifier sets.
    inherited::DefineProperties(Filer);
    // FirstIdentChars is written, as text from CharSetToText, only when it differs from
    // DefaultFirstIdentChars. A file without it leaves the default that the constructor sets.
    Filer->DefineProperty("FirstIdentChars", TReaderProc::Bind<&TSyntaxBlock::ReadFirstIdentChars>(this),
                          TWriterProc::Bind<&TSyntaxBlock::WriteFirstIdentChars>(this),
                          !(FirstIdentChars == DefaultFirstIdentChars()));
    // The same rule, compared against the other default, which adds the digits.
    Filer->DefineProperty("OtherIdentChars", TReaderProc::Bind<&TSyntaxBlock::ReadOtherIdentChars>(this),
                          TWriterProc::Bind<&TSyntaxBlock::WriteOtherIdentChars>(this),
                          !(OtherIdentChars == DefaultOtherIdentChars()));
}

void TSyntaxBlock::ReadFirstIdentChars(TReader* Reader)
{
    // Turns the stored text back into the set, the reverse of WriteFirstIdentChars.
    TextToCharSet(Reader->ReadString(), FirstIdentChars);
}

void TSyntaxBlock::WriteFirstIdentChars(TWriter* Writer)
{
    Writer->WriteString(CharSetToText(FirstIdentChars));
}

void TSyntaxBlock::ReadOtherIdentChars(TReader* Reader)
{
    // Turns the stored text back into OtherIdentChars, the reverse of WriteOtherIdentChars.
    TextToCharSet(Reader->ReadString(), OtherIdentChars);
}

void TSyntaxBlock::WriteOtherIdentChars(TWriter* Writer)
{
    Writer->WriteString(CharSetToText(OtherIdentChars));
}

void TSyntaxScheme::DefineProperties(TFiler* Filer)
{
    inherited::DefineProperties(Filer);
    // Unlike the identifier sets, the version is written on every save.
    Filer->DefineProperty("SyntaxVersion", TReaderProc::Bind<&TSyntaxScheme::ReadVersion>(this),
                          TWriterProc::Bind<&TSyntaxScheme::WriteVersion>(this), true);
}

void TSyntaxScheme::ReadVersion(TReader* Reader)
{
    // Read straight into SyntaxVersion; WriteVersion stores the same integer.
    SyntaxVersion = Reader->ReadInteger();
}

void TSyntaxScheme::WriteVersion(TWriter* Writer)
{
    Writer->WriteInteger(SyntaxVersion);
}
