/*
 * Tests the INI-style profile functions on files in the folder named by XDG_CONFIG_HOME. Reading
 * trims names and values, matches sections and keys without regard to case, strips one pair of
 * enclosing quotes, takes the first occurrence, joins repeated sections and accepts CR, LF or CRLF
 * line ends. Writing keeps other content, rewrites lines with CRLF, creates the file on first
 * write and refuses text that would not read back the same. The buffer forms cut results to the
 * given size, and the key-list form reads any number of keys.
 */
#include "platform/system/files.h"
#include "platform/system/profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string SandboxFile(const char* Name)
{
    // XDG_CONFIG_HOME must be set, since a null getenv result cannot build the string.
    return std::string(std::getenv("XDG_CONFIG_HOME")) + "/" + Name;
}

std::string ProfileText(const std::string& File)
{
    std::string Bytes;
    // A failed read is reported but still returns whatever was read.
    EXPECT_TRUE(ReadFileBytes(File, Bytes));
    return Bytes;
}

TEST(Profile, ReadingFollowsTheProfileRules)
{
    const std::string File = SandboxFile("rules.ini");
    ASSERT_TRUE(WriteFileAtomically(File, "; not special\n"
                                          "  [ Text Preferences ]  \r\n"
                                          "  FontName =  Courier New  \r\n"
                                          "Padded=\"  two blanks  \"\n"
                                          "Inner=a \"b\" c\n"
                                          "Lopsided=\"open\n"
                                          "Twice=\"\"x\"\"\n"
                                          "Empty=\n"
                                          "Blank=    \n"
                                          "EmptyQuotes=\"\"\n"
                                          "Equals=a=b\n"
                                          "a line without an equals sign\n"
                                          "FontName=second occurrence\n"
                                          "[Other]\n"
                                          "Key=other\n"
                                          "[text preferences]\n"
                                          "Later=from the repeated section\n"
                                          "LoneCr=a\rAfterCr=b\r[Cr Section]\rInCr=c\r\r\nAfterCrLf=d"));
    struct Row {
        const char *Section, *Key, *Expected;
    };
    // Names are trimmed and matched regardless of case; values are trimmed; one enclosing pair of
    // quotes is removed, while inner or unmatched quotes stay; only the first '=' splits; a line
    // without '=' is ignored; the first FontName wins; [Other] keys are not visible here; the
    // later [text preferences] joins the first.
    const Row Rows[] = {
        {"Text Preferences", "FontName", "Courier New"},
        {"TEXT PREFERENCES", "fontname", "Courier New"},
        {"  Text Preferences ", " FontName ", "Courier New"},
        {"Text Preferences", "Padded", "  two blanks  "},
        {"Text Preferences", "Inner", "a \"b\" c"},
        {"Text Preferences", "Lopsided", "\"open"},
        {"Text Preferences", "Twice", "\"x\""},
        {"Text Preferences", "Empty", ""},
        {"Text Preferences", "Blank", ""},
        {"Text Preferences", "EmptyQuotes", ""},
        {"Text Preferences", "Equals", "a=b"},
        {"Text Preferences", "Missing", "<default>"},
        {"Text Preferences", "a line without an equals sign", "<default>"},
        {"Text Preferences", "Later", "from the repeated section"},
        {"Text Preferences", "Key", "<default>"},
        {"Text Preferences", "LoneCr", "a"},
        {"Text Preferences", "AfterCr", "b"},
        {"Cr Section", "InCr", "c"},
        {"Cr Section", "AfterCrLf", "d"},
        {"Other", "Key", "other"},
        {"Missing", "Key", "<default>"},
    };
    for (const Row& R : Rows)
        EXPECT_EQ(GetPrivateProfileString(std::string(R.Section), std::string(R.Key), "<default>", File), R.Expected)
            << R.Section << " / " << R.Key;
    // A missing file answers the default.
    EXPECT_EQ(GetPrivateProfileString(std::string("Other"), std::string("Key"), "d", SandboxFile("missing.ini")), "d");
    // Names come in file order, and a repeat with different case is listed as written.
    EXPECT_EQ(GetPrivateProfileSectionNames(File),
              (std::vector<std::string>{"Text Preferences", "Other", "text preferences", "Cr Section"}));
}

TEST(Profile, TheBufferFormCutsToTheBuffer)
{
    const std::string File = SandboxFile("buffer.ini");
    ASSERT_TRUE(WriteFileAtomically(File, "[S]\r\nValue=abcdefgh\r\nK1=1\r\nK2=2\r\n"));
    char Buffer[16];
    // Size 5 holds 4 characters and the NUL; the count excludes the NUL.
    EXPECT_EQ(GetPrivateProfileString("S", "Value", "", Buffer, 5, File.c_str()), 4u);
    EXPECT_STREQ(Buffer, "abcd");
    EXPECT_EQ(GetPrivateProfileString("S", "None", "default", Buffer, 16, File.c_str()), 7u);
    EXPECT_STREQ(Buffer, "default");

    // A null key lists the key names, each ending in NUL, with one more NUL at the end; 5+1 + 2+1
    // + 2+1 = 12 excludes that last NUL.
    EXPECT_EQ(GetPrivateProfileString("S", nullptr, "", Buffer, 16, File.c_str()), 12u);
    EXPECT_EQ(std::string(Buffer, 13), std::string("Value\0K1\0K2\0\0", 13));
    // Too small: cut (the last name partly), ending in two NULs, answering
    // Size - 2.
    EXPECT_EQ(GetPrivateProfileString("S", nullptr, "", Buffer, 9, File.c_str()), 7u);
    EXPECT_EQ(std::string(Buffer, 9), std::string("Value\0K\0\0", 9));
}

