#include "platform/classes/file_stream.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/system/last_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string NativeFilePath(std::string FileName)
{
    std::replace(FileName.begin(), FileName.end(), '\\', '/');
    return FileName;
}

namespace {

int OpenForCreate(const std::string& Path)
{
    return ::open(Path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

int OpenExisting(const std::string& Path, Word Mode)
{
    static constexpr int access[] = {O_RDONLY, O_WRONLY, O_RDWR, O_RDONLY};
    const int fd = ::open(Path.c_str(), access[Mode & 3] | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

} // namespace

TFileStream::TFileStream(const std::string& AFileName, Word Mode)
    : THandleStream(-1), FileName(AFileName)
{
    const std::string path = NativeFilePath(AFileName);
    if (Mode == fmCreate) {
        Handle = OpenForCreate(path);
        if (Handle < 0) {
            SetLastErrorFromErrno(errno);
            throw EFCreateError(Format(Consts::SFCreateError, {AFileName}));
        }
    } else {
        Handle = OpenExisting(path, Mode);
        if (Handle < 0) {
            SetLastErrorFromErrno(errno);
            throw EFOpenError(Format(Consts::SFOpenError, {AFileName}));
        }
    }
}

TFileStream::~TFileStream()
{
    if (Handle >= 0)
        ::close(Handle);
}
