/*
 * Checks the path helpers against tables. Adding a separator keeps a trailing slash or backslash
 * and leaves empty input empty. Removing drops exactly one trailing separator of either kind. A
 * backup name replaces the last extension with a tilde followed by at most its first two
 * characters.
 */
#include "foundation/backup_name.h"

#include <gtest/gtest.h>

TEST(BackupName, TrailingSeparators)
{
    const std::pair<std::string, std::string> add[] = {
        {"", ""}, {"dir", "dir/"}, {"dir/", "dir/"}, {"C:\\Work\\", "C:\\Work\\"}, {"/", "/"},
    };
    for (const auto& [in, want] : add)
        EXPECT_EQ(AddTrailingBackslash(in), want) << in;
    const std::pair<std::string, std::string> remove[] = {
        {"", ""}, {"dir", "dir"}, {"dir/", "dir"}, {"dir\\", "dir"}, {"dir//", "dir/"},
    };
    for (const auto& [in, want] : remove)
        EXPECT_EQ(RemoveTrailingBackslash(in), want) << in;
}

TEST(BackupName, GetBackupFileName)
{
    // A name with no extension, or one ending in a dot, gets ".~". A dot inside a directory part
    // is ignored, and only the last of two extensions is changed.
    const std::pair<std::string, std::string> rows[] = {
        {"/w/design.vhd", "/w/design.~vh"},
        {"design.vhdl", "design.~vh"},
        {"a.c", "a.~c"},
        {"a.cc", "a.~cc"},
        {"/w/Makefile", "/w/Makefile.~"},
        {"trail.", "trail.~"},
        {"C:\\Work\\x.tar.gz", "C:\\Work\\x.tar.~gz"},
        {"dir.d/name", "dir.d/name.~"},
    };
    for (const auto& [in, want] : rows)
        EXPECT_EQ(GetBackupFileName(in), want) << in;
}
