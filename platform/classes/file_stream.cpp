/*
 * Opens the named file in the constructor and keeps its descriptor in the inherited Handle until
 * the destructor closes it. A failed open throws, so a constructed stream always holds an open
 * handle.
 */
#include "platform/classes/file_stream.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/path_text.h"
#include "platform/system/files.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

std::string NativeFilePath(std::string FileName)
{
    std::replace(FileName.begin(), FileName.end(), '\\', '/');
    return FileName;
}

TFileStream::TFileStream(const std::string& AFileName, Word Mode)
    : THandleStream(-1), FileName(AFileName)
{
    const std::string path = NativeFilePath(AFileName);
    // The system's open leaves its reason as the thread's last error.
    if (Mode == fmCreate) {
        Handle = OpenRegularFile(path, O_RDWR | O_CREAT | O_TRUNC);
        if (Handle < 0)
            throw EFCreateError(Format(Consts::SFCreateError, {FileNameText(AFileName)}));
    } else {
        // Only the low two bits choose the access, so share flags from 0x10 to 0x40 have no
        // effect, and an access value of 3 opens read-only.
        static constexpr int access[] = {O_RDONLY, O_WRONLY, O_RDWR, O_RDONLY};
        Handle = OpenRegularFile(path, access[Mode & 3]);
        if (Handle < 0)
            throw EFOpenError(Format(Consts::SFOpenError, {FileNameText(AFileName)}));
    }
}

TFileStream::~TFileStream()
{
    if (Handle >= 0)
        ::close(Handle);
}
