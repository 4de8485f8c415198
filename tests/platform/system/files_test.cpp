/*
 * Tests the platform file layer: atomic writes, renames, folder creation, listings with masks,
 * file age and size, error codes and their texts, and the temporary, application-data, program and
 * module folders. Every file test works in the folder named by XDG_CONFIG_HOME, which the run must
 * set. Files are written with WriteFileAtomically and read back through Contents. The refusal
 * tests clear the last error first and then compare both GetLastError and FormatSystemMessage.
 * Rows about another user's files run only as the superuser, with ScopedUnprivilegedUser.
 */
#include "platform/system/files.h"
#include "platform/system/find_files.h"
#include "platform/system/folders.h"
#include "platform/system/host_binding.h"
#include "platform/system/last_error.h"
#include "tests/support/bound_socket.h"
#include "tests/support/scoped_state.h"
#include "tests/support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Building a std::string from getenv's result needs the variable to be set.
std::string Sandbox()
{
    return std::string(std::getenv("XDG_CONFIG_HOME"));
}

// A failed read is recorded as a failed expectation and yields an empty string, so a missing file
// also fails the content comparison that follows.
std::string Contents(const std::string& File)
{
    std::string Bytes;
    EXPECT_TRUE(ReadFileBytes(File, Bytes));
    return Bytes;
}

TEST(Files, RenameNeverReplacesAnExistingFile)
{
    const std::string A = Sandbox() + "/a.syn", B = Sandbox() + "/b.syn", C = Sandbox() + "/c.syn";
    ASSERT_TRUE(WriteFileAtomically(A, "a"));
    ASSERT_TRUE(WriteFileAtomically(B, "b"));
    // RenameFile refuses an existing target and leaves both files as they were, unlike rename(2),
    // which would replace B.
    EXPECT_FALSE(RenameFile(A, B));
    EXPECT_EQ(Contents(A), "a");
    EXPECT_EQ(Contents(B), "b");
    EXPECT_TRUE(RenameFile(A, C));
    EXPECT_FALSE(FileExists(A));
    EXPECT_EQ(Contents(C), "a");
}

TEST(Files, BackslashesAreFolderSeparators)
{
    // The backslash form and the slash form name the same folder.
    ASSERT_TRUE(CreateDir(Sandbox() + "\\System"));
    EXPECT_TRUE(DirectoryExists(Sandbox() + "/System"));
    // CreateDir makes one level only: Deep does not exist, so Deep/Er fails. ForceDirectories,
    // tested below, makes the parents.
    EXPECT_FALSE(CreateDir(Sandbox() + "/Deep/Er")) << "one level only";
    ASSERT_TRUE(WriteFileAtomically(Sandbox() + "\\System\\Languages.ini", "x"));
    EXPECT_TRUE(FileExists(Sandbox() + "/System/Languages.ini"));
    EXPECT_FALSE(FileExists(Sandbox() + "/System")) << "a folder is no file";
    EXPECT_FALSE(DeleteFile(Sandbox() + "/System"));
    EXPECT_TRUE(DeleteFile(Sandbox() + "\\System\\Languages.ini"));
    EXPECT_FALSE(FileExists(Sandbox() + "/System/Languages.ini"));
}

