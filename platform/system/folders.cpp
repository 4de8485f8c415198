/*
 * Answers Win32-style folder queries from POSIX sources: environment variables, /proc/self/exe and
 * the dynamic loader. An environment value counts only when absolute, so an empty or relative one
 * falls through to the next source. The program folder is worked out once under a mutex and kept
 * in a shared record, which SetProgramFolder can overwrite or reset.
 */
#include "platform/system/folders.h"

#include "platform/system/files.h"
#include "platform/system/system_objects.h"

#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <unistd.h>

namespace {

std::string AbsoluteEnv(const char* Name)
{
    const char* Value = std::getenv(Name);
    return Value && Value[0] == '/' ? std::string(Value) : std::string();
}

std::string WithTrailingSlash(std::string Folder)
{
    if (!Folder.empty() && Folder.back() != '/')
        Folder += '/';
    return Folder;
}

std::string FolderOfFile(const std::string& File)
{
    const auto Slash = File.rfind('/');
    return Slash == std::string::npos ? std::string() : File.substr(0, Slash + 1);
}

struct ProgramFolderState {
    std::mutex Lock;
    bool Resolved = false;
    std::string Folder;
};

ProgramFolderState& ProgramFolder()
{
    static constinit pfsys::TSystemObject<ProgramFolderState> State;
    return *State;
}

} // namespace

std::string SHGetSpecialFolderPath(int Folder)
{
    if (Folder != CSIDL_APPDATA)
        return {};
    for (const char* Name : {"APPDATA", "XDG_CONFIG_HOME"})
        if (std::string Path = AbsoluteEnv(Name); !Path.empty())
            return Path;
    const std::string Home = AbsoluteEnv("HOME");
    return Home.empty() ? std::string() : Home + "/.config";
}

std::string GetTempPath()
{
    std::string Path = AbsoluteEnv("TMPDIR");
    Path = WithTrailingSlash(Path.empty() ? std::string("/tmp") : Path);
    // The 255 limit counts the added slash, so a 255-character $TMPDIR without one becomes 256 and
    // is refused.
    return Path.size() > 255 ? std::string() : Path;
}

std::string GetTempFileName(std::string_view Path, std::string_view Prefix)
{
    if (Path.empty())
        return {};
    std::string Name = WithTrailingSlash(NativePath(Path)) + std::string(Prefix) + "XXXXXX";
    // mkstemp replaces the six X characters in place and creates the file, so Name ends as the
    // created file's name; for Path "/tmp" and Prefix "ab" it starts as "/tmp/abXXXXXX". Only the
    // name is answered, so the descriptor is closed and the file stays on disk.
    const int Fd = ::mkstemp(Name.data());
    if (Fd < 0)
        return {};
    ::close(Fd);
    return Name;
}

std::string GetProgramFolder()
{
    ProgramFolderState& State = ProgramFolder();
    const std::lock_guard Guard(State.Lock);
    if (!State.Resolved) {
        const char* Variable = std::getenv("HOSTAPP_PROGRAM_DIR");
        State.Folder = Variable && *Variable ? WithTrailingSlash(NativePath(Variable))
                                             : FolderOfFile(GetExecutableName());
        State.Resolved = true;
    }
    return State.Folder;
}

void SetProgramFolder(std::string_view Folder)
{
    ProgramFolderState& State = ProgramFolder();
    const std::lock_guard Guard(State.Lock);
    // An empty Folder leaves Resolved false, so the next GetProgramFolder reads the variable or
    // the executable again.
    State.Resolved = !Folder.empty();
    State.Folder = WithTrailingSlash(NativePath(Folder));
}

std::string GetExecutableName()
{
    char Buffer[4096];
    const ssize_t N = ::readlink("/proc/self/exe", Buffer, sizeof Buffer);
    // readlink adds no terminator, so N is the length; a result that fills the whole buffer may be
    // cut short and answers the empty text.
    return N > 0 && static_cast<size_t>(N) < sizeof Buffer ? std::string(Buffer, static_cast<size_t>(N))
                                                            : std::string();
}

std::string GetModuleFileNameOf(const void* Address)
{
    Dl_info Info {};
    if (::dladdr(Address, &Info) == 0 || !Info.dli_fname || !std::string_view(Info.dli_fname).starts_with('/'))
        return GetExecutableName();
    return Info.dli_fname;
}
