// A file's stamp read afresh, or once for the life of a pass, however many
// readers ask within it.
#include "server/file_stamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct FileStamp : testing::Test {
    // One file in the temp folder, removed in TearDown.
    const fs::path Path = fs::temp_directory_path() / "file_stamp_test.syn";
    // Replaces the content and sets the modification time Age hours back, so each write differs in
    // size and time from the one before.
    void Write(const char* Bytes, std::chrono::hours Age) const
    {
        std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
        fs::last_write_time(Path, fs::file_time_type::clock::now() - Age);
    }
    TFileStamp Stamp() const { return FileStampOf(Path.string()); }
    void TearDown() override { fs::remove(Path); }
};

TEST_F(FileStamp, APassAnswersWithTheStampItFirstRead)
{
    using std::chrono::hours;
    Write("AAAA", hours(3));
    const TFileStamp first = Stamp();
    EXPECT_EQ(first.Size, 4);
    EXPECT_GE(first.Time, 0);
    {
        // While a pass lives, Stamp answers the first stamp read for the path.
        const TFileStampPass pass;
        EXPECT_EQ(Stamp(), first);
        Write("BBBBBB", hours(2));
        EXPECT_EQ(Stamp(), first) << "inside the pass";
        // FreshFileStampOf reads the file even inside a pass.
        EXPECT_EQ(FreshFileStampOf(Path.string()).Size, 6) << "a fresh read sees the change";
        {
            const TFileStampPass inner;
            EXPECT_EQ(Stamp(), first) << "an inner pass leaves the outer one answering";
        }
        EXPECT_EQ(Stamp(), first) << "the inner pass's end closes nothing";
    }
    EXPECT_EQ(Stamp().Size, 6) << "after the pass";
    fs::remove(Path);
    // A missing file gives a default stamp.
    EXPECT_EQ(Stamp(), TFileStamp{}) << "no such file";
    {
        const TFileStampPass pass;
        EXPECT_EQ(Stamp(), TFileStamp{});
        Write("CC", hours(1));
        EXPECT_EQ(Stamp(), TFileStamp{}) << "a file missing when the pass first asked stays missing in it";
    }
    EXPECT_EQ(Stamp().Size, 2);
}

} // namespace
