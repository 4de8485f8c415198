/*
 * Tests a case-insensitive key and value store kept in a line-based text file, driven through its
 * query, set, flush and reset calls. A typical test sets values, flushes them to the file, resets
 * the in-memory state, and queries again to show that they reload from disk. Names match in any
 * case but keep their first spelling. A malformed file, or one whose key paths pass the depth or
 * length bounds, is moved aside under a ".bad" name and reported once. Writes replace the file as
 * a whole with owner-only permissions. Without any configuration folder, the store works in memory
 * and flushing fails.
 */
#include "platform/system/files.h"
#include "platform/system/registry_store.h"
#include "tests/support/scoped_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path with spaces, parentheses and a dot in its parts; the reload test looks it up again in
// upper case.
const char* const Root = "Software\\Vorstal (Zovud UZA)\\Ruvavid Udevav\\Version 4.11";

// Every test starts from an empty registry of its own.
class RegistryStore : public testing::Test {
    // As a fixture member, it is built before each test body and destroyed after it.
    ScopedRegistry Fresh;
};

// The four bytes of V, lowest first, so 0xFFFFFFF3 gives F3 FF FF FF.
std::string Dword(std::uint32_t V)
{
    return std::string{static_cast<char>(V & 0xFF), static_cast<char>(V >> 8 & 0xFF), static_cast<char>(V >> 16 & 0xFF),
                       static_cast<char>(V >> 24)};
}

// EXPECT rather than ASSERT, so the test goes on. A missing value comes back empty and fails both
// here and in the caller's comparison.
std::string Query(const std::string& Key, const std::string& Name, DWORD ExpectedType)
{
    DWORD Type = 0;
    std::string Data;
    EXPECT_TRUE(RegStoreQueryValue(Key, Name, Type, Data)) << Key << " : " << Name;
    EXPECT_EQ(Type, ExpectedType);
    return Data;
}

// A fresh store over the given file content, in a file of its own unless
// one is named.
std::string StoreOver(const std::string& Content, std::string File = {})
{
    // Each call without a file name gets its own file (given-1.dat, given-2.dat, ...) under
    // XDG_CONFIG_HOME, which must be set.
    static int Count = 0;
    if (File.empty())
        File = std::string(std::getenv("XDG_CONFIG_HOME")) + "/given-" + std::to_string(++Count) + ".dat";
    EXPECT_TRUE(WriteFileAtomically(File, Content));
    RegStoreRedirect(File);
    return File;
}

TEST_F(RegistryStore, TypedValuesSurviveAReloadFromTheFile)
{
    std::string AllBytes;
    // Every byte value except zero.
    for (int B = 1; B < 256; ++B)
        AllBytes += static_cast<char>(B);
    // 20 KiB of I * 7 % 256; 7 is odd, so every value from 0 to 255 turns up, zero included.
    std::string Binary(20 * 1024, '\0');
    for (std::size_t I = 0; I < Binary.size(); ++I)
        Binary[I] = static_cast<char>(I * 7 % 256);
    const std::string Key = std::string(Root) + "\\CodeEdit\\Font";

    ASSERT_TRUE(RegStoreCreateKey(Key));
    ASSERT_TRUE(RegStoreSetValue(Key, "Height", REG_DWORD, Dword(0xFFFFFFF3)));
    ASSERT_TRUE(RegStoreSetValue(Key, "Text", REG_SZ, "line 1\r\nline 2 \xE9\xFF"));
    ASSERT_TRUE(RegStoreSetValue(Key, "Every byte", REG_SZ, AllBytes));
    ASSERT_TRUE(RegStoreSetValue(Key, "TextStyles", REG_BINARY, Binary));
    ASSERT_TRUE(RegStoreSetValue(Key, "a=b [c] %d", REG_SZ, "odd name"));
    // The empty name is a value of its own.
    ASSERT_TRUE(RegStoreSetValue(Key, "", REG_SZ, "default value"));
    ASSERT_TRUE(RegStoreFlush());
    // Flushing and then resetting makes the queries below read back what the file holds.
    RegStoreReset();

    // The same key in upper case; lookups of key and value names ignore case.
    const std::string Upper = "SOFTWARE\\VORSTAL (ZOVUD UZA)\\RUVAVID UDEVAV\\VERSION 4.11\\CODEEDIT\\FONT";
    EXPECT_EQ(Query(Upper, "HEIGHT", REG_DWORD), Dword(0xFFFFFFF3));
    EXPECT_EQ(Query(Upper, "text", REG_SZ), "line 1\r\nline 2 \xE9\xFF");
    EXPECT_EQ(Query(Key, "EVERY BYTE", REG_SZ), AllBytes);
    EXPECT_EQ(Query(Key, "TextStyles", REG_BINARY), Binary);
    EXPECT_EQ(Query(Key, "A=B [C] %D", REG_SZ), "odd name");
    EXPECT_EQ(Query(Key, "", REG_SZ), "default value");
    // The empty name comes first, then names in case-insensitive order, so "a=b [c] %d" sorts
    // before "Every byte".
    EXPECT_EQ(RegStoreValueNames(Upper),
              (std::vector<std::string>{"", "a=b [c] %d", "Every byte", "Height", "Text", "TextStyles"}));
    // A lower-case parent still lists the child under the spelling it was created with.
    EXPECT_EQ(RegStoreKeyNames(std::string(Root) + "\\codeedit"), std::vector<std::string>{"Font"});
}