TEST(Files, AtomicWritesReplaceTheFileAndKeepItsMode)
{
    const std::string File = Sandbox() + "/settings.ini";
    ASSERT_TRUE(WriteFileAtomically(File, "old"));
    // The hard link keeps the old inode reachable. After the write the link still reads "old", so
    // File names a new inode, and the 0640 mode has been carried over to it.
    ASSERT_EQ(::chmod(File.c_str(), 0640), 0);
    const std::string Linked = File + ".link";
    ASSERT_EQ(::link(File.c_str(), Linked.c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(File, "new"));
    EXPECT_EQ(Contents(Linked), "old");
    EXPECT_EQ(Contents(File), "new");
    struct stat St {};
    ASSERT_EQ(::stat(File.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0640u);
    // Writing onto the sandbox folder itself fails, and the folder survives.
    EXPECT_FALSE(WriteFileAtomically(Sandbox(), "a folder is not replaced"));
    EXPECT_TRUE(DirectoryExists(Sandbox()));
}

TEST(Files, AgeChangesWithEveryWrite)
{
    const std::string File = Sandbox() + "/Languages.ini";
    // A missing file has age -1.
    EXPECT_EQ(FileAge(File), -1);
    ASSERT_TRUE(WriteFileAtomically(File, "1"));
    const std::int64_t First = FileAge(File);
    // UTIME_OMIT leaves the access time alone, and the modification time becomes First plus one
    // nanosecond split into seconds and nanoseconds. For example, First = 5'000'000'123 gives {5,
    // 124}.
    timespec Times[2] = {{0, UTIME_OMIT}, {First / 1'000'000'000, First % 1'000'000'000 + 1}};
    ASSERT_EQ(::utimensat(AT_FDCWD, File.c_str(), Times, 0), 0);
    EXPECT_NE(FileAge(File), First) << "one nanosecond is a change";
    EXPECT_EQ(FileSizeOf(File), 1);
}

TEST(Files, ListingsMatchTheMaskAndComeSortedIgnoringCase)
{
    const std::string Folder = Sandbox() + "/Languages";
    ASSERT_TRUE(CreateDir(Folder));
    for (const char* Name : {"vhdl.syn", "Basic.SYN", "c.syn", "a.synx", "b.tpl", "Zed.syn"})
        ASSERT_TRUE(WriteFileAtomically(Folder + "/" + Name, Name));
    ASSERT_TRUE(CreateDir(Folder + "/dir.syn"));

    std::vector<std::string> Found;
    TSearchRec F;
    // The mask uses a backslash separator and the attributes exclude folders, so dir.syn is
    // skipped although it matches, while a.synx and b.tpl fail the mask. Rc stays 0 for as long as
    // entries are found.
    for (int Rc = FindFirst(Folder + "\\*.syn", faAnyFile & ~faDirectory, F); Rc == 0; Rc = FindNext(F))
        Found.push_back(F.Name);
    // FindClose runs once, after the loop, whichever result ended it.
    FindClose(F);
    // The order ignores case (Basic, c, vhdl, Zed). A byte order would put Basic.SYN and Zed.syn
    // before the lower-case names.
    EXPECT_EQ(Found, (std::vector<std::string>{"Basic.SYN", "c.syn", "vhdl.syn", "Zed.syn"}));
    // When nothing matches, FindFirst returns nonzero.
    EXPECT_NE(FindFirst(Folder + "/*.none", faAnyFile, F), 0);

    const struct {
        const char *Name, *Mask;
        bool Matches;
    } Rows[] = {
        {"VHDL.syn", "*.SYN", true}, {"a.synx", "*.syn", false}, {"a.syn", "?.syn", true},
        {"ab.syn", "?.syn", false},  {"abc", "*", true},         {"", "*", true},
        {"a.b.c", "*.c", true},      {"abc", "a*c*", true},      {"abd", "a*c", false},
    };
    // Matching ignores case. '*' matches any run, including an empty one; '?' matches exactly one
    // character. The mask must cover the whole name: a.synx fails *.syn and abd fails a*c.
    for (const auto& R : Rows)
        EXPECT_EQ(MatchesMask(R.Name, R.Mask), R.Matches) << R.Name << " ~ " << R.Mask;
}

// INI and registry files are saved the way documents are: through a link,
// the file it points to is replaced and the link stays; the file keeps its
// permissions; a new file gets the mode asked for.
TEST(Files, AtomicWritesFollowLinksAndKeepThePermissions)
{
    const std::string Target = Sandbox() + "/target.ini", Link = Sandbox() + "/link.ini",
                      Chain = Sandbox() + "/chain.ini";
    ASSERT_TRUE(WriteFileAtomically(Target, "old", 0640));
    ASSERT_EQ(::symlink(Target.c_str(), Link.c_str()), 0);
    ASSERT_EQ(::symlink(Link.c_str(), Chain.c_str()), 0);
    // Writing through a one-step and a two-step chain of links both land on Target. lstat shows
    // each name is still a link, and Target keeps 0640 although 0600 is asked for.
    for (const std::string& Name : {Link, Chain}) {
        ASSERT_TRUE(WriteFileAtomically(Name, "new via " + Name, 0600));
        struct stat St {};
        ASSERT_EQ(::lstat(Name.c_str(), &St), 0);
        EXPECT_TRUE(S_ISLNK(St.st_mode)) << Name << " is still a link";
        EXPECT_EQ(Contents(Target), "new via " + Name);
        ASSERT_EQ(::stat(Target.c_str(), &St), 0);
        EXPECT_EQ(St.st_mode & 0777, 0640u);
    }
    const std::string Fresh = Sandbox() + "/fresh.dat";
    // Fresh did not exist, so it gets the 0600 mode that was asked for.
    ASSERT_TRUE(WriteFileAtomically(Fresh, "x", 0600));
    struct stat St {};
    ASSERT_EQ(::stat(Fresh.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0600u);
    EXPECT_FALSE(WriteFileAtomically(Sandbox(), "a folder is no file"));
    for (const std::string& Name : {Target, Link, Chain, Fresh})
        ::unlink(Name.c_str());
}

// Names in a folder other than the temporary files a write leaves behind.
std::vector<std::string> FolderNames(const std::string& Folder)
{
    // Lists every entry, sorted, so the lists taken before and after a write show any file left
    // behind.
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

// A write the system refuses writes nothing, leaves no temporary file and
// names the reason in the thread's last error. A file without any write
// bit is read-only to the superuser too; a file of another user is refused
// to an ordinary user however the folder lets the user make files. A pipe,
// or a device a link ends at, is neither replaced nor written into.
TEST(Files, AtomicWritesRefuseWhatTheUserMayNotWriteAndSayWhy)
{
    const std::string Folder = Sandbox() + "/refusals";
    ASSERT_TRUE(CreateDir(Folder));
    ASSERT_TRUE(WriteFileAtomically(Folder + "/readonly.vhd", "kept"));
    ASSERT_EQ(::chmod((Folder + "/readonly.vhd").c_str(), 0444), 0);
    ASSERT_TRUE(WriteFileAtomically(Folder + "/others.vhd", "kept"));
    ASSERT_TRUE(CreateDir(Folder + "/afolder.vhd"));
    ASSERT_EQ(::mkfifo((Folder + "/apipe.vhd").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/null", (Folder + "/todevice.vhd").c_str()), 0);
    // Snapshot of the folder, compared after each refused write.
    const std::vector<std::string> Before = FolderNames(Folder);
    const struct {
        const char* Name;
        bool AsOrdinaryUser; // another user's file, the folder open to all
        DWORD Error;
        const char* Says;
    } Rows[] = {
        {"readonly.vhd", false, ERROR_FILE_WRITE_DENIED, "Access is denied: the file may not be written."},
        {"others.vhd", true, ERROR_FILE_WRITE_DENIED, "Access is denied: the file may not be written."},
        {"afolder.vhd", false, ERROR_DIRECTORY_NOT_SUPPORTED, "An operation is not supported on a directory."},
        {"apipe.vhd", false, ERROR_BAD_FILE_TYPE, "The file is a pipe, a device or a socket, not a regular file."},
        {"todevice.vhd", false, ERROR_BAD_FILE_TYPE, "The file is a pipe, a device or a socket, not a regular file."},
        {"missing/new.vhd", false, ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
        {"", false, ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        // An empty row name stands for the empty path, which must fail with file-not-found rather
        // than name the folder itself.
        const std::string Name = *Row.Name ? Folder + "/" + Row.Name : std::string();
        // Clearing the last error first means any code seen afterwards comes from this write.
        SetLastError(ERROR_SUCCESS);
        if (Row.AsOrdinaryUser) {
            // An ordinary user's run can make no file of another user; the
            // read-only row stands for it there.
            if (::geteuid() != 0)
                continue;
            // Opening the folder to all means the refusal comes from others.vhd belonging to
            // another user, not from the folder's permissions. Binds must succeed before the write
            // is tried.
            ASSERT_EQ(::chmod(Folder.c_str(), 0777), 0);
            const ScopedUnprivilegedUser User(Folder);
            ASSERT_TRUE(User.Binds());
            EXPECT_FALSE(WriteFileAtomically(Name, "replaced"));
        } else {
            EXPECT_FALSE(WriteFileAtomically(Name, "replaced"));
        }
        EXPECT_EQ(GetLastError(), Row.Error);
        EXPECT_EQ(FormatSystemMessage(GetLastError()), Row.Says);
        EXPECT_EQ(FolderNames(Folder), Before) << "no temporary file is left";
        // Only regular files are read back; readonly.vhd and others.vhd must still hold their old
        // text.
        if (std::filesystem::is_regular_file(Name)) {
            EXPECT_EQ(Contents(Name), "kept");
        }
    }
    // The refusals left the pipe in place and did not replace the device the link ends at.
    EXPECT_TRUE(std::filesystem::is_fifo(Folder + "/apipe.vhd"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    ASSERT_EQ(::chmod((Folder + "/readonly.vhd").c_str(), 0644), 0);
    // Once the file is writable the same write succeeds, so the earlier refusal came from its
    // mode.
    EXPECT_TRUE(WriteFileAtomically(Folder + "/readonly.vhd", "written once writable"));
}

// The system's reasons for the C library's errors: its own texts where it
// has them, the library's otherwise.
TEST(Files, FailedCallsGiveTheSystemsReason)
{
    const struct {
        int Errno;
        DWORD Code;
        const char* Says;
    } Rows[] = {
        {EACCES, ERROR_ACCESS_DENIED, "Access is denied."},
        {EPERM, ERROR_ACCESS_DENIED, "Access is denied."},
        {EISDIR, ERROR_DIRECTORY_NOT_SUPPORTED, "An operation is not supported on a directory."},
        {ENOSPC, ERROR_DISK_FULL, "There is not enough space on the disk."},
        {EDQUOT, ERROR_DISK_FULL, "There is not enough space on the disk."},
        {EROFS, ERROR_WRITE_PROTECT, "The media is write protected."},
        {ENOENT, ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
        {EMLINK, ERROR_FROM_ERRNO | EMLINK, "Too many links."},
    };
    for (const auto& Row : Rows) {
        SetLastErrorFromErrno(Row.Errno);
        EXPECT_EQ(GetLastError(), Row.Code) << Row.Says;
        EXPECT_EQ(FormatSystemMessage(Row.Code), Row.Says);
    }
    std::string Bytes;
    // Reading a folder fails with the same code that EISDIR maps to.
    EXPECT_FALSE(ReadFileBytes(Sandbox(), Bytes));
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY_NOT_SUPPORTED) << "a folder is not read";
}

// Whole-file reads (settings, the stand-in host's script) refuse a pipe no
// one writes to, a device and a socket at once, with their reason, as
// opening a document does. Each read runs in a child process that an alarm
// ends, so that a read that would wait, or read, for ever fails the test
// rather than hanging it.
TEST(Files, WholeFileReadsRefuseWhatIsNoRegularFileAtOnce)
{
    const std::string Pipe = Sandbox() + "/apipe.ini";
    ASSERT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
    const std::string Socket = Sandbox() + "/asocket.ini";
    const ScopedBoundSocket Listener(Socket);
    ASSERT_TRUE(Listener.Bound());
    // /dev/zero would read forever and /dev/null ends at once with nothing. Opening the pipe for
    // reading with no writer would block, so each case must be refused before any read.
    for (const std::string& Name : {Pipe, std::string("/dev/zero"), std::string("/dev/null"), Socket}) {
        SCOPED_TRACE(Name);
        const pid_t Child = ::fork();
        ASSERT_GE(Child, 0);
        // The child reports only through its exit status: 0 if the read fails with
        // ERROR_BAD_FILE_TYPE, 1 otherwise. The alarm's default action kills it after ten seconds,
        // and _exit skips the framework's teardown in the child.
        if (Child == 0) {
            ::alarm(10);
            std::string Bytes;
            const bool Refused = !ReadFileBytes(Name, Bytes) && GetLastError() == ERROR_BAD_FILE_TYPE;
            ::_exit(Refused ? 0 : 1);
        }
        int Status = 0;
        ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
        EXPECT_TRUE(WIFEXITED(Status)) << "the read did not end";
        // A killed child counts as -1, so it fails this check as well.
        EXPECT_EQ(WIFEXITED(Status) ? WEXITSTATUS(Status) : -1, 0) << "not refused as no regular file";
    }
    EXPECT_TRUE(std::filesystem::is_fifo(Pipe));
}

// A user's file with several names is written in place once the new text
// is safe, so every name sees it; the temporary copy goes.
TEST(Files, AtomicWritesThatKeepLinksWriteInPlace)
{
    const std::string Folder = Sandbox() + "/linked";
    ASSERT_TRUE(CreateDir(Folder));
    const std::string File = Folder + "/a.vhd", Other = Folder + "/b.vhd";
    ASSERT_TRUE(WriteFileAtomically(File, "the old and longer text", 0640));
    ASSERT_EQ(::link(File.c_str(), Other.c_str()), 0);
    struct stat Old {};
    ASSERT_EQ(::stat(File.c_str(), &Old), 0);
    // A text shorter than the old one and a 200000-byte text are both tried, so the in-place write
    // must drop the old tail and also handle a large copy.
    for (const std::string& Text : {std::string("new"), std::string(200000, 'x')}) {
        TAtomicWrite W;
        // With the last argument true, the checks below require the same inode, both names seeing
        // the text and the old 0640 mode, although 0600 is asked for.
        ASSERT_TRUE(BeginAtomicWrite(File, 0600, W, true));
        ASSERT_EQ(::write(W.Fd, Text.data(), Text.size()), static_cast<ssize_t>(Text.size()));
        ASSERT_EQ(CommitAtomicWrite(W), TAtomicResult::Done);
        EXPECT_EQ(Contents(File), Text);
        EXPECT_EQ(Contents(Other), Text) << "the other name sees the new text";
        struct stat New {};
        ASSERT_EQ(::stat(File.c_str(), &New), 0);
        EXPECT_EQ(New.st_ino, Old.st_ino);
        EXPECT_EQ(New.st_nlink, 2u);
        EXPECT_EQ(New.st_mode & 0777, 0640u);
        // Only the two names remain, so the temporary copy is gone after the commit.
        EXPECT_EQ(FolderNames(Folder), (std::vector<std::string>{"a.vhd", "b.vhd"}));
    }
}

// A replaced file keeps its owner and group where the user may give them:
// only the superuser may give a file to another user, so the test needs to
// run as one.
TEST(Files, AtomicWritesKeepTheOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs the superuser";
    const std::string File = Sandbox() + "/owned.vhd";
    ASSERT_TRUE(WriteFileAtomically(File, "old"));
    // The same id serves as both the owner and the group.
    const uid_t Other = ScopedUnprivilegedUser::Unprivileged;
    ASSERT_EQ(::chown(File.c_str(), Other, Other), 0);
    ASSERT_EQ(::chmod(File.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(File, "new"));
    struct stat St {};
    ASSERT_EQ(::stat(File.c_str(), &St), 0);
    EXPECT_EQ(St.st_uid, Other);
    EXPECT_EQ(St.st_gid, Other);
    EXPECT_EQ(St.st_mode & 0777, 0640u);
    EXPECT_EQ(Contents(File), "new");
}

// The settings folders of a new user are made with the folders above.
TEST(Files, ForceDirectoriesMakesTheMissingFoldersAbove)
{
    // Three missing levels are made; the trailing slash is accepted.
    const std::string Deep = Sandbox() + "/new-user/.config/Vorstal/";
    EXPECT_TRUE(ForceDirectories(Deep));
    EXPECT_TRUE(DirectoryExists(Deep));
    EXPECT_TRUE(ForceDirectories(Deep)) << "an existing folder is kept";
    ASSERT_TRUE(WriteFileAtomically(Sandbox() + "/plain", "x"));
    // A path below a plain file fails with path-not-found.
    EXPECT_FALSE(ForceDirectories(Sandbox() + "/plain/below"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(ForceDirectories(""));
}

TEST(Folders, TemporaryFilesAreNewAndPrivate)
{
    // The temporary path is TMPDIR with a slash appended.
    const std::string Path = GetTempPath();
    EXPECT_EQ(Path, std::string(std::getenv("TMPDIR")) + "/");
    // Two calls give different names starting with the prefix. Each file is created empty with
    // mode 0600, and a missing folder gives an empty result.
    const std::string A = GetTempFileName(Path, "Pro"), B = GetTempFileName(Path, "Pro");
    ASSERT_FALSE(A.empty());
    EXPECT_NE(A, B);
    EXPECT_EQ(A.rfind(Path + "Pro", 0), 0u);
    struct stat St {};
    ASSERT_EQ(::stat(A.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0600u);
    EXPECT_EQ(St.st_size, 0);
    EXPECT_EQ(GetTempFileName(Path + "missing/", "Pro"), "");

    // A value of 301 characters is over the limit of 255, so the result is empty. A relative value
    // falls back to /tmp/.
    const ScopedEnv Tmp("TMPDIR", ("/" + std::string(300, 'x')).c_str());
    EXPECT_EQ(GetTempPath(), "") << "longer than 255";
    Tmp.Set("relative");
    EXPECT_EQ(GetTempPath(), "/tmp/");
}

TEST(Folders, ApplicationDataComesFromTheFirstAbsoluteVariable)
{
    // The first absolute value wins, in the order APPDATA, XDG_CONFIG_HOME, then HOME plus
    // /.config. Relative or empty values are passed over, and the result is empty when none is
    // usable.
    const struct {
        const char *AppData, *Xdg, *Home, *Expected;
    } Rows[] = {
        {"/override", "/xdg", "/home/u", "/override"},
        {nullptr, "/xdg", "/home/u", "/xdg"},
        {nullptr, nullptr, "/home/u", "/home/u/.config"},
        {nullptr, "relative", "/home/u", "/home/u/.config"},
        {nullptr, "", "", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    const ScopedEnv AppData("APPDATA", nullptr), Xdg("XDG_CONFIG_HOME", nullptr), Home("HOME", nullptr);
    for (const auto& R : Rows) {
        AppData.Set(R.AppData);
        Xdg.Set(R.Xdg);
        Home.Set(R.Home);
        EXPECT_EQ(SHGetSpecialFolderPath(CSIDL_APPDATA), R.Expected);
    }
    // Any other folder id, here 5, gives an empty result.
    EXPECT_EQ(SHGetSpecialFolderPath(5), "");
}

TEST(Folders, TheProgramFolderEndsWithASeparatorAndCanBeReplaced)
{
    const std::string FromVariable = std::string(std::getenv("HOSTAPP_PROGRAM_DIR")) + "/";
    EXPECT_EQ(GetProgramFolder(), FromVariable);
    // Outlives the variable's scope, so the folder is read again from the
    // variable as it was.
    const struct TRestoreFolder {
        ~TRestoreFolder() { SetProgramFolder(""); }
    } Restore;
    const ScopedEnv Program("HOSTAPP_PROGRAM_DIR", "/elsewhere");
    // The folder is read once and cached, so the changed variable is not seen yet.
    EXPECT_EQ(GetProgramFolder(), FromVariable) << "read once, at first use";
    // Backslashes become slashes and a trailing slash is added.
    SetProgramFolder("C:\\Program\\Host");
    EXPECT_EQ(GetProgramFolder(), "C:/Program/Host/");
    // The empty string clears the override, so the variable is read afresh.
    SetProgramFolder("");
    EXPECT_EQ(GetProgramFolder(), "/elsewhere/");
    Program.Set(nullptr);
    SetProgramFolder("");
    const std::string Exe = GetExecutableName();
    // With no variable set, the folder of the executable is used, up to and including its last
    // slash.
    EXPECT_EQ(GetProgramFolder(), Exe.substr(0, Exe.rfind('/') + 1));
}

TEST(Folders, ModulesAreFoundByAddress)
{
    // A function's address is looked up in the module that holds it; the first 11 characters of
    // the library's file name are compared.
    const std::string Library = GetModuleFileNameOf(reinterpret_cast<const void*>(&GetProgramFolder));
    EXPECT_EQ(Library.substr(Library.rfind('/') + 1, 11), "libpfsystem");
    const std::string Exe = GetExecutableName();
    EXPECT_EQ(Exe.substr(Exe.rfind('/') + 1), "test_platform_system");
    // A function defined in this test file maps to the executable.
    EXPECT_EQ(GetModuleFileNameOf(reinterpret_cast<const void*>(&Sandbox)), Exe);
}

TEST(HostBinding, ExportsAreFoundByNameAndMissingOnesAreNull)
{
    // A name the process does not export gives null, while getpid resolves to the C library's
    // function.
    EXPECT_EQ(GetHostProcAddress("ClientAPI_NoSuchExport"), nullptr);
    EXPECT_EQ(GetHostProcAddress("getpid"), reinterpret_cast<void*>(&::getpid));
    // The platform is NT by default and can be set.
    EXPECT_EQ(GetWin32Platform(), VER_PLATFORM_WIN32_NT);
    SetWin32Platform(VER_PLATFORM_WIN32_WINDOWS);
    EXPECT_EQ(GetWin32Platform(), VER_PLATFORM_WIN32_WINDOWS);
}

} // namespace