TEST(Profile, KeyListsAreReadWholeHoweverLong)
{
    const std::string File = SandboxFile("long.ini");
    std::vector<std::string> Expected;
    // 300 keys are written so the list is long; lookup by lower-case section name still finds
    // them, in insertion order.
    for (int I = 0; I < 300; ++I) {
        Expected.push_back("extension" + std::to_string(I));
        ASSERT_TRUE(WritePrivateProfileString("FileAssociations", Expected.back().c_str(), "VHDL", File.c_str()));
    }
    EXPECT_EQ(GetPrivateProfileKeyNames("fileassociations", File), Expected);
}

TEST(Profile, WrittenValuesReadBackUnchanged)
{
    const std::string File = SandboxFile("roundtrip.ini");
    // The reading rules would trim or unquote several of these if stored bare, so each one must
    // still come back exactly as written.
    const std::vector<std::string> Values = {
        "plain", " leading blank", "trailing blank ", "\"quoted\"", "\"", "\"\"", "", "  ", "a=b", "x\"y",
        "\ttab", "high \xE9\xFF bytes", "[not a section]",
    };
    for (std::size_t I = 0; I < Values.size(); ++I)
        ASSERT_TRUE(WritePrivateProfileString("Round Trip", ("Key" + std::to_string(I)).c_str(), Values[I].c_str(),
                                              File.c_str()));
    for (std::size_t I = 0; I < Values.size(); ++I)
        EXPECT_EQ(GetPrivateProfileString(std::string("Round Trip"), "Key" + std::to_string(I), "<missing>", File),
                  Values[I]);
}

TEST(Profile, WritingKeepsEverythingElseAndUsesCrLf)
{
    const std::string File = SandboxFile("keep.ini");
    // Uses LF, a lone CR and a blank line on purpose.
    ASSERT_TRUE(WriteFileAtomically(File, "[A]\nx=1\n\n[B]\ry=2\r; comment\n"));
    // Section "a" and key "X" match [A] and x, and the existing spelling "x" is kept.
    ASSERT_TRUE(WritePrivateProfileString("a", "X", "changed", File.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("A", "z", "new", File.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("C", "w", "3", File.c_str()));
    // The new key goes at the end of its section before the blank line, the new section goes last
    // after a blank line, and every line ends in CRLF.
    EXPECT_EQ(ProfileText(File), "[A]\r\nx=changed\r\nz=new\r\n\r\n[B]\r\ny=2\r\n; comment\r\n\r\n[C]\r\nw=3\r\n");

    // A null value deletes the key; a null key deletes the whole section together with its
    // trailing blank line.
    ASSERT_TRUE(WritePrivateProfileString("B", "y", nullptr, File.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("a", nullptr, nullptr, File.c_str()));
    EXPECT_EQ(ProfileText(File), "[B]\r\n; comment\r\n\r\n[C]\r\nw=3\r\n");
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, File.c_str()));
}

TEST(Profile, TheFirstWriteCreatesTheFileAndErasingCreatesNone)
{
    const std::string File = SandboxFile("new.ini");
    // Deleting a section of a file that does not exist succeeds without creating the file.
    EXPECT_TRUE(WritePrivateProfileString("S", nullptr, nullptr, File.c_str()));
    EXPECT_FALSE(FileExists(File));
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "V", File.c_str()));
    EXPECT_EQ(ProfileText(File), "[S]\r\nK=V\r\n");
}

TEST(Profile, TextThatCannotReadBackIsRefusedAndTheFileKept)
{
    const std::string File = SandboxFile("refuse.ini");
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "V", File.c_str()));
    struct Row {
        const char *Section, *Key, *Value;
    };
    // Values with line breaks, keys with '=' or brackets, empty or blank keys, and section names
    // with ']' or a line break could not read back, so each write is refused.
    const Row Rows[] = {
        {"S", "K", "two\r\nlines"}, {"S", "K", "line\nfeed"}, {"S", "a=b", "v"}, {"S", "[k]", "v"},
        {"S", "", "v"},             {"S", "  ", "v"},         {"a]b", "K", "v"}, {"a\nb", "K", "v"},
    };
    for (const Row& R : Rows) {
        EXPECT_FALSE(WritePrivateProfileString(R.Section, R.Key, R.Value, File.c_str())) << R.Section << "/" << R.Key;
        // After each refusal the file is unchanged.
        EXPECT_EQ(ProfileText(File), "[S]\r\nK=V\r\n");
    }
    // Writing fails when the folder does not exist.
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", SandboxFile("no/such/folder.ini").c_str()));
}

} // namespace
