/*
 * Tests TFileStream and the file helpers built with it on a POSIX file system. It covers error
 * messages, binary reading and writing, backslash paths, line endings in TStringList, and
 * TMemoryStream file I/O. It also covers SafeSaveFile, the thread's last error after failures, and
 * the refusal of anything that is not a regular file. Each test gets its own folder under TMPDIR
 * named after the test, and MessageOf turns an expected exception into its message so messages can
 * be compared directly.
 */
#include "platform/classes/exception.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/safe_save.h"
#include "platform/classes/string_list.h"
#include "platform/system/last_error.h"
#include "tests/support/bound_socket.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh folder per test under the test run's temporary folder.
class FileStreamTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the running test, so tests do not see each other's files.
        dir = fs::path(std::getenv("TMPDIR")) / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir);
    }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Reads every byte in binary mode, so line ends and NULs come back unchanged.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void WriteFile(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path dir;
};

// Returns "(no error)" when the call does not throw, which shows up in the comparison; an
// exception of another type is not caught here.
template <class E>
std::string MessageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const E& e) {
        return e.GetMessage();
    }
    return "(no error)";
}

} // namespace

TEST_F(FileStreamTest, CreateOpenErrorsQuoteTheName)
{
    const std::string missing = PathOf("none/x.txt");
    // A missing parent folder makes both create and open fail; a folder given as the file fails
    // both as well, and each message quotes the path as given.
    EXPECT_EQ(MessageOf<EFCreateError>([&] { TFileStream(missing, fmCreate); }),
              "Cannot create file \"" + missing + "\"");
    EXPECT_EQ(MessageOf<EFOpenError>([&] { TFileStream(missing, fmOpenRead); }),
              "Cannot open file \"" + missing + "\"");
    EXPECT_EQ(MessageOf<EFOpenError>([&] { TFileStream(dir.string(), fmOpenRead | fmShareDenyWrite); }),
              "Cannot open file \"" + dir.string() + "\"");
    EXPECT_EQ(MessageOf<EFCreateError>([&] { TFileStream(dir.string(), fmCreate); }),
              "Cannot create file \"" + dir.string() + "\"");
}

// The message names the file in the system's text: UTF-8 read into the code
// page, "?" for what it lacks and for what is not UTF-8.
TEST_F(FileStreamTest, CreateOpenErrorsShowTheNameInTheCodePage)
{
    const struct {
        std::string Name;
        std::string Shown;
    } rows[] = {
        {"caf\xC3\xA9", "caf\xE9"},
        {"\xE2\x82\xAC", "\x80"},
        {"\xCE\xB1\xCE\xB2\xCE\xB3", "???"},
        {"caf\xE9", "caf?"},
    };
    // The missing and shown paths share the test folder, so only the name part differs between the
    // path used and the path quoted.
    for (const auto& row : rows) {
        const std::string missing = PathOf(row.Name + "/x.txt");
        const std::string shown = PathOf(row.Shown + "/x.txt");
        EXPECT_EQ(MessageOf<EFCreateError>([&] { TFileStream(missing, fmCreate); }),
                  "Cannot create file \"" + shown + "\"");
        EXPECT_EQ(MessageOf<EFOpenError>([&] { TFileStream(missing, fmOpenRead); }),
                  "Cannot open file \"" + shown + "\"");
    }
}

