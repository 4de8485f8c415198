// The host's path functions and file streams, called the way a plug-in calls
// them: through the wrappers that bind the exports by name.
#include "host/client_api.h"
#include "host/vfs_api.h"
#include "host/vfs_stream.h"
#include "hostapp/host_log.h"
#include "hostapp/host_streams.h"

#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class HostFiles : public testing::Test {
protected:
    // Binds the client and VFS exports before each test and empties the host call log. Each test
    // gets its own folder, named after the test, under the temp directory.
    void SetUp() override
    {
        BindClientExports();
        BindVFSExports();
        ClearHostCalls();
        folder = fs::temp_directory_path() / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder);
    }

    std::string PathOf(const std::string& Name) const { return (folder / Name).string(); }

    static std::string Contents(const std::string& Path)
    {
        std::ifstream in(Path, std::ios::binary);
        // Reads in binary so CR LF, zero bytes and 0xFF come back unchanged.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
};

} // namespace

TEST_F(HostFiles, PathHelpersAnswerThroughTheHost)
{
    struct Row {
        std::string path, dir, name;
    };
    // A path ending in a separator is all folder with an empty name. A bare name has an empty
    // folder.
    const Row rows[] = {
        {"/a/b/c.vhd", "/a/b/", "c.vhd"},
        {"C:\\work\\x.vhd", "C:\\work\\", "x.vhd"},
        {"plain", "", "plain"},
        {"/a/", "/a/", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ExtractFileDirFromPath(row.path), row.dir) << row.path;
        EXPECT_EQ(ExtractFileNameFromPath(row.path), row.name) << row.path;
    }
    EXPECT_EQ(ForceFileNameExtension("/a/b.txt", ".vhd"), "/a/b.vhd");
    // An extension given without a dot still gets one. In "/a.d/b" the dot belongs to the folder,
    // so ".x" is appended rather than replacing "d/b".
    EXPECT_EQ(ForceFileNameExtension("/a/b", "vhd"), "/a/b.vhd");
    EXPECT_EQ(ForceFileNameExtension("/a.d/b", ".x"), "/a.d/b.x");
}

TEST_F(HostFiles, AnswersThatDoNotFitStayOutOfTheBuffer)
{
    // A folder part of 5000 characters cannot fit the 4096-byte buffer: the
    // host leaves it empty rather than writing past it.
    const std::string longPath = std::string(5000, 'd') + "/f.vhd";
    EXPECT_EQ(ExtractFileDirFromPath(longPath), "");
    EXPECT_EQ(ExtractFileNameFromPath(longPath), "f.vhd");
}

