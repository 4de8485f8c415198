#include "platform/system/files.h"
#include "platform/system/find_files.h"
#include "platform/system/folders.h"
#include "platform/system/host_binding.h"
#include "tests/support/scoped_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Sandbox()
{
    return std::string(std::getenv("XDG_CONFIG_HOME"));
}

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
    EXPECT_FALSE(RenameFile(A, B));
    EXPECT_EQ(Contents(A), "a");
    EXPECT_EQ(Contents(B), "b");
    EXPECT_TRUE(RenameFile(A, C));
    EXPECT_FALSE(FileExists(A));
    EXPECT_EQ(Contents(C), "a");
}

TEST(Files, BackslashesAreFolderSeparators)
{
    ASSERT_TRUE(CreateDir(Sandbox() + "\\System"));
    EXPECT_TRUE(DirectoryExists(Sandbox() + "/System"));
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
    ASSERT_EQ(::chmod(File.c_str(), 0640), 0);
    const std::string Linked = File + ".link";
    ASSERT_EQ(::link(File.c_str(), Linked.c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(File, "new"));
    EXPECT_EQ(Contents(Linked), "old");
    EXPECT_EQ(Contents(File), "new");
    struct stat St {};
    ASSERT_EQ(::stat(File.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0640u);
    EXPECT_FALSE(WriteFileAtomically(Sandbox(), "a folder is not replaced"));
    EXPECT_TRUE(DirectoryExists(Sandbox()));
}

TEST(Files, AgeChangesWithEveryWrite)
{
    const std::string File = Sandbox() + "/Languages.ini";
    EXPECT_EQ(FileAge(File), -1);
    ASSERT_TRUE(WriteFileAtomically(File, "1"));
    const std::int64_t First = FileAge(File);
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
    for (int Rc = FindFirst(Folder + "\\*.syn", faAnyFile & ~faDirectory, F); Rc == 0; Rc = FindNext(F))
        Found.push_back(F.Name);
    FindClose(F);
    EXPECT_EQ(Found, (std::vector<std::string>{"Basic.SYN", "c.syn", "vhdl.syn", "Zed.syn"}));
    EXPECT_NE(FindFirst(Folder + "/*.none", faAnyFile, F), 0);

    const struct {
        const char *Name, *Mask;
        bool Matches;
    } Rows[] = {
        {"VHDL.syn", "*.SYN", true}, {"a.synx", "*.syn", false}, {"a.syn", "?.syn", true},
        {"ab.syn", "?.syn", false},  {"abc", "*", true},         {"", "*", true},
        {"a.b.c", "*.c", true},      {"abc", "a*c*", true},      {"abd", "a*c", false},
    };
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
    ASSERT_TRUE(WriteFileAtomically(Fresh, "x", 0600));
    struct stat St {};
    ASSERT_EQ(::stat(Fresh.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0600u);
    EXPECT_FALSE(WriteFileAtomically(Sandbox(), "a folder is no file"));
    for (const std::string& Name : {Target, Link, Chain, Fresh})
        ::unlink(Name.c_str());
}

TEST(Folders, TemporaryFilesAreNewAndPrivate)
{
    const std::string Path = GetTempPath();
    EXPECT_EQ(Path, std::string(std::getenv("TMPDIR")) + "/");
    const std::string A = GetTempFileName(Path, "Pro"), B = GetTempFileName(Path, "Pro");
    ASSERT_FALSE(A.empty());
    EXPECT_NE(A, B);
    EXPECT_EQ(A.rfind(Path + "Pro", 0), 0u);
    struct stat St {};
    ASSERT_EQ(::stat(A.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0600u);
    EXPECT_EQ(St.st_size, 0);
    EXPECT_EQ(GetTempFileName(Path + "missing/", "Pro"), "");

    const ScopedEnv Tmp("TMPDIR", ("/" + std::string(300, 'x')).c_str());
    EXPECT_EQ(GetTempPath(), "") << "longer than 255";
    Tmp.Set("relative");
    EXPECT_EQ(GetTempPath(), "/tmp/");
}

TEST(Folders, ApplicationDataComesFromTheFirstAbsoluteVariable)
{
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
    EXPECT_EQ(GetProgramFolder(), FromVariable) << "read once, at first use";
    SetProgramFolder("C:\\Program\\Host");
    EXPECT_EQ(GetProgramFolder(), "C:/Program/Host/");
    SetProgramFolder("");
    EXPECT_EQ(GetProgramFolder(), "/elsewhere/");
    Program.Set(nullptr);
    SetProgramFolder("");
    const std::string Exe = GetExecutableName();
    EXPECT_EQ(GetProgramFolder(), Exe.substr(0, Exe.rfind('/') + 1));
}

TEST(Folders, ModulesAreFoundByAddress)
{
    const std::string Library = GetModuleFileNameOf(reinterpret_cast<const void*>(&GetProgramFolder));
    EXPECT_EQ(Library.substr(Library.rfind('/') + 1, 11), "libpfsystem");
    const std::string Exe = GetExecutableName();
    EXPECT_EQ(Exe.substr(Exe.rfind('/') + 1), "test_platform_system");
    EXPECT_EQ(GetModuleFileNameOf(reinterpret_cast<const void*>(&Sandbox)), Exe);
}

TEST(HostBinding, ExportsAreFoundByNameAndMissingOnesAreNull)
{
    EXPECT_EQ(GetHostProcAddress("ClientAPI_NoSuchExport"), nullptr);
    EXPECT_EQ(GetHostProcAddress("getpid"), reinterpret_cast<void*>(&::getpid));
    EXPECT_EQ(GetWin32Platform(), VER_PLATFORM_WIN32_NT);
    SetWin32Platform(VER_PLATFORM_WIN32_WINDOWS);
    EXPECT_EQ(GetWin32Platform(), VER_PLATFORM_WIN32_WINDOWS);
}

} // namespace