TEST_F(FileStreamTest, CreateTruncatesAndIoIsBinary)
{
    const std::string path = PathOf("data.bin");
    WriteFile(path, "a much longer old content");
    {
        TFileStream f(path, fmCreate);
        // The old, longer content is truncated, and CR, LF and NUL are written unchanged, 6 bytes.
        f.WriteBuffer("a\r\nb\n\0", 6);
    }
    EXPECT_EQ(ReadFile(path), std::string("a\r\nb\n\0", 6));
    {
        TFileStream f(path, fmOpenReadWrite | fmShareDenyWrite);
        EXPECT_EQ(f.GetSize(), 6);
        // Seeking -1 from the end goes to offset 5, where Z overwrites the last byte. SetSize(3)
        // then cuts the file and pulls the position in from 6 to 3, leaving "a\r\n".
        f.Seek(Int64(-1), soEnd);
        f.WriteBuffer("Z", 1);
        f.SetSize(3);
        EXPECT_EQ(f.GetPosition(), 3);
    }
    EXPECT_EQ(ReadFile(path), "a\r\n");
    TFileStream readOnly(path, fmOpenRead);
    // Write on a read-only stream reports 0 bytes written, and WriteBuffer turns that short write
    // into EWriteError.
    EXPECT_EQ(readOnly.Write("x", 1), 0);
    EXPECT_THROW(readOnly.WriteBuffer("x", 1), EWriteError);
}

TEST_F(FileStreamTest, BackslashesAreFolderSeparators)
{
    fs::create_directories(dir / "sub");
    // Backslashes act as separators, while GetFileName still returns the name exactly as given.
    const std::string windowsStyle = dir.string() + "\\sub\\f.txt";
    {
        TFileStream f(windowsStyle, fmCreate);
        f.WriteBuffer("x", 1);
        EXPECT_EQ(f.GetFileName(), windowsStyle);
    }
    EXPECT_EQ(ReadFile(PathOf("sub/f.txt")), "x");
    EXPECT_EQ(NativeFilePath("a\\b/c"), "a/b/c");
}

TEST_F(FileStreamTest, StringsFilesAcceptAnyLineEndAndWriteCrLf)
{
    const std::string path = PathOf("lines.txt");
    // LF, CR and CRLF are each read as a line end, giving 3 lines, and the file is saved with CRLF
    // after every line.
    WriteFile(path, "one\ntwo\rthree\r\n");
    TStringList list;
    list.LoadFromFile(path);
    EXPECT_EQ(list.GetCount(), 3);
    list.Add("four");
    list.SaveToFile(path);
    EXPECT_EQ(ReadFile(path), "one\r\ntwo\r\nthree\r\nfour\r\n");
    // A failed load throws and keeps the list's 4 lines.
    EXPECT_THROW(list.LoadFromFile(PathOf("missing.txt")), EFOpenError);
    EXPECT_EQ(list.GetCount(), 4);

    TMemoryStream m;
    m.LoadFromFile(path);
    // "one\r\n" (5) + "two\r\n" (5) + "three\r\n" (7) + "four\r\n" (6) makes 23 bytes.
    EXPECT_EQ(m.GetSize(), 23);
    m.SaveToFile(PathOf("copy.txt"));
    EXPECT_EQ(ReadFile(PathOf("copy.txt")), ReadFile(path));
}

TEST_F(FileStreamTest, SafeSaveLeavesTheOldFileWhenWritingFails)
{
    const std::string path = PathOf("doc.vhd");
    WriteFile(path, "the old document");
    // The writer writes part of the new text and then throws; the exception must reach the caller.
    EXPECT_THROW(SafeSaveFile(path,
                              [](TStream* s) {
                                  s->WriteBuffer("half of the new", 15);
                                  throw EWriteError("disk full");
                              }),
                 EWriteError);
    EXPECT_EQ(ReadFile(path), "the old document");
    // One entry left in the folder means no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    const std::string nowhere = PathOf("no/such/folder.txt");
    // A path whose folder does not exist fails as a create error that quotes the path.
    EXPECT_EQ(MessageOf<EFCreateError>([&] { SafeSaveFile(nowhere, [](TStream*) {}); }),
              "Cannot create file \"" + nowhere + "\"");
}

