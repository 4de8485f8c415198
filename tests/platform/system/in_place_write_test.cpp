#include "platform/system/files.h"
#include "platform/system/last_error.h"
#include "tests/support/refused_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A fresh folder of the test's own; ordinary users may reach it.
std::string InPlaceFolder(const std::string& Name)
{
    const std::string Folder = std::string(std::getenv("XDG_CONFIG_HOME")) + "/" + Name;
    std::filesystem::create_directories(Folder);
    std::filesystem::permissions(Folder, std::filesystem::perms(0755));
    return Folder;
}

// A file's bytes, read as its owner: the read bit is lent for the read
// where the owner lacks it.
std::string BytesOf(const std::string& File)
{
    namespace fs = std::filesystem;
    const fs::perms Mode = fs::status(File).permissions();
    fs::permissions(File, fs::perms::owner_read, fs::perm_options::add);
    std::string Bytes;
    EXPECT_TRUE(ReadFileBytes(File, Bytes)) << File;
    fs::permissions(File, Mode);
    return Bytes;
}

// Whether File holds exactly Expected; a difference is told by its place,
// not by the whole of two long texts.
::testing::AssertionResult Holds(const std::string& File, const std::string& Expected)
{
    const std::string Bytes = BytesOf(File);
    const auto Differ = std::mismatch(Bytes.begin(), Bytes.end(), Expected.begin(), Expected.end());
    if (Differ.first == Bytes.end() && Differ.second == Expected.end())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << File << " holds " << Bytes.size() << " bytes, not the " << Expected.size()
                                         << " expected; they differ from byte " << (Differ.first - Bytes.begin());
}

std::vector<std::string> NamesIn(const std::string& Folder)
{
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

// Text through the atomic write the way a document's save goes: its new
// bytes into the write's copy, then committed.
bool SaveThrough(const std::string& File, const std::string& Text, bool KeepLinks)
{
    TAtomicWrite W;
    if (!BeginAtomicWrite(File, 0644, W, KeepLinks))
        return false;
    if (::write(W.Fd, Text.data(), Text.size()) != static_cast<ssize_t>(Text.size())) {
        AbandonAtomicWrite(W);
        return false;
    }
    return CommitAtomicWrite(W) == TAtomicResult::Done;
}

// An ordinary user's save into a folder that takes no new file: a document
// the user may write is written in place, keeping its file, mode and owner,
// longer or shorter than before; a file the user may not write is refused
// naming the file, one the user may write but not read (whose old bytes
// could not be put back) saying so, and a new file or a settings file
// (which is only ever replaced whole) naming the folder. Nothing is left in
// the folder.
TEST(InPlaceWrite, AFolderThatTakesNoNewFileStillSavesAWritableDocument)
{
    const std::string Folder = InPlaceFolder("no-new-files");
    const struct {
        const char* Name;
        unsigned Mode; // 0: the file does not exist
        bool KeepLinks;
        DWORD Error; // ERROR_SUCCESS: saved
    } Rows[] = {
        {"writable.vhd", 0666, true, ERROR_SUCCESS},
        {"readonly.vhd", 0444, true, ERROR_FILE_WRITE_DENIED},
        {"writeonly.vhd", 0222, true, ERROR_OLD_TEXT_UNREADABLE},
        {"new.vhd", 0, true, ERROR_FOLDER_WRITE_DENIED},
        {"settings.ini", 0666, false, ERROR_FOLDER_WRITE_DENIED},
    };
    for (const auto& Row : Rows) {
        if (Row.Mode == 0)
            continue;
        const std::string File = Folder + "/" + Row.Name;
        ASSERT_TRUE(WriteFileAtomically(File, "the old text of " + std::string(Row.Name)));
        ASSERT_EQ(::chmod(File.c_str(), Row.Mode), 0);
    }
    const std::vector<std::string> Before = NamesIn(Folder);
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        const std::string File = Folder + "/" + Row.Name;
        const std::string Old = Row.Mode ? BytesOf(File) : std::string();
        struct stat Was {};
        ASSERT_EQ(::stat(File.c_str(), &Was) == 0, Row.Mode != 0);
        for (const std::string& Text : {std::string(100000, 'n') + "\r\nend", std::string("short"), std::string()}) {
            SetLastError(ERROR_SUCCESS);
            bool Saved = false;
            {
                const ScopedRefusedFolder Refused(Folder);
                ASSERT_TRUE(Refused.Refuses());
                Saved = SaveThrough(File, Text, Row.KeepLinks);
            }
            EXPECT_EQ(Saved, Row.Error == ERROR_SUCCESS);
            EXPECT_EQ(GetLastError(), Row.Error) << FormatSystemMessage(GetLastError());
            EXPECT_EQ(NamesIn(Folder), Before) << "no file is made or left";
            if (Row.Mode == 0)
                continue;
            EXPECT_TRUE(Holds(File, Saved ? Text : Old));
            struct stat Now {};
            ASSERT_EQ(::stat(File.c_str(), &Now), 0);
            EXPECT_EQ(Now.st_ino, Was.st_ino);
            EXPECT_EQ(Now.st_mode & 07777, Row.Mode);
            EXPECT_EQ(Now.st_uid, Was.st_uid);
        }
    }
    EXPECT_EQ(FormatSystemMessage(ERROR_FILE_WRITE_DENIED), "Access is denied: the file may not be written.");
    EXPECT_EQ(FormatSystemMessage(ERROR_FOLDER_WRITE_DENIED), "Access is denied: the folder may not be written.");
    EXPECT_EQ(FormatSystemMessage(ERROR_OLD_TEXT_UNREADABLE),
              "The file may be written but not read, so its present text cannot be kept to put back should the "
              "write stop half-way; it is left as it was.");
}