TEST_F(HostFiles, FileNameQueries)
{
    const std::string path = "/twenty/chars/ab.vhd"; // 20 characters
    ASSERT_EQ(path.size(), 20u);
    // Only the file part is replaced; the folder "/twenty/chars/" stays.
    EXPECT_EQ(VFS_ChangeFileName(path, "other.vhd1"), "/twenty/chars/other.vhd1");
    ASSERT_EQ(HostCalls().size(), 1u);
    EXPECT_EQ(HostCalls()[0], "ChangeFileName 31");

    struct Row {
        std::string file, ext, kind;
    };
    // The extension keeps its dot and case. The editor kind matches across case, so ".VHDL" gives
    // VHDL, while an unknown extension or none gives an empty kind.
    const Row rows[] = {
        {"/a/b.vhd", ".vhd", "VHDL"},
        {"B.VHDL", ".VHDL", "VHDL"},
        {"net.nsx", ".nsx", "NSX"},
        {"/a.b/noext", "", ""},
        {"x.zzz", ".zzz", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(VFS_ExtractFileExt(row.file), row.ext) << row.file;
        EXPECT_EQ(VFS_GetFileEditorName(row.file), row.kind) << row.file;
    }

    const std::string existing = PathOf("here.vhd");
    std::ofstream(existing) << "x";
    EXPECT_TRUE(VFS_FileExists(existing));
    EXPECT_FALSE(VFS_FileExists(PathOf("missing.vhd")));
}

TEST_F(HostFiles, StreamsWriteThroughTemporaryFileAndReadBack)
{
    const std::string path = PathOf("doc.vhd");
    std::ofstream(path) << "old";
    // 13 bytes holding CR LF, a zero and 0xFF, built with an explicit length so the zero does not
    // end the string. They must round-trip unchanged.
    const std::string bytes("line 1\r\n\0bin\xFF", 13);
    {
        TVFS_Stream out(path, VFS_ModeCreate);
        ASSERT_NE(out.GetHandle(), 0u);
        out.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
        EXPECT_EQ(Contents(path), "old"); // replaced only when the stream is done
    }
    // The new bytes appear once the writing stream's block has ended.
    EXPECT_EQ(Contents(path), bytes);

    TVFS_Stream in(path, VFS_ModeRead);
    ASSERT_NE(in.GetHandle(), 0u);
    EXPECT_EQ(in.GetSize(), 13);
    std::string read(13, '\0');
    in.ReadBuffer(read.data(), 13);
    EXPECT_EQ(read, bytes);
    // Seeking -4 from the end of 13 bytes lands at 9, leaving "bin\xFF". A read of 8 therefore
    // returns 4.
    EXPECT_EQ(in.Seek(-4, soFromEnd), 9);
    char tail[8] = {};
    EXPECT_EQ(in.Read(tail, 8), 4);
    EXPECT_STREQ(tail, "bin\xFF");
    // The one open stream is the reader; the writer's block has ended.
    EXPECT_EQ(HostStreams().GetOpenCount(), 1);
}

TEST_F(HostFiles, CreatedStreamCanBeCutAndRewritten)
{
    const std::string path = PathOf("cut.txt");
    {
        TVFS_Stream out(path, VFS_ModeCreate);
        // Six bytes are cut to "ab", the new end at 2 is sought and Z appended, giving "abZ". The
        // negative size throws without changing that result.
        out.WriteBuffer("abcdef", 6);
        out.SetSize(2);
        out.Seek(0, soFromEnd);
        out.WriteBuffer("Z", 1);
        EXPECT_THROW(out.SetSize(-1), EStreamError);
    }
    EXPECT_EQ(Contents(path), "abZ");
}

TEST_F(HostFiles, RefusedStreamsAnswerMinusOne)
{
    // A missing file opened for reading yields handle 0. The raw calls then answer -1, while the
    // buffer calls throw.
    TVFS_Stream missing(PathOf("missing.vhd"), VFS_ModeRead);
    EXPECT_EQ(missing.GetHandle(), 0u);
    char buffer[4];
    EXPECT_EQ(missing.Read(buffer, 4), -1);
    EXPECT_EQ(missing.Write(buffer, 4), -1);
    EXPECT_EQ(missing.Seek(0, soFromBeginning), -1);
    EXPECT_THROW(missing.ReadBuffer(buffer, 4), EReadError);
    // A failed seek is never taken for a length.
    EXPECT_THROW(missing.GetSize(), EReadError);

    EXPECT_EQ(VFS_StreamCreate(PathOf("x"), 7), 0u); // neither read nor create
    const THostStream stale = VFS_StreamCreate(PathOf("stale.txt"), VFS_ModeCreate);
    ASSERT_NE(stale, 0u);
    // After destroy the handle is stale, so writes and seeks on it answer -1.
    VFS_StreamDestroy(stale);
    EXPECT_EQ(VFS_StreamWrite(stale, "a", 1), -1);
    EXPECT_EQ(VFS_StreamSeek(stale, 0, 0), -1);
    VFS_StreamDestroy(stale); // a second destroy does nothing
}

TEST_F(HostFiles, FailedSaveKeepsNothingHalfWrittenAndIsRecorded)
{
    // The folders do not exist. After the stream's block ends, no file may be found and exactly
    // one new error naming doc.vhd must be on the host's list.
    const std::string path = PathOf("no/such/folder/doc.vhd");
    const std::size_t errorsBefore = HostStreams().GetErrors().size();
    {
        TVFS_Stream out(path, VFS_ModeCreate);
        out.WriteBuffer("text", 4);
    }
    EXPECT_FALSE(fs::exists(path));
    ASSERT_EQ(HostStreams().GetErrors().size(), errorsBefore + 1);
    EXPECT_NE(HostStreams().GetErrors().back().find("doc.vhd"), std::string::npos);
}
