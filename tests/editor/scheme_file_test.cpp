/*
 * Round-trips syntax schemes through files in TMPDIR with SaveToFile and LoadFromFile, comparing
 * against the test-support text forms. Covers the sample and new-scheme texts, upgrading of
 * version-1 and version-2 files, which properties get written, the single error dialog and
 * exception for unreadable files, and tolerance of unknown properties. SavedText always writes
 * "saved.syn", so a test that reloads reads whatever the last SavedText call wrote.
 */
#include "editor/syntax_scheme.h"
#include "platform/classes/exception.h"
#include "tests/editor/scheme_builder.h"
#include "tests/support/ui/ui_driver.h"

#include "tests/support/files.h"
#include "tests/support/text_forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace scheme_test;

namespace {

std::string TempPath(const std::string& Name)
{
    // The directory comes from TMPDIR, so that variable must be set when the tests run.
    return (std::filesystem::path(std::getenv("TMPDIR")) / Name).string();
}

void WriteFile(const std::string& Path, const std::string& Bytes)
{
    // Binary mode writes CR LF pairs exactly as given.
    std::ofstream(Path, std::ios::binary) << Bytes;
}

std::string SavedText(TSyntaxScheme& S)
{
    const std::string path = TempPath("saved.syn");
    S.SaveToFile(path);
    return ReadFile(path);
}


} // namespace

TEST(SchemeFile, SampleReadsAndWritesBackByteForByte)
{
    const std::string path = TempPath("sample.syn");
    WriteFile(path, SampleSchemeText());
    TSyntaxScheme s;
    s.LoadFromFile(path);
    EXPECT_EQ(s.GetName(), "Sample");
    // The sample's identifier characters include '.', and FontID 2 is gray. Both are read from the
    // file, not from defaults.
    EXPECT_TRUE(Root(s)->OtherIdentChars.Contains('.'));
    EXPECT_EQ(s.GetFontTable()->FindByFontID(2)->GetFont()->GetColor(), clGray);
    EXPECT_EQ(SavedText(s), SampleSchemeText());
}

TEST(SchemeFile, NewSchemeSavesItsDefaultBlock)
{
    TSyntaxScheme s;
    // A new, uncompiled scheme saves exactly the new-scheme text. After Compile, the saved text
    // carries SyntaxVersion 3.
    EXPECT_EQ(SavedText(s), NewSchemeText());
    s.Compile();
    EXPECT_NE(SavedText(s).find("P.SyntaxVersion = 3"), std::string::npos);
}

TEST(SchemeFile, SavedAndReadSchemeIsEqual)
{
    TSyntaxScheme s;
    Root(s)->UseMetaSymbol = true;
    Root(s)->MetaSymbol = '\\';
    Root(s)->UseSuffixedNumbers = true;
    AddLine(Root(s)->GetNumSuffixes(), "h", 4);
    // Backslash, dash and the range 0xC0 to 0xFF check that an unusual character set survives the
    // round trip.
    Root(s)->FirstIdentChars = TSysCharSet("\\-") + TSysCharSet::Range(0xC0, 0xFF);
    AddKeywords(Root(s), "\"a b\" c", 6);
    AddChild(s, 1, "<?", "?>", true)->CaseSensitive = true;
    TAttrItem* a = s.GetFontTable()->Add();
    a->SetBackColor(clYellow);
    a->SetUseDefBack(false);
    s.Compile();
    const std::string first = SavedText(s);
    TSyntaxScheme back;
    back.LoadFromFile(TempPath("saved.syn"));
    // A second save equal to the first shows that loading restored every property that was
    // written.
    EXPECT_EQ(SavedText(back), first);
    EXPECT_TRUE(Root(back)->FirstIdentChars == Root(s)->FirstIdentChars);
    EXPECT_EQ(Root(back)->MetaSymbol, '\\');
    EXPECT_TRUE(back.GetSyntaxBlocks()->GetItem(1)->GetBlockDelimiters()->GetItem(0)->DelimitersArePartOfBlock);
}