// A write in place that fails half-way (here at the largest file the
// process may write) puts the old bytes back: the file is as it was under
// every name it has, and the reason is the system's. Where the old bytes
// cannot be kept (here they are longer than that largest file), nothing is
// written and the reason says so. A document in a folder that takes no new
// file is written from a copy without a name, one with two names from a
// named copy.
TEST(InPlaceWrite, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    const off_t Limit = 100000;
    const struct {
        const char* Name;
        bool Linked; // a second name, and a folder that takes new files
        size_t OldSize;
        DWORD Error;
    } Rows[] = {
        {"kept", false, 13, ErrorCodeOfErrno(EFBIG)},
        {"not-kept", false, 150000, ERROR_OLD_TEXT_NOT_KEPT},
        {"linked-kept", true, 13, ErrorCodeOfErrno(EFBIG)},
        {"linked-not-kept", true, 150000, ERROR_OLD_TEXT_NOT_KEPT},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        const std::string Folder = InPlaceFolder(std::string("half-way-") + Row.Name);
        const std::string File = Folder + "/doc.vhd", Other = Folder + "/other.vhd";
        std::string Old = "the old text\n";
        Old.resize(Row.OldSize, 'o');
        ASSERT_TRUE(WriteFileAtomically(File, Old));
        ASSERT_EQ(::chmod(File.c_str(), 0666), 0);
        if (Row.Linked) {
            ASSERT_EQ(::link(File.c_str(), Other.c_str()), 0);
        }
        const std::vector<std::string> Before = NamesIn(Folder);
        const std::string Text(300000, 'x');
        TAtomicResult Result = TAtomicResult::Done;
        {
            std::optional<ScopedRefusedFolder> Refused;
            if (!Row.Linked) {
                Refused.emplace(Folder);
                ASSERT_TRUE(Refused->Refuses());
            }
            TAtomicWrite W;
            ASSERT_TRUE(BeginAtomicWrite(File, 0644, W, true)) << FormatSystemMessage(GetLastError());
            ASSERT_EQ(W.Temp.empty(), !Row.Linked);
            ASSERT_EQ(::write(W.Fd, Text.data(), Text.size()), static_cast<ssize_t>(Text.size()));
            // Past the limit a write fails (and signals, which is ignored
            // meanwhile), after the part below it has reached the file.
            rlimit Was {};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Was), 0);
            rlimit Small = Was;
            Small.rlim_cur = static_cast<rlim_t>(Limit);
            const auto Signal = std::signal(SIGXFSZ, SIG_IGN);
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
            Result = CommitAtomicWrite(W);
            ::setrlimit(RLIMIT_FSIZE, &Was);
            std::signal(SIGXFSZ, Signal);
            AbandonAtomicWrite(W);
        }
        EXPECT_NE(Result, TAtomicResult::Done);
        EXPECT_EQ(GetLastError(), Row.Error) << FormatSystemMessage(GetLastError());
        EXPECT_TRUE(Holds(File, Old));
        if (Row.Linked) {
            EXPECT_TRUE(Holds(Other, Old));
        }
        EXPECT_EQ(NamesIn(Folder), Before) << "no file is made or left";
    }
    EXPECT_EQ(FormatSystemMessage(ERROR_OLD_TEXT_NOT_KEPT),
              "The file's present text could not be kept aside to put back should the write stop half-way (no "
              "room for a copy, or the file changed meanwhile); it is left as it was.");
}

} // namespace
