#include "platform/classes/path_text.h"

#include <gtest/gtest.h>

TEST(PathText, ExtractionWithBothSeparators)
{
    struct Row {
        std::string name, path, file, ext, dir;
    };
    const Row rows[] = {
        {"/home/u/a.vhd", "/home/u/", "a.vhd", ".vhd", "/home/u"},
        {"C:\\Work\\b.tar.gz", "C:\\Work\\", "b.tar.gz", ".gz", "C:\\Work"},
        {"System\\Languages/x.syn", "System\\Languages/", "x.syn", ".syn", "System\\Languages"},
        {"dir.d/name", "dir.d/", "name", "", "dir.d"},
        {"dir.d\\name", "dir.d\\", "name", "", "dir.d"},
        {"plain", "", "plain", "", ""},
        {".hidden", "", ".hidden", ".hidden", ""},
        {"trail.", "", "trail.", ".", ""},
        {"/root", "/", "root", "", "/"},
        {"a//b", "a//", "b", "", "a//"},  // a separator after a separator stays
        {"dir/", "dir/", "", "", "dir"},
        {"", "", "", "", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ExtractFilePath(r.name), r.path) << r.name;
        EXPECT_EQ(ExtractFileName(r.name), r.file) << r.name;
        EXPECT_EQ(ExtractFileExt(r.name), r.ext) << r.name;
        EXPECT_EQ(ExtractFileDir(r.name), r.dir) << r.name;
    }
}

TEST(PathText, ChangeFileExt)
{
    struct Row {
        std::string name, ext, want;
    };
    const Row rows[] = {
        {"a/b.txt", ".bak", "a/b.bak"},
        {"a.d\\b", ".bak", "a.d\\b.bak"},
        {"a/b.tar.gz", "", "a/b.tar"},
        {"b", ".syn", "b.syn"},
        {"", ".x", ".x"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ChangeFileExt(r.name, r.ext), r.want) << r.name;
}

TEST(PathText, TrailingSeparators)
{
    struct Row {
        std::string in, included, excluded;
    };
    const Row rows[] = {
        {"a", "a/", "a"},
        {"a/", "a/", "a"},
        {"a\\", "a\\", "a"},
        {"a//", "a//", "a/"},
        {"/", "/", ""},
        {"", "/", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IncludeTrailingPathDelimiter(r.in), r.included) << r.in;
        EXPECT_EQ(ExcludeTrailingPathDelimiter(r.in), r.excluded) << r.in;
    }
}
