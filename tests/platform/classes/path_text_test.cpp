/*
 * Tests the file name functions with both slash and backslash: splitting a name into path, name,
 * extension and directory, changing an extension, adding and removing a trailing separator, and
 * converting names with FileNameText and back with FileNameOfText.
 */
#include "platform/classes/path_text.h"

#include <gtest/gtest.h>

TEST(PathText, ExtractionWithBothSeparators)
{
    struct Row {
        std::string name, path, file, ext, dir;
    };
    // The extension starts at the last dot after the last separator, so a dot in a directory name
    // is ignored and a leading dot counts; a name that ends in a separator has an empty name and
    // extension.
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
    // An empty extension removes only the last one, and a name without an extension has the new
    // one appended.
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
    // Including adds a slash when no separator ends the text, even when the text is empty;
    // excluding removes only one separator.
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

// A file name shows in the code page and a text spells a file name in
// UTF-8: a name the code page holds comes back from its text unchanged.
TEST(PathText, FileNamesAndTheirText)
{
    const struct {
        std::string Name;
        std::string Text;
    } rows[] = {
        {"lib/unit.vhd", "lib/unit.vhd"},
        {"caf\xC3\xA9.vhd", "caf\xE9.vhd"},
        {"\xE2\x82\xAC" "5.vhd", "\x80" "5.vhd"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FileNameText(row.Name), row.Text);
        EXPECT_EQ(FileNameOfText(row.Text), row.Name);
    }
    // What the code page cannot hold, or what is not UTF-8, shows as "?".
    EXPECT_EQ(FileNameText("\xCE\xB1/caf\xE9"), "?/caf?");
}
