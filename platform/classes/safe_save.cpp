#include "platform/classes/safe_save.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/format.h"
#include "platform/classes/handle_stream.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void CreateError(const std::string& FileName)
{
    throw EFCreateError(Format(Consts::SFCreateError, {FileName}));
}

// The file a save should replace: the end of a chain of symbolic links.
std::string ResolveTarget(const std::string& Path)
{
    char* resolved = ::realpath(Path.c_str(), nullptr);
    if (!resolved)
        return Path;
    std::string result(resolved);
    std::free(resolved);
    return result;
}

std::string FolderOf(const std::string& Path)
{
    const size_t slash = Path.rfind('/');
    return slash == std::string::npos ? std::string(".") : Path.substr(0, slash);
}

// Read without umask(), which would change the mask for every thread while
// it is probed.
mode_t ProcessUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    return 022;
}

mode_t ModeFor(const std::string& Target)
{
    struct stat info {};
    if (::stat(Target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    return 0666 & ~ProcessUmask();
}

// A temporary file being written; removed unless committed.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& Target)
        : path(FolderOf(Target) + "/.~save-XXXXXX")
    {
        fd = ::mkstemp(path.data());
    }
    ~TemporaryFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!committed)
            ::unlink(path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Opened() const { return fd >= 0; }
    int Handle() const { return fd; }

    // Flushes, closes and renames over Target; EWriteError when the bytes may
    // not have reached the disk, false when the rename fails.
    bool Commit(const std::string& Target, mode_t Mode)
    {
        const bool flushed = ::fchmod(fd, Mode) == 0 && ::fsync(fd) == 0;
        const bool closed = ::close(fd) == 0;
        fd = -1;
        if (!flushed || !closed)
            throw EWriteError(Consts::SWriteError);
        committed = ::rename(path.c_str(), Target.c_str()) == 0;
        return committed;
    }

private:
    std::string path;
    int fd = -1;
    bool committed = false;
};

} // namespace

void SafeSaveFile(const std::string& FileName, const std::function<void(TStream* Stream)>& Write)
{
    const std::string target = ResolveTarget(NativeFilePath(FileName));
    TemporaryFile temp(target);
    if (!temp.Opened())
        CreateError(FileName);
    THandleStream stream(temp.Handle());
    Write(&stream);
    if (!temp.Commit(target, ModeFor(target)))
        CreateError(FileName);
}
