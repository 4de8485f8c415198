/*
 * Tests three INI back ends through one shared routine and then through each one's own rules.
 * ExerciseIni drives any TCustomIniFile through writes, case-insensitive reads, defaults, key
 * listing and erasing. TIniFile writes at once and raises EIniFileException on a failed write.
 * TMemIniFile keeps changes in memory until UpdateFile, keeping untouched lines such as comments.
 * TRegistryIniFile maps sections to subkeys with typed values, and its UpdateFile saves the store
 * file.
 */
#include "platform/classes/exception.h"
#include "platform/classes/ini_file.h"
#include "platform/classes/mem_ini_file.h"
#include "platform/classes/registry.h"
#include "platform/classes/registry_ini_file.h"
#include "platform/system/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Expects XDG_CONFIG_HOME to be set; the name is joined with a slash, so "good.ini" becomes
// "<XDG_CONFIG_HOME>/good.ini".
std::string SandboxFile(const char* Name)
{
    return std::string(std::getenv("XDG_CONFIG_HOME")) + "/" + Name;
}

// The behaviours both kinds of INI object share, run against each.
void ExerciseIni(TCustomIniFile& Ini)
{
    const std::string Section = "Recent Corvel Filter Expressions";
    // Each object must start without this section, or the later counts and key lists would include
    // leftovers.
    EXPECT_FALSE(Ini.SectionExists(Section));
    Ini.WriteString(Section, "NewFileFormat", "True");
    Ini.WriteInteger(Section, "RecentExpressionCount", 3);
    Ini.WriteString(Section, "RecentExpression1", "a AND b|c");
    EXPECT_TRUE(Ini.SectionExists(Section));
    // Key lookup ignores case: "newfileformat" finds the key written as "NewFileFormat".
    EXPECT_EQ(Ini.ReadString(Section, "newfileformat", ""), "True");
    EXPECT_EQ(Ini.ReadInteger(Section, "RecentExpressionCount", 0), 3);
    EXPECT_EQ(Ini.ReadString(Section, "RecentExpression1", ""), "a AND b|c");
    EXPECT_EQ(Ini.ReadString(Section, "RecentExpression2", "none"), "none");
    // A stored value that does not parse as a number gives the default rather than an error.
    EXPECT_EQ(Ini.ReadInteger(Section, "RecentExpression1", -1), -1) << "not a number";
    EXPECT_EQ(Ini.ReadInteger("Other", "Missing", 7), 7);
    std::vector<std::string> Names = Ini.ReadKeyNames(Section);
    // Sorting makes the check independent of the order each back end lists its keys in; the names
    // keep the case they were written with.
    std::sort(Names.begin(), Names.end());
    EXPECT_EQ(Names, (std::vector<std::string>{"NewFileFormat", "RecentExpression1", "RecentExpressionCount"}))
        << Ini.ClassName();
    Ini.EraseSection(Section);
    EXPECT_FALSE(Ini.SectionExists(Section));
    EXPECT_EQ(Ini.ReadString(Section, "NewFileFormat", "gone"), "gone");
    // For TMemIniFile this is what writes the erased state to disk.
    Ini.UpdateFile();
}

TEST(TIniFile, ReadsAndWritesThroughTheProfileFunctions)
{
    TIniFile Ini(SandboxFile("CorvelRecentFilters.Txt"));
    ExerciseIni(Ini);

    // Values are stored untrimmed, so surrounding blanks come back as written.
    Ini.WriteString("S", "Padded", "  kept  ");
    EXPECT_EQ(Ini.ReadString("S", "Padded", ""), "  kept  ");
    Ini.WriteString("S", "Hex", "0x1F");
    EXPECT_EQ(Ini.ReadInteger("S", "Hex", 0), 31);
    Ini.WriteString("S", "Trailing", "12 ");
    EXPECT_EQ(Ini.ReadString("S", "Trailing", ""), "12 ");
    // "12 " fails as an integer because the scanner rejects anything after the digits, blanks
    // included.
    EXPECT_EQ(Ini.ReadInteger("S", "Trailing", -1), -1) << "the blank is kept, and a trailing blank is no number";
}

TEST(TIniFile, AFailedWriteRaisesUnableToWrite)
{
    // The folder does not exist, so the immediate write fails and the message names the full path.
    const std::string File = SandboxFile("missing-folder/settings.ini");
    TIniFile Ini(File);
    try {
        Ini.WriteString("S", "K", "V");
        FAIL() << "nothing raised";
    } catch (const EIniFileException& E) {
        EXPECT_EQ(E.GetMessage(), "Unable to write to " + File);
    }
    TIniFile Good(SandboxFile("good.ini"));
    // A line break in a value is refused even when the file itself is writable.
    EXPECT_THROW(Good.WriteString("S", "K", "two\r\nlines"), EIniFileException);
}

