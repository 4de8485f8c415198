// The library's copies of scheme and template files: one read while a file
// keeps its time and size, a read again when either changed or the file was
// new when read, and nothing kept of a file that cannot be read.
#include "server/language_file_cache.h"

#include "editor/syntax_scheme.h"
#include "platform/classes/exception.h"
#include "server/scheme_routines.h"
#include "tests/server/error_boxes.h"
#include "textsource/code_templates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A scheme file named Name, dated Age ago (zero: just written).
std::string WriteScheme(const std::string& Name, std::chrono::seconds Age)
{
    const std::string path = (fs::temp_directory_path() / "cached.syn").string();
    const auto scheme = NewSyntaxScheme();
    scheme->SetName(Name);
    scheme->SaveToFile(path);
    if (Age.count())
        fs::last_write_time(path, fs::file_time_type::clock::now() - Age);
    return path;
}

std::string SchemeName(TLanguageFileCache& Cache, const std::string& Path)
{
    const auto scheme = NewSyntaxScheme();
    scheme->SetName("untouched");
    Cache.LoadScheme(Path, *scheme);
    return scheme->GetName();
}

TEST(LanguageFileCache, AFileIsReadAgainOnlyWhenItsTimeOrSizeChanged)
{
    using std::chrono::hours, std::chrono::seconds;
    TLanguageFileCache cache;
    const std::string path = WriteScheme("AAAA", hours(2));
    const struct {
        const char* Step;
        const char* Writes; // nullptr: the file stays
        seconds Age;
        const char* Name;
        Integer Reads;
    } rows[] = {
        {"first", nullptr, {}, "AAAA", 1},
        {"unchanged", nullptr, {}, "AAAA", 1},
        {"same size, other time", "BBBB", hours(3), "BBBB", 2},
        {"same time, other size", "CCCCCC", hours(3), "CCCCCC", 3},
        {"unchanged again", nullptr, {}, "CCCCCC", 3},
        {"just written", "DDDD", seconds(0), "DDDD", 4},
        {"new files are not trusted", nullptr, {}, "DDDD", 5},
    };
    for (const auto& row : rows) {
        if (row.Writes)
            WriteScheme(row.Writes, row.Age);
        EXPECT_EQ(SchemeName(cache, path), row.Name) << row.Step;
        EXPECT_EQ(cache.GetReadCount(), row.Reads) << row.Step;
    }
}

// A target that holds the file's current copy is left as it is; a changed
// file, another file or another copy reaches it.
TEST(LanguageFileCache, ATargetHoldingTheCurrentCopyIsLeftAsItIs)
{
    using std::chrono::hours;
    TLanguageFileCache cache;
    const std::string path = WriteScheme("AAAA", hours(2));
    const auto scheme = NewSyntaxScheme();
    TLanguageFileCache::TCopyNumber held = 0;
    const struct {
        const char* Step;
        const char* Writes; // nullptr: the file stays
        bool Touch;         // the target is changed by hand before the load
        bool Forget;        // the target's number is dropped before the load
        const char* Name;
    } rows[] = {
        {"first", nullptr, false, false, "AAAA"},
        {"held: left as it is", nullptr, true, false, "touched"},
        {"the file changed", "BBBB", true, false, "BBBB"},
        {"held again", nullptr, true, false, "touched"},
        {"not held", nullptr, true, true, "BBBB"},
    };
    for (const auto& row : rows) {
        if (row.Writes)
            WriteScheme(row.Writes, hours(3));
        if (row.Touch)
            scheme->SetName("touched");
        if (row.Forget)
            held = 0;
        ASSERT_TRUE(cache.LoadScheme(path, *scheme, &held)) << row.Step;
        EXPECT_EQ(scheme->GetName(), row.Name) << row.Step;
        EXPECT_NE(held, 0u) << row.Step;
    }
    // Without a number a target always takes the copy.
    scheme->SetName("touched");
    ASSERT_TRUE(cache.LoadScheme(path, *scheme));
    EXPECT_EQ(scheme->GetName(), "BBBB");
    // Numbers are not shared between files.
    const std::string other = (fs::temp_directory_path() / "cached_other.syn").string();
    fs::copy_file(path, other, fs::copy_options::overwrite_existing);
    fs::last_write_time(other, fs::file_time_type::clock::now() - hours(1));
    scheme->SetName("touched");
    ASSERT_TRUE(cache.LoadScheme(other, *scheme, &held));
    EXPECT_EQ(scheme->GetName(), "BBBB");
    fs::remove(other);
}

TEST(LanguageFileCache, AFileThatCannotBeReadLeavesItsTargetAndIsNotKept)
{
    TLanguageFileCache cache;
    const std::string path = WriteScheme("Kept", std::chrono::hours(2));
    EXPECT_EQ(SchemeName(cache, path), "Kept");
    std::ofstream(path, std::ios::trunc) << "object garbage";
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    TErrorBoxes boxes;
    const auto scheme = NewSyntaxScheme();
    scheme->SetName("untouched");
    EXPECT_FALSE(cache.LoadScheme(path, *scheme));
    EXPECT_FALSE(cache.LoadScheme(path, *scheme));
    EXPECT_EQ(scheme->GetName(), "untouched");
    EXPECT_EQ(cache.GetReadCount(), 3);

    const std::string templates = (fs::temp_directory_path() / "cached.tpl").string();
    std::ofstream(templates) << "object TPersHolder\n  P = <\n    item\n      Name = 'if'\n    end>\nend\n";
    fs::last_write_time(templates, fs::file_time_type::clock::now() - std::chrono::hours(1));
    TMemoCodeTemplates list(nullptr);
    cache.LoadTemplates(templates, list);
    cache.LoadTemplates(templates, list);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItem(0)->GetDisplayName(), "if");
    EXPECT_EQ(cache.GetReadCount(), 4);
    std::ofstream(templates, std::ios::trunc) << "object TPersHolder\n  P = <\n    item\n";
    EXPECT_THROW(cache.LoadTemplates(templates, list), Exception);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_THROW(cache.LoadTemplates(templates, list), Exception);
    EXPECT_EQ(cache.GetReadCount(), 6);
}

} // namespace