// The system's reason for a refused open or a failed write is the thread's
// last error: a folder is no file, and a full disk (the device that is
// always full) says so.
TEST_F(FileStreamTest, FailuresLeaveTheSystemsReason)
{
    SetLastError(ERROR_SUCCESS);
    EXPECT_THROW(TFileStream(dir.string(), fmOpenRead), EFOpenError);
    // Opening a folder leaves ERROR_DIRECTORY_NOT_SUPPORTED; a missing parent folder leaves
    // ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY_NOT_SUPPORTED);
    EXPECT_THROW(TFileStream(PathOf("none/x.txt"), fmCreate), EFCreateError);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    // Writes to /dev/full fail with ENOSPC, which is expected to show as ERROR_DISK_FULL.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    THandleStream stream(full);
    EXPECT_THROW(stream.WriteBuffer("x", 1), EWriteError);
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    EXPECT_EQ(FormatSystemMessage(GetLastError()), "There is not enough space on the disk.");
    ::close(full);
}

// A stream is over a regular file: a pipe no one writes to, a device whose
// reading never ends and a socket are refused at once, whether opened or
// created, and the pipe stays a pipe.
TEST_F(FileStreamTest, WhatIsNoRegularFileIsRefusedWithoutWaiting)
{
    const std::string pipe = PathOf("pipe.txt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string socket = PathOf("socket.txt");
    const ScopedBoundSocket listener(socket);
    ASSERT_TRUE(listener.Bound());
    const struct {
        std::string Name;
        Word Mode;
    } rows[] = {
        {"/dev/zero", fmOpenRead}, {"/dev/null", fmCreate}, {socket, fmOpenRead}, {socket, fmCreate},
        {pipe, fmOpenWrite},       {pipe, fmCreate},        {pipe, fmOpenRead},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name + " mode " + std::to_string(row.Mode));
        SetLastError(ERROR_SUCCESS);
        try {
            TFileStream stream(row.Name, row.Mode);
            ADD_FAILURE() << "opened";
        } catch (const EFOpenError& e) {
            EXPECT_NE(row.Mode, fmCreate);
            EXPECT_EQ(e.GetMessage(), "Cannot open file \"" + row.Name + "\"");
        } catch (const EFCreateError& e) {
            EXPECT_EQ(row.Mode, fmCreate);
            EXPECT_EQ(e.GetMessage(), "Cannot create file \"" + row.Name + "\"");
        }
        EXPECT_EQ(GetLastError(), ERROR_BAD_FILE_TYPE);
        EXPECT_EQ(FormatSystemMessage(GetLastError()), "The file is a pipe, a device or a socket, not a regular file.");
    }
    // The fmCreate attempt must not have replaced the FIFO with a regular file.
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// A user's file with several names keeps them: the new text is written in
// place once it is safe in the temporary file.
TEST_F(FileStreamTest, SafeSaveKeepsHardLinks)
{
    const std::string path = PathOf("doc.vhd");
    WriteFile(path, "old");
    // After the save both names show the new text and the link count is still 2, so the file was
    // written in place and not replaced by a rename.
    fs::create_hard_link(path, dir / "other.vhd");
    SafeSaveFile(path, [](TStream* s) { s->WriteBuffer("new text", 8); });
    EXPECT_EQ(ReadFile(path), "new text");
    EXPECT_EQ(ReadFile(PathOf("other.vhd")), "new text");
    EXPECT_EQ(fs::hard_link_count(path), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no temporary file is left";
}

TEST_F(FileStreamTest, SafeSaveKeepsModeAndFollowsLinks)
{
    const std::string path = PathOf("shared.txt");
    WriteFile(path, "old");
    ::chmod(path.c_str(), 0640);
    // Saving through a symbolic link writes to its target, leaves the link a link and keeps the
    // target's 0640 mode.
    fs::create_symlink(path, dir / "link.txt");
    SafeSaveFile(PathOf("link.txt"), [](TStream* s) { s->WriteBuffer("new", 3); });
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(ReadFile(path), "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    const std::string fresh = PathOf("fresh.txt");
    SafeSaveFile(fresh, [](TStream* s) { s->WriteBuffer("n", 1); });
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    // The umask can only be read by setting it, so it is set to 0 and restored at once; a new file
    // is expected to get 0666 minus the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
}