TEST(TMemIniFile, ChangesReachTheFileOnlyWithUpdateFileAndKeepTheRest)
{
    const std::string File = SandboxFile("settings.ini");
    // The seed has a comment line, a quoted value with inner blanks and a second section, all of
    // which must survive the round trip.
    ASSERT_TRUE(WriteFileAtomically(File, "; comment\r\n[Other]\r\nKept = \" padded \"\r\n\r\n[Text Preferences]\r\nTabStops=4\r\n"));
    TMemIniFile Ini(File);
    ExerciseIni(Ini);
    // Quotes around a value are stripped and the blanks inside them kept: "\" padded \"" reads as
    // " padded ".
    EXPECT_EQ(Ini.ReadString("Other", "Kept", ""), " padded ");

    Ini.WriteString("Text Preferences", "TabStops", "4,7");
    Ini.WriteString("Text Preferences", "Padded", " a ");
    // Deleting a key that is not there raises nothing.
    Ini.DeleteKey("Other", "Missing");
    std::string OnDisk;
    ASSERT_TRUE(ReadFileBytes(File, OnDisk));
    EXPECT_EQ(OnDisk.find("4,7"), std::string::npos) << "nothing is written before UpdateFile";
    Ini.UpdateFile();

    TMemIniFile Again(File);
    EXPECT_EQ(Again.ReadString("Text Preferences", "TabStops", ""), "4,7");
    EXPECT_EQ(Again.ReadString("Text Preferences", "Padded", ""), " a ");
    EXPECT_EQ(Again.ReadString("Other", "Kept", ""), " padded ");
    // ExerciseIni's section was erased, so only the two seeded sections remain, in file order.
    EXPECT_EQ(Again.ReadSectionNames(), (std::vector<std::string>{"Other", "Text Preferences"}));
    ASSERT_TRUE(ReadFileBytes(File, OnDisk));
    // rfind at position 0 checks that the file still starts with the comment line.
    EXPECT_EQ(OnDisk.rfind("; comment\r\n", 0), 0u) << "lines the rules do not touch stay";
    EXPECT_EQ(OnDisk, Again.GetText());
}

TEST(TMemIniFile, RefusedValuesAndFailedWritesKeepWhatWasThere)
{
    TMemIniFile Ini(SandboxFile("refused.ini"));
    Ini.WriteString("S", "K", "V");
    EXPECT_THROW(Ini.WriteString("S", "K", "two\r\nlines"), EIniFileException);
    // A key containing '=' is refused as well; neither refusal disturbs the existing K=V.
    EXPECT_THROW(Ini.WriteString("S", "a=b", "x"), EIniFileException);
    EXPECT_EQ(Ini.ReadString("S", "K", ""), "V");
    EXPECT_EQ(Ini.ReadKeyNames("S"), (std::vector<std::string>{"K"}));

    const std::string File = SandboxFile("missing-folder/settings.ini");
    TMemIniFile Lost(File);
    Lost.WriteString("S", "K", "V");
    try {
        Lost.UpdateFile();
        FAIL() << "nothing raised";
    } catch (const EIniFileException& E) {
        EXPECT_EQ(E.GetMessage(), "Unable to write to " + File);
    }
}

TEST(TMemIniFile, SectionValuesComeInOnePassUnderTheProfileRules)
{
    const std::string File = SandboxFile("values.ini");
    // "[A]" and "[a]" name one section; blanks around key and value are trimmed before the quotes
    // are removed; "no equals" has no '=' and is skipped; [B] is a separate section.
    ASSERT_TRUE(WriteFileAtomically(File, "[A]\r\n k = \" v \" \r\nno equals\r\nK=second\r\n[B]\r\nx=1\r\n[a]\r\nlast=3\r\n"));
    const TMemIniFile Ini(File);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // "k" and "K" both stay as pairs in file order, and the later "[a]" block adds "last".
    EXPECT_EQ(Ini.ReadSectionValues("a"), (Pairs{{"k", " v "}, {"K", "second"}, {"last", "3"}}));
    EXPECT_EQ(Ini.ReadSectionValues("missing"), Pairs{});
}

TEST(TRegistryIniFile, SectionsAreSubKeysWithTypedValues)
{
    TRegistryIniFile Ini("Software\\Vorstal\\Pelorwin");
    // Constructing the object creates the key path.
    EXPECT_TRUE(RegStoreKeyExists("Software\\Vorstal\\Pelorwin"));
    ExerciseIni(Ini);

    Ini.WriteInteger("Recent Brisand Filter Expressions", "RecentExpressionCount", 2);
    Ini.WriteString("Recent Brisand Filter Expressions", "Count As Text", "0x10");
    TRegistry Reg;
    ASSERT_TRUE(Reg.OpenKey("Software\\Vorstal\\Pelorwin\\Recent Brisand Filter Expressions", false));
    // WriteInteger stores an integer-typed value, while WriteString stores text even when the text
    // looks numeric.
    EXPECT_EQ(Reg.GetDataType("RecentExpressionCount"), rdInteger);
    EXPECT_EQ(Reg.GetDataType("Count As Text"), rdString);
    // ReadInteger parses string data, so "0x10" reads as 16.
    EXPECT_EQ(Ini.ReadInteger("Recent Brisand Filter Expressions", "Count As Text", 0), 16);
    // ReadString on integer-typed data raises instead of converting.
    EXPECT_THROW(Ini.ReadString("Recent Brisand Filter Expressions", "RecentExpressionCount", ""),
                 ERegistryException);

    Ini.UpdateFile();
    std::string Saved;
    ASSERT_TRUE(ReadFileBytes(RegStoreFileName(), Saved));
    // Spaces in a section name are saved as %20 in the store file.
    EXPECT_NE(Saved.find("Recent%20Brisand%20Filter%20Expressions"), std::string::npos);
}

} // namespace
