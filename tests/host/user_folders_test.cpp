/*
 * Checks how the host picks its per-user folders and temporary files, driven only through
 * environment variables. The configuration variable is pointed at a scratch folder, a missing
 * path, an impossible path, or cleared together with the other two variables. Each case shows
 * which folder name comes back and whether the vendor folder now exists on disk. Temporary names
 * are checked by calling stat on them, and FileExistsWithPath is tried from a changed working
 * folder.
 */
#include "host/user_folders.h"

#include "platform/system/files.h"
#include "tests/support/scoped_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

std::string Env(const char* Name)
{
    // Each caller passes a variable the tests expect to be set, such as TMPDIR.
    return std::getenv(Name);
}

} // namespace

TEST(UserFolders, TheVendorFolderIsMadeBelowTheApplicationDataFolder)
{
    // A configuration folder of its own: other tests of this process may
    // already have made the vendor folder in the shared one.
    std::string config = Env("TMPDIR") + "/vendor-config-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, which is why the string's writable buffer is passed.
    ASSERT_NE(mkdtemp(config.data()), nullptr);
    const ScopedEnv ownConfig("XDG_CONFIG_HOME", config.c_str());
    EXPECT_EQ(GetAppDataFolder(), config);
    EXPECT_EQ(GetSpecialFolderPath(26), config);
    EXPECT_EQ(GetSpecialFolderPath(5), "");
    // The folder is absent here, so the next call is what creates it.
    EXPECT_FALSE(DirectoryExists(config + "/Vorstal"));
    EXPECT_EQ(GetAppDataVendorFolder(), config + "/Vorstal");
    EXPECT_TRUE(DirectoryExists(config + "/Vorstal"));
    EXPECT_EQ(GetPreferencesFolder(), config + "/Vorstal") << "an existing folder is kept";
}

TEST(UserFolders, WithoutAnApplicationDataFolderNoVendorFolderIsNamed)
{
    // All three variables are cleared, so no base folder can be derived from any of them.
    const ScopedEnv noOverride("APPDATA", nullptr);
    const ScopedEnv noConfig("XDG_CONFIG_HOME", nullptr);
    const ScopedEnv noHome("HOME", nullptr);
    EXPECT_EQ(GetAppDataFolder(), "");
    EXPECT_EQ(GetAppDataVendorFolder(), "");
    EXPECT_EQ(GetPreferencesFolder(), "");
    // An empty base must not lead to a folder being made at the root.
    EXPECT_FALSE(DirectoryExists("/Vorstal"));
}

// A new user has no configuration folder: it is made with the folders
// above it.
TEST(UserFolders, TheVendorFolderIsMadeWithTheFoldersAboveIt)
{
    // Two levels above the vendor folder are missing.
    const std::string missing = Env("TMPDIR") + "/no/such/parent";
    const ScopedEnv config("XDG_CONFIG_HOME", missing.c_str());
    EXPECT_EQ(GetAppDataVendorFolder(), missing + "/Vorstal");
    EXPECT_TRUE(DirectoryExists(missing + "/Vorstal"));
}

TEST(UserFolders, AVendorFolderThatCannotBeMadeIsStillNamed)
{
    const std::string file = Env("TMPDIR") + "/a-file-not-a-folder";
    ASSERT_TRUE(WriteFileAtomically(file, "x"));
    // A regular file in the path makes creating the folder impossible, yet its name is still
    // returned.
    const std::string missing = file + "/parent";
    const ScopedEnv config("XDG_CONFIG_HOME", missing.c_str());
    EXPECT_EQ(GetAppDataVendorFolder(), missing + "/Vorstal");
    EXPECT_FALSE(DirectoryExists(missing + "/Vorstal"));
}

TEST(UserFolders, TemporaryFilesAreNewEmptyPrivateAndUnique)
{
    const std::string folder = Env("TMPDIR") + "/";
    const std::string first = MakeTempFileName();
    const std::string second = MakeTempFileName();
    ASSERT_NE(first, "");
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        // rfind with start 0 is a prefix test: with TMPDIR "/tmp", a name must start with
        // "/tmp/Pro" and be longer than 8 characters.
        EXPECT_EQ(name.rfind(folder + "Pro", 0), 0u) << name;
        EXPECT_GT(name.size(), folder.size() + 3) << "a unique part follows the prefix";
        struct stat info {};
        ASSERT_EQ(stat(name.c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_size, 0);
        // The 0777 mask keeps only the permission bits.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

TEST(UserFolders, ATemporaryFileThatCannotBeMadeGivesTheEmptyText)
{
    const std::string missing = Env("TMPDIR") + "/missing";
    const ScopedEnv tmp("TMPDIR", missing.c_str());
    EXPECT_EQ(MakeTempFileName(), "");
    // The folder name is a single 300-character component.
    const std::string tooLong = "/" + std::string(300, 'x');
    const ScopedEnv longTmp("TMPDIR", tooLong.c_str());
    EXPECT_EQ(MakeTempFileName(), "");
}

TEST(UserFolders, FileExistsWithPathWantsAFolderPart)
{
    const std::string name = MakeTempFileName();
    ASSERT_NE(name, "");
    const std::string bare = name.substr(name.rfind('/') + 1);
    const struct {
        std::string Name;
        bool Expected;
    } rows[] = {
        {name, true},
        {"./" + bare, true},
        {bare, false}, // no folder part, though the working folder holds it
        {name + ".none", false},
        {Env("TMPDIR"), false}, // a folder is no file
    };
    const std::string saved = std::filesystem::current_path();
    // Working in TMPDIR lets "./" plus the bare name reach the file.
    std::filesystem::current_path(Env("TMPDIR"));
    // The file is reachable from the working folder, so the bare row's false comes only from its
    // missing folder part.
    ASSERT_TRUE(FileExists(bare));
    for (const auto& r : rows)
        EXPECT_EQ(FileExistsWithPath(r.Name), r.Expected) << r.Name;
    std::filesystem::current_path(saved);
}