TEST_F(RegistryStore, NamesKeepTheirFirstSpellingAndKeysHoldTheirSubtree)
{
    ASSERT_TRUE(RegStoreCreateKey("Software\\Vorstal\\Pelorwin\\Recent Corvel Filter Expressions"));
    // A lower-case path reaches the same key.
    ASSERT_TRUE(RegStoreSetValue("software\\vorstal\\pelorwin\\recent corvel filter expressions", "NewFileFormat",
                                 REG_SZ, "True"));
    // The upper-case name overwrites the value, but the name keeps its first spelling, as the
    // listing below shows.
    ASSERT_TRUE(RegStoreSetValue("Software\\Vorstal\\Pelorwin\\Recent Corvel Filter Expressions", "NEWFILEFORMAT",
                                 REG_SZ, "False"));
    EXPECT_EQ(RegStoreKeyNames("Software\\Vorstal\\Pelorwin"),
              std::vector<std::string>{"Recent Corvel Filter Expressions"});
    EXPECT_EQ(RegStoreValueNames("Software\\Vorstal\\Pelorwin\\Recent Corvel Filter Expressions"),
              std::vector<std::string>{"NewFileFormat"});
    EXPECT_EQ(Query("Software\\Vorstal\\Pelorwin\\Recent Corvel Filter Expressions", "newfileformat", REG_SZ), "False");

    EXPECT_FALSE(RegStoreSetValue("Software\\Missing", "X", REG_SZ, "no key")) << "values need an existing key";
    EXPECT_FALSE(RegStoreSetValue("Software", "X", REG_DWORD, "abc")) << "a DWORD is 4 bytes";
    // Deleting a key in any case removes its whole subtree; its parent survives.
    EXPECT_TRUE(RegStoreDeleteKey("SOFTWARE\\Vorstal"));
    EXPECT_FALSE(RegStoreKeyExists("Software\\Vorstal\\Pelorwin"));
    EXPECT_TRUE(RegStoreKeyExists("Software"));
    // The empty path is the root and cannot be deleted.
    EXPECT_FALSE(RegStoreDeleteKey("")) << "the root stays";
}

TEST_F(RegistryStore, SavingReplacesTheFileWholeWithModeOwnerOnly)
{
    ASSERT_TRUE(RegStoreCreateKey("Software\\A"));
    ASSERT_TRUE(RegStoreSetValue("Software\\A", "V", REG_SZ, "first"));
    ASSERT_TRUE(RegStoreFlush());
    const std::string File = RegStoreFileName();
    const std::string Linked = File + ".link";
    // The hard link keeps the old file's contents reachable. Had the flush written in place,
    // Linked would show "second".
    ASSERT_EQ(::link(File.c_str(), Linked.c_str()), 0);
    std::string Before;
    ASSERT_TRUE(ReadFileBytes(Linked, Before));

    ASSERT_TRUE(RegStoreSetValue("Software\\A", "V", REG_SZ, "second"));
    ASSERT_TRUE(RegStoreFlush());

    std::string Old, New;
    ASSERT_TRUE(ReadFileBytes(Linked, Old));
    ASSERT_TRUE(ReadFileBytes(File, New));
    EXPECT_EQ(Old, Before) << "the old file is never written in place";
    EXPECT_NE(New.find("second"), std::string::npos);
    struct stat St {};
    ASSERT_EQ(::stat(File.c_str(), &St), 0);
    // Only the owner's read and write bits are set.
    EXPECT_EQ(St.st_mode & 0777, 0600u);
}

