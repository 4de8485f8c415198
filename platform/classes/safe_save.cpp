#include "platform/classes/safe_save.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/format.h"
#include "platform/classes/handle_stream.h"
#include "platform/classes/path_text.h"
#include "platform/system/files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void CreateError(const std::string& FileName)
{
    throw EFCreateError(Format(Consts::SFCreateError, {FileNameText(FileName)}));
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

// The save's temporary file, through the system's one atomic write; removed
// unless committed.
class TemporaryFile {
public:
    // A user's file keeps its other names.
    TemporaryFile(const std::string& FileName, mode_t Mode) { opened = BeginAtomicWrite(FileName, Mode, write, true); }
    ~TemporaryFile() { AbandonAtomicWrite(write); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Opened() const { return opened; }
    int Handle() const { return write.Fd; }

    // EWriteError when the bytes may not have reached the disk, false when
    // the rename fails.
    bool Commit()
    {
        const TAtomicResult result = CommitAtomicWrite(write);
        if (result == TAtomicResult::NotWritten)
            throw EWriteError(Consts::SWriteError);
        return result == TAtomicResult::Done;
    }

private:
    TAtomicWrite write;
    bool opened = false;
};

} // namespace

void SafeSaveFile(const std::string& FileName, const std::function<void(TStream* Stream)>& Write)
{
    TemporaryFile temp(NativeFilePath(FileName), 0666 & ~ProcessUmask());
    if (!temp.Opened())
        CreateError(FileName);
    THandleStream stream(temp.Handle());
    Write(&stream);
    if (!temp.Commit())
        CreateError(FileName);
}
