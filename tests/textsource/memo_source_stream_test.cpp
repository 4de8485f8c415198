// The published source: its property table and a trip through the stream.
#include "source_fixture.h"

#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/classes/string_stream.h"
#include "platform/classes/writer.h"
#include "textsource/memo_source.h"

#include <gtest/gtest.h>

namespace {

// Writes the component to a binary stream and converts those bytes to the text form, so a test can
// search it for property lines or compare two components' output.
std::string TextOf(TComponent& Component)
{
    TStringStream binary;
    WriteComponent(&binary, &Component);
    return ObjectBinaryToText(binary.GetDataString());
}

} // namespace

TEST(PublishedSource, PropertiesInStreamOrder)
{
    std::vector<std::string> names;
    // The names are gathered in the order the class's property table gives them; the comparison
    // below takes that as the order in which properties stream.
    for (const TPropInfo* p : GetPropInfos(TMemoSource::StaticClass()))
        names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Version", "Options", "SyntaxParser", "TabStops",
                                               "Delimeters", "Lines", "ReadOnly", "BlockIndent", "SpacesInTab",
                                               "CodeTemplates", "TemplatesType", "HighlightUrls", "BlockOption", "OutFormat", "AllowUndo",
                                               "UndoLimit", "OnGetBackupName", "OnGetSelectionType",
                                               "OnPasteFromClipboard", "UseGlobalOptions"}));
    EXPECT_EQ(GetPropInfo(TMemoSource::StaticClass(), "BlockIndent")->Default, 1);
    EXPECT_EQ(GetPropInfo(TMemoSource::StaticClass(), "BlockOption")->Default, Integer(bkBoth));
    // SpacesInTab reports NoDefault, unlike the two properties above with their default values.
    EXPECT_EQ(GetPropInfo(TMemoSource::StaticClass(), "SpacesInTab")->Default, NoDefault);
}

TEST(PublishedSource, ASourceStreamsOutAndBackTheSame)
{
    TMemoSource source(nullptr);
    LoadText(source, "first line\r\n  second");
    // The options keep the default set and add tab characters, so the copy's options can be
    // checked against a set that is not the default.
    source.SetOptions(DefaultStringsOptions + TStringsOptions{soUseTabCharacter});
    source.SetTabStops("5,9");
    source.SetSpacesInTab(4);
    source.SetBlockOption(bkStreamSel);
    source.SetOutFormat(ofUnix);
    source.SetUndoLimit(20);
    const std::string text = TextOf(source);
    EXPECT_NE(text.find("Lines.Strings = ("), std::string::npos) << text;
    EXPECT_NE(text.find("BlockOption = bkStreamSel"), std::string::npos) << text;
    // Version was never set here, so the text must not hold it.
    EXPECT_EQ(text.find("Version"), std::string::npos) << text;
    EXPECT_EQ(text.find("BlockIndent"), std::string::npos) << text; // the default is not written
    EXPECT_EQ(text.find("AllowUndo"), std::string::npos) << text;

    TMemoSource copy(nullptr);
    // Converts the text back to binary and reads it into a fresh source, which undoes what TextOf
    // did.
    TStringStream binary(ObjectTextToBinary(text));
    TReader reader(&binary);
    reader.ReadRootComponent(&copy);
    EXPECT_EQ(copy.GetLines()->GetText(), "first line\r\n  second");
    EXPECT_EQ(copy.GetOptions(), source.GetOptions());
    EXPECT_EQ(copy.GetTabStops(), "5,9");
    EXPECT_EQ(copy.GetSpacesInTab(), 4);
    EXPECT_EQ(copy.GetBlockOption(), bkStreamSel);
    EXPECT_EQ(copy.GetOutFormat(), ofUnix);
    EXPECT_EQ(copy.GetUndoLimit(), 20);
    // A source filled from a stream must count as unmodified and hold no undo step.
    EXPECT_FALSE(copy.GetModified());
    EXPECT_FALSE(copy.CanUndo());
    // Streaming the copy again must give the same text, so no value read back differs from the one
    // written.
    EXPECT_EQ(TextOf(copy), text);
}