TEST_F(RegistryStore, AnUnreadableFileIsMovedAsideReportedOnceAndKept)
{
    // Each entry is a file the reader must refuse: a bad header, a missing end line, or a
    // malformed line.
    const std::vector<std::string> Malformed = {
        "",
        "not a registry\n",
        "PFREG 2\nE\n",
        "PFREG 1\nK =a\n",                          // cut short
        "PFREG 1\nK =a\nE",                         // last line not ended
        "PFREG 1\nV 1 =x =y\nE\n",                  // value outside a key
        "PFREG 1\nK =a\nV 4 =x =%01%02\nE\n",       // short DWORD
        "PFREG 1\nK =a\nV 1 =x =%G0\nE\n",          // bad escape
        "PFREG 1\nK =a\nV 1 =x =%4\nE\n",           // cut escape
        "PFREG 1\nK =a b\nE\n",                     // raw blank
        "PFREG 1\r\nK =a\r\nE\r\n",                 // raw CR
        "PFREG 1\nK =a\nV 1 =x =1\nV 1 =X =2\nE\n", // value named twice
        "PFREG 1\nK =a\nE\nK =b\n",                 // text after the end
        "PFREG 1\nK =a\nV x =x =1\nE\n",            // bad type
    };
    for (const std::string& Content : Malformed) {
        SCOPED_TRACE(Content);
        const std::string File = StoreOver(Content);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(RegStoreKeyExists("a"));
        // The first call after the redirect reports the bad file on stderr.
        EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), false);
        EXPECT_FALSE(RegStoreProblem().empty());
        std::string Aside;
        // Moved aside byte for byte under File + ".bad", leaving nothing under the original name.
        ASSERT_TRUE(ReadFileBytes(File + ".bad", Aside));
        EXPECT_EQ(Aside, Content);
        EXPECT_FALSE(FileExists(File));

        // Reported once: the next reading finds no file and says nothing.
        RegStoreReset();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(RegStoreKeyExists("a"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

        // A flush writes a new file at the original name while the ".bad" copy stays as it was.
        ASSERT_TRUE(RegStoreCreateKey("new"));
        ASSERT_TRUE(RegStoreFlush());
        ASSERT_TRUE(ReadFileBytes(File + ".bad", Aside));
        EXPECT_EQ(Aside, Content) << "the moved file is never overwritten";
        ASSERT_TRUE(DeleteFile(File + ".bad"));
    }
}