TEST(SchemeFile, VersionOneFileIsUpgraded)
{
    const std::string path = TempPath("old.syn");
    // This file has no SyntaxVersion. Loading it must number the blocks 0 and 1 and reset Inner's
    // ParentID 5 to 0. The attribute with FontID 4, which is Inner's FIText, is given BlockID 1.
    WriteFile(path, CrLf(R"(object TPersHolder
  P.SyntaxBlocks = <
    item
      Name = 'Outer'
      FIText = 3
      BlockDelimiters = <>
    end
    item
      Name = 'Inner'
      ParentID = 5
      FIText = 4
      BlockDelimiters = <>
    end>
  P.FontTable = <
    item
      FontID = 3
    end
    item
      FontID = 4
    end>
end
)"));
    TSyntaxScheme s;
    s.LoadFromFile(path);
    EXPECT_EQ(s.GetSyntaxVersion(), 3);
    EXPECT_EQ(Root(s)->ID, 0);
    EXPECT_EQ(s.GetSyntaxBlocks()->GetItem(1)->ID, 1);
    EXPECT_EQ(s.GetSyntaxBlocks()->GetItem(1)->ParentID, 0);
    EXPECT_EQ(s.GetFontTable()->FindByFontID(4)->BlockID, 1);

    // With SyntaxVersion 2 the IDs and ParentIDs are kept as written, even a block naming itself
    // as its parent.
    WriteFile(path, CrLf(R"(object TPersHolder
  P.SyntaxBlocks = <
    item
      ID = 7
      BlockDelimiters = <>
    end
    item
      ID = 9
      ParentID = 9
      BlockDelimiters = <>
    end>
  P.SyntaxVersion = 2
end
)"));
    s.LoadFromFile(path);
    EXPECT_EQ(Root(s)->ID, 7);
    EXPECT_EQ(s.GetSyntaxBlocks()->GetItem(1)->ParentID, 9);
}

TEST(SchemeFile, StoredFlagsAndIdentifierSets)
{
    TSyntaxScheme s;
    Root(s)->UseComments = Root(s)->UseSingleLineComments = true;
    AddLine(Root(s)->GetSingleLineCommentDelimiters(), "--", 2);
    // The delimiter list is written only while the block's flag is on. Identifier sets at their
    // defaults are not written.
    EXPECT_NE(SavedText(s).find("SingleLineCommentDelimiters"), std::string::npos);
    EXPECT_EQ(SavedText(s).find("IdentChars"), std::string::npos);
    Root(s)->UseSingleLineComments = false;
    Root(s)->OtherIdentChars.Include('.');
    const std::string text = SavedText(s);
    EXPECT_EQ(text.find("SingleLineCommentDelimiters"), std::string::npos);
    // After '.' is added, the set is written as one quoted string of ranges, which shows the
    // default set is digits, letters and underscore.
    EXPECT_NE(text.find("      OtherIdentChars = '.0-9A-Z_a-z'\r\n"), std::string::npos);
    TSyntaxScheme back;
    back.LoadFromFile(TempPath("saved.syn"));
    // With the flag off the list was not written, so the reloaded block has no delimiters.
    EXPECT_EQ(Root(back)->GetSingleLineCommentDelimiters()->GetCount(), 0);
}

TEST(SchemeFile, UnreadableFilesKeepTheSchemeAndSayWhy)
{
    TSyntaxScheme s;
    s.SetName("Kept");
    const struct {
        const char* Name;
        const char* Bytes;
    } bad[] = {
        {"plain.syn", "this is not a scheme\r\n"},
        {"wrongroot.syn", "object TFoo\r\nend\r\n"},
        // An ancestor of the holder as the root is a file of another kind,
        // not an empty scheme that would wipe the language's colours.
        {"ancestor.syn", "object TComponent\r\nend\r\n"},
        {"named-ancestor.syn", "object Holder: TComponent\r\n  Tag = 1\r\nend\r\n"},
        {"persistent.syn", "object TPersistent\r\nend\r\n"},
        {"broken.syn", "object TPersHolder\r\n  P.Name = 'x\r\n"},
        {"binary.syn", "\x01\x02\x03\xFF\xFE"},
    };
    // For each bad file the load must throw and show exactly one error dialog with fixed text, an
    // "Error" caption and one OK button. The scheme's name must stay "Kept", so a failed load
    // changes nothing. TMessageAnswer answers that dialog with mrOk and records it.
    for (const auto& file : bad) {
        const std::string path = TempPath(file.Name);
        WriteFile(path, file.Bytes);
        UiDriver::TMessageAnswer shown(mrOk);
        EXPECT_ANY_THROW(s.LoadFromFile(path)) << file.Name;
        ASSERT_EQ(shown.Texts.size(), 1u) << file.Name;
        EXPECT_EQ(shown.Texts[0], "Can't read syntax scheme from file \"" + path + "\".");
        EXPECT_EQ(shown.Captions[0], "Error");
        EXPECT_EQ(shown.Buttons[0], std::vector<std::string>{"OK"});
        EXPECT_EQ(s.GetName(), "Kept");
    }
    // A file that cannot be opened is the caller's to report. (Any dialog
    // would fail this test: none is answered here.)
    EXPECT_THROW(s.LoadFromFile(TempPath("missing.syn")), EFOpenError);
}

TEST(SchemeFile, UnknownPropertiesAndWrongHoldersAreTolerated)
{
    // Nothing here may show a dialog: none is answered.
    const std::string path = TempPath("tolerant.syn");
    // P.Colour and Flavour are unknown properties. They are skipped, while the known ones around
    // them still load.
    WriteFile(path, CrLf(R"(object TPersHolder
  P.Name = 'Odd'
  P.Colour = 5
  P.SyntaxBlocks = <
    item
      Name = 'Default'
      Flavour = 'sweet'
      ID = 0
      BlockDelimiters = <>
    end>
end
)"));
    TSyntaxScheme s;
    s.LoadFromFile(path);
    EXPECT_EQ(s.GetName(), "Odd");
    EXPECT_EQ(Root(s)->Name, "Default");

    // A named-item file: its P is a list of items, which no scheme property
    // takes; it loads as a default scheme.
    WriteFile(path, CrLf(R"(object TPersHolder
  P = <
    item
      Name = 'x'
    end>
end
)"));
    s.LoadFromFile(path);
    // The empty name and the single block show that the scheme was reset to its defaults.
    EXPECT_EQ(s.GetName(), "");
    EXPECT_EQ(s.GetSyntaxBlocks()->GetCount(), 1);
}