// Every key line repeats its whole path, so depth and path length are
// bounded: a small file beyond them is refused and set aside with its reason
// (before, 50,000 levels overflowed the stack when the tree was written).
TEST_F(RegistryStore, KeyPathsBeyondTheBoundsAreRefusedWithTheirReason)
{
    // Count parts of "a" joined by backslashes. Levels(512) is 512 + 511 = 1023 bytes, inside the
    // 4096-byte bound, so only depth decides that row.
    const auto Levels = [](std::size_t Count) {
        std::string Path = "a";
        for (std::size_t I = 1; I < Count; ++I)
            Path += "\\a";
        return Path;
    };
    const struct {
        const char* What;
        std::string Path;
        std::string Reason; // empty: the file reads
    } Rows[] = {
        {"50,000 levels", Levels(50000), "line 2: key path deeper than 512 levels"},
        {"513 levels", Levels(513), "line 2: key path deeper than 512 levels"},
        {"512 levels", Levels(512), ""},
        {"4097 bytes", std::string(4097, 'k'), "line 2: key path longer than 4096 bytes"},
        {"4096 bytes", std::string(4096, 'k'), ""},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.What);
        const std::string Content = "PFREG 1\nK =" + R.Path + "\nE\n";
        const std::string File = StoreOver(Content);
        testing::internal::CaptureStderr();
        const bool Read = RegStoreKeyExists(R.Path);
        const std::string Said = testing::internal::GetCapturedStderr();
        // A readable file must also take a value on its deepest or longest key, flush, and read it
        // back after a reset.
        if (R.Reason.empty()) {
            EXPECT_TRUE(Read);
            EXPECT_EQ(Said, "");
            // Written and read back, the deepest and the longest path included.
            ASSERT_TRUE(RegStoreSetValue(R.Path, "v", REG_SZ, "kept"));
            ASSERT_TRUE(RegStoreFlush());
            RegStoreReset();
            EXPECT_EQ(Query(R.Path, "v", REG_SZ), "kept");
            ASSERT_TRUE(DeleteFile(File));
        } else {
            EXPECT_FALSE(Read);
            // The reason appears in parentheses within the problem text.
            EXPECT_NE(RegStoreProblem().find("(" + R.Reason + ")"), std::string::npos) << RegStoreProblem();
            std::string Aside;
            ASSERT_TRUE(ReadFileBytes(File + ".bad", Aside));
            EXPECT_EQ(Aside, Content);
            ASSERT_TRUE(DeleteFile(File + ".bad"));
        }
    }
}

TEST_F(RegistryStore, CallersCannotMakeAKeyTheFileCouldNotHold)
{
    std::string Deep = "a";
    for (int I = 1; I < 512; ++I)
        Deep += "\\a";
    // The same bounds the reader enforces: 512 levels are accepted, a 513th is refused and not
    // created, and 4096 bytes pass where 4097 do not.
    EXPECT_TRUE(RegStoreCreateKey(Deep));
    EXPECT_FALSE(RegStoreCreateKey(Deep + "\\a"));
    EXPECT_FALSE(RegStoreKeyExists(Deep + "\\a"));
    EXPECT_FALSE(RegStoreCreateKey(std::string(4097, 'k')));
    EXPECT_TRUE(RegStoreCreateKey(std::string(4096, 'k')));
}

TEST_F(RegistryStore, ASecondBadFileDoesNotReplaceTheFirst)
{
    const std::string File = StoreOver("first bad\n");
    EXPECT_FALSE(RegStoreKeyExists("x"));
    // The same path again; since ".bad" already exists, the second file goes to ".bad2".
    StoreOver("second bad\n", File);
    EXPECT_FALSE(RegStoreKeyExists("x"));
    std::string First, Second;
    ASSERT_TRUE(ReadFileBytes(File + ".bad", First));
    ASSERT_TRUE(ReadFileBytes(File + ".bad2", Second));
    EXPECT_EQ(First, "first bad\n");
    EXPECT_EQ(Second, "second bad\n");
}

TEST_F(RegistryStore, WithoutAnApplicationDataFolderNothingIsWritten)
{
    // HOME, XDG_CONFIG_HOME and APPDATA are unset for this test only, so with an empty redirect
    // the store finds no file name.
    const ScopedEnv AppData("APPDATA", nullptr), Xdg("XDG_CONFIG_HOME", nullptr), Home("HOME", nullptr);
    RegStoreRedirect("");
    EXPECT_EQ(RegStoreFileName(), "");
    ASSERT_TRUE(RegStoreCreateKey("Software\\Kept in memory"));
    EXPECT_TRUE(RegStoreKeyExists("Software\\Kept in memory"));
    // The key exists in memory, but with no file a flush fails.
    EXPECT_FALSE(RegStoreFlush());
}

TEST_F(RegistryStore, TheDumpShowsWhatTheFileHolds)
{
    ASSERT_TRUE(RegStoreCreateKey("K1\\K2"));
    ASSERT_TRUE(RegStoreSetValue("K1", "Name", REG_SZ, "a b%"));
    // The header, then one "K =" line per key with its full path (the root's is empty), then
    // values as type, name and data, with a space escaped as %20 and a percent as %25, and "E" at
    // the end.
    EXPECT_EQ(RegStoreDump(), "PFREG 1\nK =\nK =K1\nV 1 =Name =a%20b%25\nK =K1\\K2\nE\n");
}

} // namespace
